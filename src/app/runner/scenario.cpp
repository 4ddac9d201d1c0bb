/*
 * Turns scenario text into pointer input and checks on a running game. parse_scenario splits the
 * lines into words and checks them against the command table, so a malformed line is refused
 * before any frame runs. run_scenario then gives the commands in order to a Runner, which finds
 * each one's row in the same table and calls its member function. These functions feed the
 * engine's input and advance the game through Runner::frame, where the time limit and a closed
 * window are noticed. A failed step leaves as a ScenarioError with file and line, running out of
 * time as OutOfTime.
 */
#include "app/runner/scenario.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "app/runner/dump.h"
#include "game/probes.h"
#include "platform/house_ads.h"
#include "platform/read_file.h"
#include "registry/registry.h"

namespace mk {

namespace {

// What each word after a command's name must be, checked before anything runs.
enum class Arg {
    Word,     // a name
    Seconds,  // 0 up to kMaxSeconds
    Point,    // a world coordinate
    Index,    // a whole number from 1
    Count,    // a whole number from 0
    Value,    // a finite number to compare with
    Flag,     // 0 or 1
    Int32,    // a settings value
    File,     // a file name inside the command's folder
};
// `expect OBJ PROP VALUE...`: the values each property takes.
const std::map<std::string, std::vector<Arg>, std::less<>> kExpectProps = {
    {"position", {Arg::Value, Arg::Value}},
    {"local", {Arg::Value, Arg::Value}},
    {"scale", {Arg::Value, Arg::Value}},
    {"rotation", {Arg::Value, Arg::Value, Arg::Value}},
    {"alpha", {Arg::Value}},
    {"sprite", {Arg::Word}},
    {"shown", {Arg::Flag}},
    {"active", {Arg::Flag}},
    {"draggable", {Arg::Flag}},
    {"tappable", {Arg::Flag}},
    {"message", {Arg::Word}},
    {"order", {Arg::Value}},
    {"playing", {Arg::Flag}},
    {"count", {Arg::Value}},
    {"coverage", {Arg::Value}},
};

// Far beyond any scenario, and far inside what the tick counter holds.
constexpr double kMaxSeconds = 1e9;
constexpr double kMaxPoint = 1e6;
// Small enough for an int, so the casts in stir_cmd and tap_message_cmd cannot overflow.
constexpr double kMaxCount = 1e6;

std::string hex_byte(unsigned char c) {
    const char* digits = "0123456789abcdef";
    return {digits[c >> 4], digits[c & 15]};
}

// Why `w` is not an `arg`, or "" when it is one. `what` names the word in the message.
std::string check_arg(Arg arg, const std::string& w, const std::string& what) {
    // Names are looked up only when the command runs, since the scene they belong to may not be
    // loaded at parse time.
    if (arg == Arg::Word) return "";
    if (arg == Arg::File) {
        // Printable bytes only: a NUL would cut the name short, a control byte hide it in messages.
        std::string shown;
        bool printable = true;
        // As unsigned char, bytes from 0x80 up stay positive and fail the upper bound, so only
        // 0x20 to 0x7e passes. `shown` spells the others out, a newline as \x0a, to keep the
        // message readable.
        for (unsigned char c : w) {
            printable = printable && c >= 0x20 && c < 0x7f;
            shown += c >= 0x20 && c < 0x7f ? std::string(1, static_cast<char>(c)) : "\\x" + hex_byte(c);
        }
        // ".." is refused anywhere, so "a..b" fails too, and both kinds of slash count on every
        // platform. inside() relies on this check when it joins the name to the folder.
        if (!printable || w.find('/') != std::string::npos || w.find('\\') != std::string::npos ||
            w.find("..") != std::string::npos || w == ".")
            return "'" + shown + "' must be a plain, printable file name (no folder, no '..')";
        return "";
    }
    if (arg == Arg::Flag) return w == "0" || w == "1" ? "" : what + " expects 0 or 1";
    double v = 0;
    // from_chars ignores the locale and accepts no leading space or plus sign. The test of `end`
    // refuses trailing text, so "3s" fails, and an empty word fails through `ec`.
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || end != w.data() + w.size()) return "'" + w + "' is not a number";
    // This has to come before the range test: NaN compares false with both bounds and would count
    // as in range.
    if (!std::isfinite(v)) return "'" + w + "' is not a finite number";
    auto range = [&](double lo, double hi, const char* kind) -> std::string {
        if (v < lo || v > hi) return "'" + w + "' is out of range for " + kind;
        return "";
    };
    // The whole-number test comes first, so 0.5 given as an index is reported as not whole instead
    // of out of range.
    auto whole = [&](double lo, const char* kind) -> std::string {
        if (v != std::floor(v)) return "'" + w + "' is not a whole number";
        return range(lo, kMaxCount, kind);
    };
    switch (arg) {
        case Arg::Seconds:
            return range(0, kMaxSeconds, "seconds (0 to 1e9)");
        case Arg::Point:
            return range(-kMaxPoint, kMaxPoint, "a world coordinate (-1e6 to 1e6)");
        case Arg::Index:
            return whole(1, "a count from 1 (up to 1e6)");
        case Arg::Count:
            return whole(0, "a count (0 to 1e6)");
        case Arg::Value:
            return range(-1e9, 1e9, "a value (-1e9 to 1e9)");
        case Arg::Int32:
            // Both limits are exact in a double, so the range admits precisely the values of a
            // 32-bit int.
            if (v != std::floor(v)) return "'" + w + "' is not a whole number";
            return range(-2147483648.0, 2147483647.0, "a settings value (32 bits)");
        default:
            return "";
    }
}

// Checks every word of a command whose shape is right against its `args`; returns why not, or "".
std::string check_words(const std::vector<std::string>& w, const std::vector<Arg>& args) {
    // `from` is the index of the first word to check and pairs it with args[0]: 1 skips the
    // command's name, 3 skips "expect OBJ PROP". There must be an entry in `args` for each word
    // from there on, so the number of words is checked before this is called. Optional words that
    // were left out are simply not reached.
    auto check_all = [&](const std::vector<Arg>& args, std::size_t from,
                         const std::string& what) -> std::string {
        for (std::size_t i = from; i < w.size(); ++i)
            if (std::string why = check_arg(args[i - from], w[i], what); !why.empty()) return why;
        return "";
    };
    if (w[0] == "until") {
        static const std::set<std::string, std::less<>> kinds = {"scene", "draggable", "tappable", "stopped"};
        if (!kinds.count(w[1])) return "until expects scene, draggable, tappable or stopped";
    }
    if (w[0] != "expect") return check_all(args, 1, w[0]);
    // The table row for expect only says that two to five words follow, so its forms are told
    // apart here. The longest is a rotation: object, property and three values. An object named
    // scene, state or key cannot be reached, because these words are taken first.
    if (w[1] == "scene") return w.size() == 3 ? "" : "expect scene NAME";
    if (w[1] == "state") return w.size() == 4 ? "" : "expect state FIELD VALUE";
    if (w[1] == "key") return w.size() == 4 ? check_arg(Arg::Int32, w[3], "key") : "expect key KEY VALUE";
    if (w.size() < 4) return "expect OBJ PROP VALUE...";
    auto prop = kExpectProps.find(w[2]);
    if (prop == kExpectProps.end()) return "unknown property '" + w[2] + "'";
    // "expect Bowl position 1 2" has five words; less the three before the values that leaves 2,
    // which matches the two entries for position.
    if (w.size() - 3 != prop->second.size())
        return "'expect OBJ " + w[2] + "' takes " + std::to_string(prop->second.size()) + " value(s)";
    return check_all(prop->second, 3, w[1] + " " + w[2]);
}

// A file the scenario writes: a plain name inside its folder.
std::filesystem::path inside(const std::string& folder, const std::string& name) {
    return std::filesystem::path(folder) / name;
}

// Declared ahead because Command holds a pointer to one of its member functions.
class Runner;

// A scenario command: one row, and one function of the runner.
struct Command {
    std::string_view name;
    std::vector<Arg> args;  // what each word after the name must be
    // Only words at the end can be left out, as the words are matched to `args` by position.
    int optional = 0;       // how many of the last ones may be left out
    std::string_view help;  // its line in --help and docs/automation.md
    void (Runner::*run)(const std::vector<std::string>& words);
};

// Plays one scenario on one driver. It keeps references only, so the scenario, the driver and the
// settings must outlive it. cmd_ must point at the current command before a step starts, because
// fail() and frame() take the line number from it.
class Runner {
  public:
    Runner(const Scenario& s, FrameDriver& d, const ScenarioSettings& settings)
        : scenario_(s), driver_(d), e_(d.engine()), settings_(settings) {}

