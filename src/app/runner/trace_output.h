#pragma once
// The trace's lines on their way out (to standard output or a file). While a write of the player's data is
// still on its way to disk (see write_durably_in_background()), lines wait here, so whatever reads
// the trace never sees a key that a kill could still lose; they follow in order once it is done.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace mk {

class TraceOutput {
  public:
    using Write = std::function<void(const std::string&)>;
    // `holding` says whether lines must wait now.
    TraceOutput(Write write, std::function<bool()> holding)
        : write_(std::move(write)), holding_(std::move(holding)) {}

    void line(const std::string& text);
    // From any thread: the lines that wait go out, unless they must wait still.
    void release();

  private:
    std::mutex mutex_;
    Write write_;
    std::function<bool()> holding_;
    std::vector<std::string> held_;
};

}  // namespace mk
