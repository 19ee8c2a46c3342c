// SPDX-License-Identifier: MIT
// The rules and faults of the C libraries, by one name each: what the probes show, what the exact
// reference notes on the cases a rule shapes, what case files carry and what the reports count.
// Their names, descriptions and parameters come from the platforms' description; formats.h says
// what was measured of each, and a library is asked for a rule by its name (c_library::has).
#ifndef FPSTORED_TESTS_SUPPORT_LIBRARY_RULES_H
#define FPSTORED_TESTS_SUPPORT_LIBRARY_RULES_H

#include "vocabulary.h"

#include <string>

// One name a rule, in the order the platforms' description (cmake/platforms.json) lists them.
enum class library_rule {
#define PLATFORM_RULE(name, description) name,
#include "platform_rules.def"
#undef PLATFORM_RULE
};

struct rule_facts {
    library_rule rule;
    const char* name;        // in probes, case files and reports
    const char* description; // in a line, for reports and readers
};

inline constexpr rule_facts every_rule[] = {
#define PLATFORM_RULE(name, description) {library_rule::name, #name, description},
#include "platform_rules.def"
#undef PLATFORM_RULE
};

inline const rule_facts& facts_of(library_rule rule) {
    return row_with(every_rule, &rule_facts::rule, rule);
}

inline const char* rule_name(library_rule rule) {
    return facts_of(rule).name;
}

// The rule with this name; false for any other text.
inline bool rule_named(const std::string& name, library_rule* rule) {
    return key_named(every_rule, &rule_facts::rule, &rule_facts::name, name, rule);
}

#endif