    static const std::vector<Command>& commands();
    // Null means there is no such command, which parse_scenario reports as an error.
    static const Command* find_command(std::string_view name) {
        for (const Command& c : commands())
            if (c.name == name) return &c;
        return nullptr;
    }

    void run() {
        for (const auto& c : scenario_.commands) {
            cmd_ = &c;
            try {
                execute(c.words);
            } catch (const SceneLoadError&) {
                throw;  // the game's fault, not the step's: a content error of its own
            } catch (const ContentError& e) {
                // Wrapped as a ScenarioError it gains the line number, and drive then returns
                // kExitFailed for it, not kExitContent.
                fail(std::string("content error: ") + e.what());
            }
        }
    }

  private:
    [[noreturn]] void fail(const std::string& message) const {
        throw ScenarioError(scenario_.file + ":" + std::to_string(cmd_->line) + ": " + message);
    }

    // Converts only; the ranges were checked when the scenario was parsed.
    double number(const std::string& w) const {
        double v = 0;
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (ec != std::errc() || end != w.data() + w.size()) fail("'" + w + "' is not a number");
        return v;
    }

    // Steps advance the game through here, so a time limit or a closed window also stops a long
    // step halfway. The limit is tested before the frame, so the clock may pass it by part of a
    // frame, and a scenario that needs no further frame still succeeds. A negative max_time means
    // no limit.
    void frame() {
        if (settings_.max_time >= 0 && e_.time() >= settings_.max_time)
            throw OutOfTime(scenario_.file + ":" + std::to_string(cmd_->line) + ": --max-time reached");
        if (driver_.quit_requested()) throw OutOfTime("the window was closed");
        driver_.frame();
    }

