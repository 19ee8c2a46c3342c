// SPDX-License-Identifier: MIT
// Runs every file of a fuzz corpus once through the fuzz target, which aborts on a broken
// contract: the corpus as a test in every build, with or without libFuzzer.
//
// Usage: replay_corpus FOLDER

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size);

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: replay_corpus FOLDER\n");
        return 2;
    }
    std::vector<std::filesystem::path> inputs;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], error)) {
        if (entry.is_regular_file()) {
            inputs.push_back(entry.path());
        }
    }
    if (error || inputs.empty()) {
        std::fprintf(stderr, "replay_corpus: no inputs in %s%s%s\n", argv[1], error ? ": " : "",
                     error ? error.message().c_str() : "");
        return 2;
    }
    std::sort(inputs.begin(), inputs.end());
    for (const std::filesystem::path& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        if (!in && !in.eof()) {
            std::fprintf(stderr, "replay_corpus: cannot read %s\n", input.string().c_str());
            return 2;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("replay_corpus: %zu inputs from %s kept the contract\n", inputs.size(), argv[1]);
    return 0;
}
