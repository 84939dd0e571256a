// Runs a fuzz target on every file of the folders (or the files) named after it, as an
// ordinary test: the seeds and every crash the fuzzer ever found, kept in tests/fuzz/corpus.
//   fuzz_replay TARGET PATH...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    fuzz::Target target = argc >= 3 ? fuzz::Find(argv[1]) : nullptr;
    if (!target) {
        std::cerr << "usage: fuzz_replay csv_tables|script|stored_time|save_import|save_file PATH...\n";
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 2; i < argc; ++i) {
        if (fs::is_directory(argv[i])) {
            for (const auto& e : fs::directory_iterator(argv[i]))
                if (e.is_regular_file()) inputs.push_back(e.path());
        } else {
            inputs.emplace_back(argv[i]);
        }
    }
    for (const fs::path& p : inputs) {
        std::ifstream in(p, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::cout << p.filename().string() << std::endl;  // a crash names its case
        target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::cout << inputs.size() << " cases of " << argv[1] << " ran\n";
    return inputs.empty() ? 1 : 0;
}