    // Runs frames until done() holds. It is tested before the clock, so a condition that already
    // holds costs no frame, and one that comes true on the last frame still counts. The timeout is
    // game time, not real time.
    template <class Done>
    void until(Done done, double timeout, const std::string& what) {
        Ticks limit = e_.now() + to_ticks(timeout);
        while (!done()) {
            if (e_.now() >= limit) fail("timed out after " + Trace::num(timeout) + " s waiting for " + what);
            frame();
        }
    }

    // A full-screen advert takes presses; the driver waits for it to go, as a player would.
    void wait_for_advert() {
        // Only HouseAds is asked whether an advert is showing; with any other advert service there
        // is nothing to wait for.
        auto* ads = dynamic_cast<HouseAds*>(&e_.ads());
        if (!ads) return;
        until([&] { return !ads->interstitial_visible(); }, 10, "the advert to close");
    }

    // Fails the step when the object is missing, so callers use the reference without a test.
    // Inactive objects count as missing unless `any` is set.
    SceneObject& object(const std::string& name, bool any = false) const {
        SceneObject* o = any ? e_.find_any(name) : e_.find(name);
        if (!o)
            fail("no " + std::string(any ? "" : "active ") + "object named '" + name + "' in scene '" +
                 e_.scene_name() + "'");
        return *o;
    }

    Vec2 collider_centre(SceneObject& o) const {
        if (!o.collider) fail("object '" + o.name() + "' has no collider to press on");
        // The collider's centre is in the object's own space, while the pointer works in world
        // coordinates.
        Vec3 c = o.world_matrix().apply({o.collider->center.x, o.collider->center.y, 0});
        return {c.x, c.y};
    }

    // The frame after each event lets the game act on the press before the release arrives.
    void tap_at(Vec2 p) {
        wait_for_advert();
        e_.input().press(p);
        frame();
        e_.input().release(p);
        frame();
    }

    // Carrying a DragBehaviour is the whole test; unlike tappable, it does not ask whether the
    // object is active.
    static bool draggable(const SceneObject& o) { return o.has<DragBehaviour>(); }
    static bool tappable(const SceneObject& o) { return o.active() && o.button && o.button->enabled; }

    // Asks the behaviours of the scene in turn and takes the first that counts this tool, or null
    // when none does. The result points at a live counter, not a copy: stir() reads it again after
    // each frame to see its progress.
    const int* stir_count(const SceneObject& tool) const {
        for (const auto& o : e_.objects())
            for (const auto& b : o->behaviours())
                if (auto* src = dynamic_cast<const StirCountSource*>(b.get()))
                    if (const int* c = src->stir_count_for(tool)) return c;
        return nullptr;
    }

