// Content validator: loads every scene and checks what the code can ask of it.
// Usage: validate_content [--content DIR]...   (exit 0 when every scene is sound)
#include <iostream>

#include "app/runner/validate.h"

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> extra;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--content" && i + 1 < argc)
            extra.emplace_back(argv[++i]);
        else {
            std::cerr << "usage: validate_content [--content DIR]...\n";
            return 64;
        }
    }
    auto problems = mk::validate_content(extra);
    for (const auto& p : problems) std::cerr << p << "\n";
    if (problems.empty()) std::cout << "content ok\n";
    return problems.empty() ? 0 : 1;
}
