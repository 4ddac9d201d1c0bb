// Compares a trace with its golden file, or re-writes the golden file from it.
// Usage: golden_trace [--update] GOLDEN TRACE   (exit 0 when they agree or after an update)
#include <fstream>
#include <iostream>

#include "golden/golden.h"

int main(int argc, char** argv) {
    // Four arguments are accepted only with --update in front; any other count or first word gives
    // the usage text and exit code 64.
    bool update = argc == 4 && std::string(argv[1]) == "--update";
    if (argc != 3 && !update) {
        std::cerr << "usage: golden_trace [--update] GOLDEN TRACE\n";
        return 64;
    }
    // Counting from the end serves both forms: the paths are arguments 1 and 2 without --update,
    // and 2 and 3 with it.
    std::string golden_file = argv[argc - 2], trace_file = argv[argc - 1];
    std::ifstream trace(trace_file);
    if (!trace) {
        std::cerr << "golden_trace: cannot read the trace '" << trace_file << "'\n";
        return 1;
    }
    std::vector<std::string> got = mk::golden::filter(trace);

    if (update) {
        // Opening the file empties it, so this comes only after the trace has been opened and
        // filtered.
        std::ofstream out(golden_file);
        for (const auto& line : got) out << line << "\n";
        // The flush brings out errors still hidden in the buffer, and it also fails if the file
        // never opened.
        if (!out.flush()) {
            std::cerr << "golden_trace: cannot write '" << golden_file << "'\n";
            return 1;
        }
        std::cout << "wrote " << golden_file << " (" << got.size() << " events)\n";
        return 0;
    }

    std::ifstream in(golden_file);
    if (!in) {
        std::cerr << "golden_trace: no golden file '" << golden_file
                  << "' yet: write it with tools/scripts/golden.sh --update and review it\n";
        return 1;
    }
    std::vector<std::string> expected;
    // Golden lines are taken unfiltered, so a blank or hand-added line counts as an expected
    // event.
    for (std::string line; std::getline(in, line);) expected.push_back(line);
    if (auto d = mk::golden::first_difference(expected, got)) {
        std::cerr << mk::golden::describe(*d, golden_file) << "(" << expected.size() << " events expected, "
                  << got.size() << " traced; after an intended change: tools/scripts/golden.sh --update)\n";
        return 1;
    }
    std::cout << "the trace matches " << golden_file << " (" << got.size() << " events)\n";
    return 0;
}