    void drag(SceneObject& o, Vec2 to, double seconds) {
        wait_for_advert();
        // Example: the object is at (2, 1), its collider centre at (2, 1.5) and the target is (5,
        // 1). The pointer must then end at (5, 1.5), half a unit above the target, just as it
        // started half a unit above the object.
        Vec2 start = collider_centre(o);
        Vec3 pos = o.position();
        // The pointer keeps its offset from the object, so aim the pointer where that puts the object.
        Vec2 end{to.x - (pos.x - start.x), to.y - (pos.y - start.y)};
        e_.input().press(start);
        frame();
        // With 60 frames a second, 0.3 s makes about 18 moves. A drag over 0 s still gets one
        // move, straight to the end.
        int steps = std::max(1, static_cast<int>(std::lround(seconds * kTicksPerSecond / step_ticks())));
        // Counting from 1 leaves out the start, where the press already is, and the last round has
        // t = 1, so the final move lands on `end`.
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            e_.input().move({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
            frame();
        }
        e_.input().release(end);
        frame();
    }

    // Sweeps the tool's tip (its origin) row by row over the box of a paint layer, back and forth,
    // until the layer is done (90% covered), or bare when the sweeps take paint off (the sponge).
    void paint(SceneObject& tool, SceneObject& zone) {
        wait_for_advert();
        if (!zone.paint) fail("'" + zone.name() + "' carries no paint layer");
        // A reference, so coverage() further down reads the layer as it is being painted.
        const CoverageGrid& grid = zone.paint->grid;
        Affine m = zone.world_matrix();
        Vec2 o = grid.origin(), size = grid.size();
        // Two opposite corners of the paint grid in world space. The rows run from hi.y down to
        // lo.y, so hi has to be the upper one.
        Vec3 lo = m.apply({o.x, o.y, 0}), hi = m.apply({o.x + size.x, o.y + size.y, 0});
        Vec2 start = collider_centre(tool);
        Vec3 pos = tool.position();
        // The way from the pointer to the tool's tip. The tool keeps it while it is held, so
        // tip_to subtracts it to find where the pointer must go.
        Vec2 offset{pos.x - start.x, pos.y - start.y};
        e_.input().press(start);
        frame();
        // Two minutes of game time for the whole layer, counted from the press.
        Ticks limit = e_.now() + to_ticks(120);
        constexpr float kRow = 0.06f, kStep = 0.08f;
        float before = grid.coverage();
        bool wiping = false;
        // Called before each move, so the sweep stops at the spot that finishes the layer and not
        // at the end of its row.
        auto done = [&] { return wiping ? grid.coverage() == 0 : grid.coverage() >= 0.9f; };
        auto tip_to = [&](float x, float y) {
            e_.input().move({x - offset.x, y - offset.y});
            frame();
            if (e_.now() >= limit) fail("painting did not finish '" + zone.name() + "'");
        };
        // Flips after each row, so the next one starts on the side where the last one ended and
        // the tip does not cross the layer in one jump.
        bool right = true;
        while (!done()) {
            for (float y = hi.y; y >= lo.y && !done(); y -= kRow) {
                float from = right ? lo.x : hi.x, to = right ? hi.x : lo.x;
                // A row 1 unit wide gives 1 / 0.08 = 12.5, rounded up to 13 steps. The loop below
                // includes both ends, so that is 14 positions.
                int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) / kStep)));
                for (int i = 0; i <= steps && !done(); ++i)
                    tip_to(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps), y);
                right = !right;
            }
            float now = grid.coverage();
            // A full sweep that leaves the coverage exactly as it was means the tool has no
            // effect, so the step fails now instead of sweeping on until the time limit.
            if (now == before) fail("'" + tool.name() + "' paints nothing on '" + zone.name() + "'");
            // Coverage that falls, say from 0.6 to 0.4, shows a tool that takes paint off. From
            // then on the goal is 0 instead of 0.9, and it stays so for the rest of the step.
            wiping = wiping || now < before;
            before = now;
        }
        e_.input().release(e_.input().position());
        frame();
    }

    // Swings the tool from side to side until its stir count reaches `target`. The step also ends,
    // without an error, when the tool stops being draggable or no longer has a counter; a scenario
    // that needs the exact count has to check it with expect.
    void stir(SceneObject& tool, int target) {
        wait_for_advert();
        if (!draggable(tool)) fail("'" + tool.name() + "' carries no drag component to stir with");
        const int* count = stir_count(tool);
        if (!count) fail("no stir counter counts '" + tool.name() + "'");
        // A finger takes the tool where it rests, not where it flies in.
        for (Ticks settle = e_.now() + to_ticks(5); e_.tweens().running_on(tool) && e_.now() < settle;)
            frame();
        Vec2 start = collider_centre(tool);
        Vec3 pos = tool.position();
        Vec2 offset{pos.x - start.x, pos.y - start.y};
        const ClampedDrag* drag = tool.get<ClampedDrag>();
        // Empty when the tool has no ClampedDrag or its drag has no box; the swing then goes 1
        // unit to each side of where the tool rests.
        const std::optional<ClampedDrag::Box> rect = drag ? drag->clamp_box() : std::nullopt;
        // A box from -1 to 1 gives swings between -1.2 and 1.2: the pointer goes a little past
        // both sides of the box.
        float lo = rect ? rect->x_min - 0.2f : pos.x - 1.0f, hi = rect ? rect->x_max + 0.2f : pos.x + 1.0f;
        e_.input().press(start);
        frame();
        Ticks limit = e_.now() + to_ticks(300);
        // A swing takes a quarter of a second, about 15 frames at 60 a second, and never less than
        // one frame.
        int frames_per_swing = std::max(1, static_cast<int>(to_ticks(0.25) / step_ticks()));
        // The first swing goes to the farther side. With limits -1.2 and 1.2 the middle is 0, so a
        // tool resting at 0.5 starts to the left.
        bool right = pos.x < (lo + hi) / 2;
        float from = pos.x;
        while (*count < target && draggable(tool)) {
            float to = right ? hi : lo;
            // Count and drag component are tested again before each move, so the swing breaks off
            // in the frame that reaches the target and does not stir past it.
            for (int i = 1; i <= frames_per_swing && *count < target && draggable(tool); ++i) {
                float x = from + (to - from) * static_cast<float>(i) / static_cast<float>(frames_per_swing);
                // Only x changes; the height stays where the tool was picked up.
                e_.input().move({x - offset.x, pos.y - offset.y});
                frame();
                if (e_.now() >= limit) fail("stirring did not reach " + std::to_string(target));
            }
            // The next swing starts from where the pointer was aimed, not from where the tool got
            // to, so the pointer's path has no jump.
            from = to;
            right = !right;
            // Looked up anew after each swing, in case another behaviour counts the tool by now or
            // none does.
            count = stir_count(tool);
            if (!count) break;
        }
        e_.input().release(e_.input().position());
        frame();
    }

    // The length of a frame in ticks, with which seconds become a number of frames. Only
    // HeadlessDriver has a fixed one; for other drivers 60 frames a second is assumed, so the
    // length of drags and swings is approximate there.
    Ticks step_ticks() const {
        if (auto* h = dynamic_cast<HeadlessDriver*>(&driver_)) return h->step();
        return kTicksPerSecond / 60;
    }

    // The tolerance is absolute: when 1.5 is wanted, 1.5005 passes and 1.502 fails. Many of the
    // engine's values are floats, which seldom equal a decimal number exactly.
    void expect_near(const std::string& what, double got, double want) const {
        if (std::fabs(got - want) > 0.001)
            fail("expected " + what + " " + Trace::num(want) + ", got " + Trace::num(got));
    }
    void expect_flag(const std::string& what, bool got, const std::string& want) const {
        if (want != "0" && want != "1") fail(what + " expects 0 or 1");
        if (got != (want == "1")) fail("expected " + what + " " + want + ", got " + (got ? "1" : "0"));
    }

    void expect_object(const std::vector<std::string>& w) {
        const std::string& prop = w[2];
        std::vector<std::string> v(w.begin() + 3, w.end());
        // The branches below index `v` directly, so each calls this before it reads a value.
        auto need = [&](std::size_t n) {
            if (v.size() != n) fail("'expect OBJ " + prop + "' takes " + std::to_string(n) + " value(s)");
        };
        // Only `active` may be asked of an inactive object; for the other properties such an
        // object fails as missing.
        SceneObject& o = object(w[1], /*any=*/prop == "active");
        std::string what = w[1] + " " + prop;
        if (prop == "position" || prop == "local" || prop == "scale") {
            need(2);
            Vec3 p = prop == "position" ? o.position()
                     : prop == "local"  ? o.local_position()
                                        : o.local_scale();
            expect_near(what + " x", p.x, number(v[0]));
            expect_near(what + " y", p.y, number(v[1]));
        } else if (prop == "rotation") {
            need(3);
            Vec3 r = o.rotation();
            float got[3] = {r.x, r.y, r.z};
            for (int i = 0; i < 3; ++i) {
                // Compared by shortest_delta and not by plain subtraction, since one and the same
                // rotation can be written as 0 or as 360 degrees.
                float d = shortest_delta(static_cast<float>(number(v[i])), got[i]);
                if (std::fabs(d) > 0.001f)
                    fail("expected " + what + " " + v[0] + " " + v[1] + " " + v[2] + ", got " +
                         Trace::num(r.x) + " " + Trace::num(r.y) + " " + Trace::num(r.z));
            }
        } else if (prop == "alpha") {
            need(1);
            // An object's sprite goes before its image; the image is asked only when there is no
            // sprite.
            expect_near(what, o.sprite ? o.sprite->color.a : o.ui_image().color.a, number(v[0]));
        } else if (prop == "sprite") {
            need(1);
            const std::string& got = o.sprite ? o.sprite->sprite : o.ui_image().sprite;
            if (got != v[0]) fail("expected " + what + " '" + v[0] + "', got '" + got + "'");
        } else if (prop == "shown") {
            need(1);
            if (!o.sprite && !o.image) fail("'" + o.name() + "' has neither sprite nor image");
            expect_flag(what, o.sprite ? o.sprite->enabled : o.image->enabled, v[0]);
        } else if (prop == "active") {
            need(1);
            expect_flag(what, o.active(), v[0]);
        } else if (prop == "draggable") {
            need(1);
            expect_flag(what, draggable(o), v[0]);
        } else if (prop == "tappable") {
            need(1);
            expect_flag(what, tappable(o), v[0]);
        } else if (prop == "message") {
            need(1);
            const std::string& got = o.tap_button().message;
            if (got != v[0]) fail("expected " + what + " '" + v[0] + "', got '" + got + "'");
        } else if (prop == "order") {
            need(1);
            expect_near(what, o.sorting_order(), number(v[0]));
        } else if (prop == "playing") {
            need(1);
            expect_flag(what, o.audio_source().is_playing(), v[0]);
        } else if (prop == "coverage") {
            need(1);
            if (!o.paint) fail("'" + w[1] + "' carries no paint layer");
            expect_near(what, o.paint->grid.coverage(), number(v[0]));
        } else if (prop == "count") {
            need(1);
            const int* c = stir_count(o);
            if (!c) fail("no stir counter counts '" + o.name() + "'");
            expect_near(what, *c, number(v[0]));
        } else {
            // This chain and kExpectProps must list the same properties: a name missing there is
            // refused at parse time, and one missing only here ends in this failure.
            fail("unknown property '" + prop + "'");
        }
    }

    void expect_cmd(const std::vector<std::string>& w) {
        if (w[1] == "scene") {
            if (w.size() != 3) fail("expect scene NAME");
            if (e_.scene_name() != w[2]) fail("expected scene '" + w[2] + "', got '" + e_.scene_name() + "'");
        } else if (w[1] == "key") {
            if (w.size() != 4) fail("expect key KEY VALUE");
            int got = e_.store().get(w[2]);
            // An int is exact as a double, so this comparison needs no tolerance.
            if (got != number(w[3]))
                fail("expected key " + w[2] + " " + w[3] + ", got " + std::to_string(got));
        } else if (w[1] == "state") {
            if (w.size() != 4) fail("expect state FIELD VALUE");
            auto got = game_state_field(w[2]);
            if (!got) fail("unknown game-state field '" + w[2] + "'");
            // Compared as text, so the value must be written just as the game gives it: "01" does
            // not match "1".
            if (*got != w[3]) fail("expected state " + w[2] + " '" + w[3] + "', got '" + *got + "'");
        } else {
            if (w.size() < 4) fail("expect OBJ PROP VALUE...");
            expect_object(w);
        }
    }

    // The row is used without a null test, which holds because parse_scenario lets only known
    // commands through.
    void execute(const std::vector<std::string>& w) { (this->*find_command(w[0])->run)(w); }

    void wait_cmd(const std::vector<std::string>& w) {
        // The end is fixed once at the start, so the wait overshoots by less than a frame however
        // many frames it takes. "wait 0" runs none.
        Ticks end = e_.now() + to_ticks(number(w[1]));
        while (e_.now() < end) frame();
    }

    void until_cmd(const std::vector<std::string>& w) {
        double timeout = w.size() > 3 ? number(w[3]) : 30.0;
        const std::string& kind = w[1];
        const std::string& name = w[2];
        if (kind == "scene") {
            until([&] { return e_.scene_name() == name; }, timeout, "scene '" + name + "'");
        } else if (kind == "draggable") {
            until(
                [&] {
                    // Looked up again for each test: the object may not exist yet or may go with
                    // its scene, so no pointer is kept across frames.
                    auto* o = e_.find(name);
                    return o && draggable(*o);
                },
                timeout, "'" + name + "' to be draggable");
        } else if (kind == "tappable") {
            until(
                [&] {
                    auto* o = e_.find(name);
                    return o && tappable(*o);
                },
                timeout, "'" + name + "' to be tappable");
        } else if (kind == "stopped") {
            until(
                [&] {
                    // Inactive objects are found too. A missing object does not count as stopped;
                    // the wait goes on until it appears or the time runs out.
                    auto* o = e_.find_any(name);
                    return o && !e_.tweens().running_on(*o);
                },
                timeout, "'" + name + "' to stop moving");
        } else {
            fail("until expects scene, draggable, tappable or stopped");
        }
    }

    void tap_cmd(const std::vector<std::string>& w) { tap_at(collider_centre(object(w[1]))); }
    void tap_at_cmd(const std::vector<std::string>& w) { tap_at(point(w[1], w[2])); }

    void tap_message_cmd(const std::vector<std::string>& w) {
        int k = w.size() > 2 ? static_cast<int>(number(w[2])) : 1;
        SceneObject* found = nullptr;
        for (const auto& o : e_.objects())
            if (tappable(*o) && o->button->message == w[1] && --k == 0) {
                found = o.get();
                break;
            }
        if (!found) fail("no active object with an enabled tap button sends '" + w[1] + "'");
        tap_at(collider_centre(*found));
    }

    // Types an answer on the open parental gate's pad, rightly or wrongly, as a grown-up or a child
    // would; a gate locked by an earlier wrong answer is waited out first.
    void gate_cmd(const std::vector<std::string>& w) {
        // The table lets any word through here, so the choice is checked when the command runs.
        if (w[1] != "pass" && w[1] != "fail") fail("gate expects pass or fail");
        const ParentalGate& gate = e_.gate();
        if (!gate.open()) fail("no parental gate is open");
        // The wait also ends when the gate closes, as it would otherwise run to its timeout; the
        // next test tells the two cases apart.
        until([&] { return !gate.open() || !gate.locked(); }, 120, "the parental gate to unlock");
        if (!gate.open()) fail("the parental gate closed while it was locked");
        // One more than the answer is wrong for sure: with the answer 42, pass types 4 and 2, fail
        // types 4 and 3. Two digits are read below, so the number must have at least two. The
        // clear key goes first so that digits typed earlier do not count.
        std::string digits = std::to_string(gate.question().answer + (w[1] == "pass" ? 0 : 1));
        for (int key : {ParentalGate::kClear, digits[0] - '0', digits[1] - '0', ParentalGate::kOk})
            tap_at(ParentalGate::key_box(key).centre());
    }

    void drag_cmd(const std::vector<std::string>& w) {
        drag(object(w[1]), point(w[2], w[3]), w.size() > 4 ? number(w[4]) : 0.3);
    }
    void stir_cmd(const std::vector<std::string>& w) { stir(object(w[1]), static_cast<int>(number(w[2]))); }
    void paint_cmd(const std::vector<std::string>& w) { paint(object(w[1]), object(w[2])); }

    // The pointer stays down after this line, so later move lines drag whatever was taken until a
    // release.
    void press_cmd(const std::vector<std::string>& w) {
        wait_for_advert();
        e_.input().press(point(w[1], w[2]));
        frame();
    }
    void press2_cmd(const std::vector<std::string>& w) {
        // The last argument picks the second pointer, so the first finger can stay down meanwhile.
        e_.input().press(point(w[1], w[2]), 1);
        frame();
    }
    // One move takes one frame, so the speed of a hand-written drag depends on how many move lines
    // it has.
    void move_cmd(const std::vector<std::string>& w) {
        e_.input().move(point(w[1], w[2]));
        frame();
    }
    void release_cmd(const std::vector<std::string>&) {
        e_.input().release(e_.input().position());
        frame();
    }
    void release2_cmd(const std::vector<std::string>&) {
        e_.input().release(e_.input().position(), 1);
        frame();
    }

    void dump_cmd(const std::vector<std::string>& w) {
        write_into_folder(w, w[1], [&](const std::string& path) { write_dump(e_, path); });
    }
    void shot_cmd(const std::vector<std::string>& w) {
        // screenshot() reports failure by its result. Thrown as a runtime_error it takes the same
        // way as a file error and gets the line number; on a HeadlessDriver this command therefore
        // fails.
        write_into_folder(w, w[1] + ".png", [&](const std::string& path) {
            if (std::string error; !driver_.screenshot(path, error)) throw std::runtime_error(error);
        });
    }

    // `dump` and `shot` write `name` into --screenshot-dir; what goes wrong fails the line.
    template <class Write>
    void write_into_folder(const std::vector<std::string>& w, const std::string& name, Write write) {
        try {
            // A folder that already exists is no error. When it cannot be made, the
            // filesystem_error is a runtime_error too and is caught below.
            std::filesystem::create_directories(settings_.screenshot_dir);
            write(inside(settings_.screenshot_dir, name).string());
        } catch (const ContentError&) {
            // Passed on so that run() can report it as a content error.
            throw;
        } catch (const std::runtime_error& e) {
            fail(w[0] + " " + w[1] + ": " + e.what());
        }
    }

    Vec2 point(const std::string& x, const std::string& y) const {
        return {static_cast<float>(number(x)), static_cast<float>(number(y))};
    }

    const Scenario& scenario_;
    FrameDriver& driver_;
    Engine& e_;
    const ScenarioSettings& settings_;
    const ScenarioCommand* cmd_ = nullptr;
};

