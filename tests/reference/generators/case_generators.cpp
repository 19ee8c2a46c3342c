// SPDX-License-Identifier: MIT
// The streams of generated cases: each class's maker, by the table of classes, drawing from a
// stream of its own for each size and seed.
#include "case_generators.h"

#include "counts.h"
#include "generator.h"

#include <cstdlib>
#include <memory>

namespace {

// The maker of each class: the generator's method of the class's name, in the order of the table
// of classes (support/case_classes.def), so that a class without one does not compile.
using g = case_stream::generator;
std::string (g::*const makers[])() = {
#define CASE_CLASS(name, share, slices) &g::name,
#include "case_classes.def"
#undef CASE_CLASS
};

std::string (g::*maker_of(size_t class_index))() {
    return makers[class_index];
}

// The environment variable `name` read by `read` when it is set, else fallback.
std::uint64_t setting(const char* name, std::uint64_t fallback,
                      std::uint64_t (*read)(const std::string&, const std::string&)) {
    const char* value = std::getenv(name);
    return value != nullptr ? read(name, value) : fallback;
}

} // namespace

std::uint64_t oracle_cases_per_size() {
    return setting("FPSTORED_ORACLE_COUNT", FPSTORED_ORACLE_CASES_PER_SIZE, count_or_exit);
}

std::uint64_t oracle_seed() {
    return setting("FPSTORED_ORACLE_SEED", 20261220, seed_or_exit);
}

case_stream::case_stream(const checked_size& size, size_t class_index, std::uint64_t seed)
    : make_(std::make_unique<generator>(size, seed * 1000003U + class_index * 101U +
                                                  static_cast<std::uint64_t>(size.size))),
      method_(maker_of(class_index)) {}

case_stream::~case_stream() = default;

std::string case_stream::next() {
    return (*make_.*method_)();
}

void case_stream::pass_over(std::uint64_t count) {
    make_->passing_over = true;
    for (; count > 0; --count) {
        (*make_.*method_)();
    }
    make_->passing_over = false;
}
