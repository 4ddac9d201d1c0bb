#pragma once
// The event log that the automation reads: one JSON object a line, each with the game time `t`
// and the kind `ev`. Engine and game code report; the runner decides where the lines go.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace mk {

class Trace {
  public:
    explicit Trace(const Clock& clock) : clock_(clock) {}
    using Field = std::pair<std::string, std::string>;  // value already JSON-encoded

    // Where finished lines go; no sink means tracing is off and events cost nothing.
    void set_sink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    bool enabled() const { return static_cast<bool>(sink_); }

    // event("sound", {{"obj", str("Bg_Sound")}, {"action", str("play")}}); the kind and its fields
    // are those of platform/trace_events.h.
    void event(std::string_view ev, std::initializer_list<Field> fields);
    void event(std::string_view ev, const std::vector<Field>& fields);

    static std::string str(std::string_view s);  // a JSON string literal
    static std::string num(double v);
    static std::string boolean(bool b) { return b ? "true" : "false"; }

  private:
    // An event of a kind or with a field that the table of kinds lacks is the code's mistake.
    static void check(std::string_view ev, const std::vector<Field>& fields);

    const Clock& clock_;
    std::function<void(const std::string&)> sink_;
};

}  // namespace mk