// The one list behind parsing, running and help. It is built on the first call and shared from
// then on, so pointers to its rows stay valid. A new command needs a row here and a member
// function; the order of rows is the order in the help text.
const std::vector<Command>& Runner::commands() {
    using A = Arg;
    using R = Runner;
    static const std::vector<Command> table = {
        {"wait",
         {A::Seconds},
         0,
         "wait S                          advance S seconds of game time",
         &R::wait_cmd},
        {"until",
         {A::Word, A::Word, A::Seconds},
         1,
         "until scene|draggable|tappable|stopped NAME [T]  until it holds (fail after T s, default 30)",
         &R::until_cmd},
        {"tap",
         {A::Word},
         0,
         "tap OBJ                         press and release on OBJ's collider centre",
         &R::tap_cmd},
        {"tap-at",
         {A::Point, A::Point},
         0,
         "tap-at X Y                      the same at a world point",
         &R::tap_at_cmd},
        {"tap-message",
         {A::Word, A::Index},
         1,
         "tap-message MSG [K]             tap the K-th active object whose enabled tap button sends MSG",
         &R::tap_message_cmd},
        {"drag",
         {A::Word, A::Point, A::Point, A::Seconds},
         1,
         "drag OBJ X Y [S]                move OBJ to (X, Y) over S seconds (default 0.3) under the pointer",
         &R::drag_cmd},
        {"stir",
         {A::Word, A::Count},
         0,
         "stir OBJ N                      swing the stirring tool OBJ, once at rest, until its stir count "
         "reaches N",
         &R::stir_cmd},
        {"paint",
         {A::Word, A::Word},
         0,
         "paint TOOL ZONE                 sweep the vanity's TOOL over the paint layer ZONE until it is done "
         "or bare",
         &R::paint_cmd},
        {"press",
         {A::Point, A::Point},
         0,
         "press X Y                       the raw pointer down",
         &R::press_cmd},
        {"move",
         {A::Point, A::Point},
         0,
         "move X Y                        the raw pointer moves",
         &R::move_cmd},
        {"release", {}, 0, "release                         the raw pointer up", &R::release_cmd},
        {"press2",
         {A::Point, A::Point},
         0,
         "press2 X Y                      a second finger down",
         &R::press2_cmd},
        {"release2", {}, 0, "release2                        the second finger up", &R::release2_cmd},
        {"expect",
         {A::Word, A::Word, A::Word, A::Word, A::Word},
         3,
         "expect scene NAME | key KEY VALUE | state FIELD VALUE | OBJ PROP VALUE...  fail unless it holds",
         &R::expect_cmd},
        {"dump",
         {A::File},
         0,
         "dump FILE                       every object of the scene as JSON, into --screenshot-dir",
         &R::dump_cmd},
        {"shot",
         {A::File},
         0,
         "shot NAME                       a screenshot NAME.png into --screenshot-dir",
         &R::shot_cmd},
        {"gate",
         {A::Word},
         0,
         "gate pass|fail                  answer the open parental gate rightly or wrongly",
         &R::gate_cmd},
    };
    return table;
}

}  // namespace

