/*
 * Turns the argument list into an Options value in one pass: each flag sets its field and takes
 * the next argument where it needs one. Checks that involve two flags or the disk wait until the
 * loop is over and all fields are known. Nothing is printed here; a mistake leaves as a UsageError
 * for the caller to report. A repeated flag overwrites its earlier value, except --content, which
 * collects folders in order.
 */
#include "app/runner/options.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace mk {

namespace {
// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "60x" reads as 60 and only the test of `end` refuses it. A value too big for T sets `ec`, and an
// unsigned T takes no minus sign, so a seed of -1 fails.
template <class T>
T parse_number(const std::string& flag, const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw UsageError(flag + " expects a number, not '" + text + "'");
    return value;
}
}  // namespace

const char* usage_text() {
    return "usage: makeup_kitchen [options]\n"
           "  --headless             no window, no audio device; fixed steps as fast as possible\n"
           "  --data-dir DIR         settings store folder (default: the user's data folder)\n"
           "  --seed N               seed of the random generator\n"
           "  --fps N                fixed step rate (headless; default 60)\n"
           "  --scenario FILE        drive the pointer from a scenario file\n"
           "  --trace FILE           JSON Lines event log (\"-\" for stdout)\n"
           "  --trace-state          headless: also every active object's state every 0.1 s (golden traces)\n"
           "  --max-time SECONDS     stop after this much game time\n"
           "  --autoplay             a built-in player that makes every cosmetic\n"
           "  --screenshot-dir DIR   where the scenario command `shot` writes PNGs\n"
           "  --content DIR          an extra content folder, searched first\n"
           "  --scene NAME           the first scene (default Title)\n"
           "  --offscreen            draw into an offscreen window (screenshots without a display)\n";
}

Options parse_options(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps `i` past the value so the loop does not read it as an option. The next argument is
        // taken whatever it looks like: after --trace, "--headless" would be a file name.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless")
            o.headless = true;
        else if (a == "--data-dir")
            o.data_dir = value();
        else if (a == "--seed")
            o.seed = parse_number<std::uint64_t>(a, value());
        else if (a == "--fps") {
            o.fps = parse_number<int>(a, value());
            // HeadlessDriver divides kTicksPerSecond by this number, so zero must not get through.
            if (o.fps < 1 || o.fps > 1000) throw UsageError("--fps must be from 1 to 1000");
        } else if (a == "--scenario")
            o.scenario = value();
        else if (a == "--trace")
            o.trace = value();
        else if (a == "--trace-state")
            o.trace_state = true;
        else if (a == "--max-time") {
            o.max_time = parse_number<double>(a, value());
            // from_chars accepts "inf" and "nan" as numbers, so they are refused here.
            if (!std::isfinite(*o.max_time) || *o.max_time < 0)
                throw UsageError("--max-time must be a finite number of seconds, not negative");
        } else if (a == "--autoplay")
            o.autoplay = true;
        else if (a == "--screenshot-dir")
            o.screenshot_dir = value();
        else if (a == "--content")
            o.content.push_back(value());
        else if (a == "--scene")
            o.first_scene = value();
        else if (a == "--offscreen")
            o.offscreen = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else
            throw UsageError("unknown option '" + a + "'");
    }
    if (o.scenario && o.autoplay) throw UsageError("--scenario and --autoplay cannot go together");
    // Named folders that cannot be what they are meant to be are mistakes of the command line.
    std::error_code ec;
    // With an error_code a missing path just gives false, so a missing scenario file is left for
    // load_scenario to report.
    if (o.scenario && std::filesystem::is_directory(*o.scenario, ec))
        throw UsageError("--scenario '" + *o.scenario + "' is a folder, not a scenario file");
    for (const auto& c : o.content)
        if (!std::filesystem::is_directory(c, ec)) throw UsageError("--content '" + c + "' is not a folder");
    return o;
}

}  // namespace mk
