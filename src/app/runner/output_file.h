#pragma once
// Files a run writes into a folder it was given (a dump, a screenshot). A link planted under the
// name is never written through, and a fifo or device there never blocks the run or takes the bytes.
#include <cstdio>
#include <memory>
#include <string>

namespace mk {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using OutputFile = std::unique_ptr<std::FILE, FileCloser>;

// Creates or truncates `path` for writing; throws std::runtime_error naming it when it is a link,
// not a regular file, or cannot be opened.
OutputFile open_output_file(const std::string& path);

}  // namespace mk