// Built from the table, so a command cannot be added without its help line.
std::string scenario_help() {
    std::string out;
    for (const Command& c : Runner::commands()) out += "  " + std::string(c.help) + "\n";
    return out;
}

std::vector<std::string> scenario_commands() {
    std::vector<std::string> names;
    for (const Command& c : Runner::commands()) names.emplace_back(c.name);
    return names;
}

// Checks the whole text before anything runs, so a mistake on the last line stops the scenario
// from starting. The first mistake throws. It needs no engine, and `file` serves only for
// messages.
Scenario parse_scenario(const std::string& file, const std::string& text) {
    Scenario s;
    s.file = file;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count as well, so the number in a message is the line's number
        // in the file.
        ++n;
        // A '#' starts a comment even inside a word: "tap Bowl#2" taps Bowl.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        ScenarioCommand c;
        c.line = n;
        // Splits at any white space, which also drops the carriage return of a Windows line
        // ending. There is no quoting, so a name with a space in it cannot be written.
        for (std::string w; words >> w;) c.words.push_back(w);
        if (c.words.empty()) continue;
        const Command* command = Runner::find_command(c.words[0]);
        if (!command)
            throw ScenarioError(file + ":" + std::to_string(n) + ": unknown command '" + c.words[0] + "'");
        int args = static_cast<int>(c.words.size()) - 1, most = static_cast<int>(command->args.size());
        // drag has four args, one of them optional, so three or four words pass. This has to come
        // before check_words, which indexes words and args without a test of its own.
        if (args < most - command->optional || args > most)
            throw ScenarioError(file + ":" + std::to_string(n) + ": wrong number of words for '" +
                                c.words[0] + "'");
        if (std::string why = check_words(c.words, command->args); !why.empty())
            throw ScenarioError(file + ":" + std::to_string(n) + ": " + why);
        s.commands.push_back(std::move(c));
    }
    return s;
}

Scenario load_scenario(const std::string& file) {
    // A scenario is a page of lines; /dev/zero or a fifo given by mistake must not hang the run.
    constexpr std::size_t kMaxBytes = 16 << 20;
    std::string text;
    try {
        if (!read_regular_file(file, kMaxBytes, text)) throw std::runtime_error("no such file");
    } catch (const std::runtime_error& e) {
        throw ScenarioError(file + ":0: cannot read the scenario file: " + e.what());
    }
    return parse_scenario(file, text);
}

void run_scenario(const Scenario& scenario, FrameDriver& driver, const ScenarioSettings& settings) {
    // The Runner lives only for this call, so the references it keeps stay valid throughout.
    Runner(scenario, driver, settings).run();
}

}  // namespace mk
