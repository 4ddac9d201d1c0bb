// The monkey soak: long random pointer input in every scene of the game, a second finger and points
// that are not finite included, then it steers back to the hub and makes the blush-on, which must still
// complete. Build it with the sanitizers to make every slip loud (tools/scripts/soak.sh does).
//
//   mk_soak [--seconds S] [--rounds N] [--events N] [--seed N] [--data-dir DIR]
//
// A round is one fresh install: it walks the scenes in order, sends --events pointer events in each
// (the monkey may wander off; the walk then steers on from wherever it is) and ends with the recipe.
// Rounds run until --rounds or --seconds (wall clock) is reached. Exit 0 when every round made the
// blush-on, 1 with the round's seed and the event that failed otherwise. MK_SOAK_TRACE=1 prints the
// trace on stderr, MK_SOAK_DUMP=FILE dumps the scene where a round fails.
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/dump.h"
#include "app/runner/scenario.h"
#include "app/runner/session.h"
#include "platform/random.h"
#include "shell/GameManager.h"

namespace mk {
namespace {

namespace fs = std::filesystem;

struct SoakOptions {
    double seconds = 60;
    long rounds = -1;
    int events = 3000;  // per scene
    std::uint64_t seed = 1;
    fs::path data_dir;
};

// The walk through the game, in the order a child meets it.
const char* const kStages[] = {"Title", "Splash", "MainMenu", "Selection", "Market_Scene", "Blushon_Making"};

int stage_of(const std::string& scene) {
    for (int i = 0; i < static_cast<int>(std::size(kStages)); ++i)
        if (scene == kStages[i]) return i;
    return -1;
}

// The parental gate under the monkey's taps, which a child must not get through: its trace lines
// are counted while the monkey plays (not while the walk steers).
struct GateCounts {
    long shown = 0, tries = 0, passed = 0, links = 0;
    Ticks open_ticks = 0;  // game time the monkey tapped at an open gate
    bool counting = false;

    void traced(const std::string& line) {
        if (!counting || line.find("\"ev\":\"gate\"") == std::string::npos) return;
        if (line.find("\"shown\"") != std::string::npos) ++shown;
        if (line.find("\"failed\"") != std::string::npos) ++tries;
        if (line.find("\"passed\"") != std::string::npos) ++tries, ++passed;
    }
};

struct SoakFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Round {
  public:
    Round(Engine& engine, std::uint64_t seed, int events, GateCounts& gate)
        : e_(engine), d_(engine, 60), rng_(seed), events_per_scene_(events), gate_(gate) {}

    long events_sent() const { return sent_; }
    const std::set<std::string>& scenes() const { return scenes_; }

    void run() {
        for (const char* stage : kStages) {
            if (!steer_to(stage)) continue;  // the monkey went past it already
            where_ = stage;
            std::size_t links = e_.browser().opened().size();
            gate_.counting = true;
            for (int i = 0; i < events_per_scene_; ++i) monkey();
            release_all();
            gate_.counting = false;
            gate_.links += static_cast<long>(e_.browser().opened().size() - links);
        }
        where_ = "the recipe";
        // Through the hub, whatever the monkey chose last.
        if (stage_of(e_.scene_name()) > stage_of("Selection") || stage_of(e_.scene_name()) < 0) {
            e_.load_scene("Selection");
            frame();
        }
        steer_to("Selection");
        steer_to("Market_Scene");
        shop();
        play("until scene Blushon_Making 10");
        play(blushon_plan());
        play("expect key eyeshade 1");
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        // What the scene held when it went wrong, for whoever replays the round.
        if (const char* dump = std::getenv("MK_SOAK_DUMP")) write_dump(e_, dump);
        throw SoakFailure(std::string("in ") + where_ + ", scene '" + e_.scene_name() + "', after " +
                          std::to_string(sent_) + " events: " + what);
    }

    void frame() {
        if (gate_.counting && e_.gate().open()) gate_.open_ticks += d_.step();
        try {
            d_.frame();
        } catch (const SceneLoadError& e) {
            // A scene the game does not have yet (a cosmetic made later) is no fault of this round.
            if (std::string(e.what()).find("no scene named") == std::string::npos) fail(e.what());
            e_.load_scene("Selection");
        } catch (const ContentError& e) {
            fail(e.what());
        }
        scenes_.insert(e_.scene_name());
    }

    void play(const std::string& steps) {
        try {
            run_scenario(parse_scenario("soak:" + e_.scene_name(), steps), d_, {});
        } catch (const ScenarioError& e) {
            fail(e.what());
        } catch (const SceneLoadError& e) {
            if (std::string(e.what()).find("no scene named") == std::string::npos) fail(e.what());
            e_.load_scene("Selection");
            frame();
        }
        scenes_.insert(e_.scene_name());
    }

    // Leaves false when the walk is already past `target`.
    bool steer_to(const std::string& target) {
        std::string path;
        for (int hop = 0; hop < 20; ++hop) {
            const std::string scene = e_.scene_name();
            path += " " + scene;
            // The walk makes the blush-on; a market or making scene of another cosmetic is left.
            const auto& chosen = GameManager::Instance().object_name;
            bool astray = stage_of(scene) > stage_of("Selection") && (!chosen || *chosen != "blushon");
            if (scene == target && !astray) return true;
            if (scene == "Loading") {
                for (Ticks end = e_.now() + to_ticks(15); e_.scene_name() == "Loading" && e_.now() < end;)
                    frame();
                if (e_.scene_name() == "Loading")
                    fail("the loading scene did not end (route '" +
                         GameManager::Instance().scene_name.value_or("none") + "')");
                continue;
            }
            int here = stage_of(scene), there = stage_of(target);
            if (astray) here = -1;
            if (here > there && there <= stage_of("Selection")) return false;
            if (here < 0 || here > there) {
                e_.load_scene("Selection");  // back to the hub, as the game's own way out does
                frame();
                continue;
            }
            if (scene == "Title")
                play("until scene Splash 10");
            else if (scene == "Splash")
                play(std::string(e_.store().get("accept") == 1 ? "" : "tap-message Accept\n") +
                     "until scene MainMenu 10");
            else if (scene == "MainMenu") {
                play("wait 2");
                close_popups();
                if (e_.scene_name() != scene) continue;  // something the monkey started took it away
                tap_on("play_btn", 5);
            } else if (scene == "Selection") {
                close_popups();
                page_to_first_card();
                if (e_.scene_name() != scene) continue;
                play("until stopped Blushon 5");
                tap_on("blushon", 3);
            } else if (scene == "Market_Scene") {
                shop();
                play("until scene Blushon_Making 10");
            }
        }
        fail("cannot steer to '" + target + "' (went" + path + ")");
    }

    // Taps the button and lets the scene go on for up to `seconds`. A timed prompt can slide in over
    // the button at any moment: then the tap leaves the scene as it was, and the walk closes the
    // prompt and comes back here.
    void tap_on(const std::string& message, double seconds) {
        const std::string scene = e_.scene_name();
        play("tap-message " + message);
        for (Ticks end = e_.now() + to_ticks(seconds); e_.scene_name() == scene && e_.now() < end;) frame();
    }

    // A popup the monkey opened (settings, a prompt) would take the steering's taps. What it started
    // opening shows within a second.
    void close_popups() {
        play("wait 1");
        // A parental gate the monkey opened takes every press: closed by its close button.
        if (e_.gate().open()) {
            Vec2 close = ParentalGate::kClose.centre();
            play("tap-at " + Trace::num(close.x) + " " + Trace::num(close.y));
        }
        // The prompts stand in front of the settings popup: they go first. A prompt that came due
        // behind another popup slides in a moment after it closes, so an empty look is taken twice.
        bool looked_again = false;
        for (int pass = 0; pass < 5; ++pass) {
            std::string steps;
            for (const char* message : {"later", "no", "cross_btn"})
                for (const auto& o : e_.objects())
                    if (o->active() && o->button && o->button->enabled && o->button->message == message &&
                        std::abs(o->position().y) < Camera::kHalfHeight &&
                        std::abs(o->position().x) < Camera::kHalfWidth)
                        steps += std::string("tap-message ") + message + "\nwait 1\n";
            if (steps.empty()) {
                if (looked_again) return;
                looked_again = true;
                play("wait 1.5");
                continue;
            }
            looked_again = false;
            play(steps);
        }
    }

    // The monkey may have paged the hub along; page back, as a child would, until the first card shows.
    void page_to_first_card() {
        for (int i = 0; i < 4; ++i) {
            SceneObject* card = nullptr;
            for (const auto& o : e_.objects())
                if (o->active() && o->button && o->button->message == "blushon") card = o.get();
            if (!card || std::abs(card->position().x) <= 2.8f) return;
            play("tap-message back\nwait 0.6");
        }
    }

    // Every card twice: one with two items gives one a tap; an emptied one only sounds. Then on.
    void shop() {
        play("wait 1.5");
        int cards = 0;
        for (const auto& o : e_.objects())
            if (o->active() && o->button && o->button->enabled && o->button->message == "blushon_btn")
                ++cards;
        std::string steps;
        for (int twice = 0; twice < 2; ++twice)
            for (int k = 1; k <= cards; ++k) steps += "tap-message blushon_btn " + std::to_string(k) + "\n";
        if (e_.scene_name() == "Market_Scene") play(steps + "wait 1.5");
        if (e_.scene_name() == "Market_Scene") play("tap Next");
    }

    std::string blushon_plan() {
        std::ifstream in(std::string(MK_SOURCE_CONTENT) + "/autoplay/Blushon_Making.scenario");
        std::stringstream text;
        text << in.rdbuf();
        static const char* const colors[] = {"Yellow", "Pink", "Red", "Blue", "Green", "Purple"};
        std::string color = colors[rng_.range(0, 6)], lower = color;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string steps = text.str();
        for (auto [from, to] : {std::pair<std::string, std::string>{"{Color}", color}, {"{color}", lower}})
            for (std::size_t at; (at = steps.find(from)) != std::string::npos;)
                steps.replace(at, from.size(), to);
        return steps;
    }

    // --- the monkey

    Vec2 anywhere() {
        switch (rng_.range(0, 20)) {
            case 0: {  // not finite
                const float odd[] = {std::numeric_limits<float>::quiet_NaN(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity(), 3e38f};
                return {odd[rng_.range(0, 4)], rng_.range(0, 2) ? odd[rng_.range(0, 4)] : 0.0f};
            }
            case 1:  // far off screen
                return {rng_.range(-1e6f, 1e6f), rng_.range(-1e6f, 1e6f)};
            default:
                return {rng_.range(-3.0f, 3.0f), rng_.range(-5.2f, 5.2f)};
        }
    }

    // Half the taps go where something can be pressed, so the monkey gets somewhere; on an open
    // parental gate that is its keys.
    Vec2 target() {
        if (rng_.range(0, 2)) return anywhere();
        if (e_.gate().open()) {
            Vec2 c = ParentalGate::key_box(rng_.range(0, ParentalGate::kKeys)).centre();
            return {c.x + rng_.range(-0.3f, 0.3f), c.y + rng_.range(-0.3f, 0.3f)};
        }
        std::vector<SceneObject*> pressable;
        for (const auto& o : e_.objects())
            if (o->active() && o->collider && o->collider->enabled) pressable.push_back(o.get());
        if (pressable.empty()) return anywhere();
        SceneObject& o =
            *pressable[static_cast<std::size_t>(rng_.range(0, static_cast<int>(pressable.size())))];
        Vec3 c = o.world_matrix().apply({o.collider->center.x, o.collider->center.y, 0});
        return {c.x + rng_.range(-0.2f, 0.2f), c.y + rng_.range(-0.2f, 0.2f)};
    }

    void send(Input::Type type, Vec2 p, int finger = 0) {
        Input& in = e_.input();
        if (type == Input::Type::Press)
            in.press(p, finger);
        else if (type == Input::Type::Move)
            in.move(p, finger);
        else
            in.release(p, finger);
        if (finger)
            second_down_ = type != Input::Type::Release;
        else
            down_ = type != Input::Type::Release;
        ++sent_;
    }

    void monkey() {
        int pick = rng_.range(0, 100);
        if (pick < 35) {  // a tap
            Vec2 p = target();
            send(Input::Type::Press, p);
            frame();
            send(Input::Type::Release, p);
            frame();
        } else if (pick < 55) {  // a drag, sometimes with a second finger on the way
            Vec2 p = target(), q = anywhere();
            send(Input::Type::Press, p);
            frame();
            int steps = rng_.range(1, 30);
            for (int i = 1; i <= steps; ++i) {
                float t = static_cast<float>(i) / static_cast<float>(steps);
                send(Input::Type::Move, {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
                if (rng_.range(0, 10) == 0)
                    send(second_down_ ? Input::Type::Release : Input::Type::Press, target(), 1);
                frame();
            }
            send(Input::Type::Release, q);
            frame();
        } else if (pick < 65) {  // the second finger alone
            send(second_down_ ? Input::Type::Release : Input::Type::Press, target(), 1);
            frame();
        } else if (pick < 75) {  // raw events, several in one frame
            for (int i = rng_.range(1, 5); i > 0; --i)
                send(static_cast<Input::Type>(rng_.range(0, 3)), anywhere(), rng_.range(0, 4) == 0 ? 1 : 0);
            frame();
        } else if (pick < 90) {  // let the game run a little
            for (int i = rng_.range(1, 40); i > 0; --i) frame();
        } else {  // a long wait: prompts, adverts and routines come due
            for (int i = rng_.range(60, 400); i > 0; --i) frame();
        }
    }

    void release_all() {
        if (down_) send(Input::Type::Release, e_.input().position());
        if (second_down_) send(Input::Type::Release, {0, 0}, 1);
        frame();
    }

    Engine& e_;
    HeadlessDriver d_;
    Random rng_;
    int events_per_scene_;
    long sent_ = 0;
    bool down_ = false, second_down_ = false;
    GateCounts& gate_;
    std::string where_ = "the start";
    std::set<std::string> scenes_;
};

SoakOptions parse(int argc, char** argv) {
    SoakOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) throw std::runtime_error(a + " needs a value");
        std::string v = argv[++i];
        if (a == "--seconds")
            o.seconds = std::stod(v);
        else if (a == "--rounds")
            o.rounds = std::stol(v);
        else if (a == "--events")
            o.events = std::stoi(v);
        else if (a == "--seed")
            o.seed = std::stoull(v);
        else if (a == "--data-dir")
            o.data_dir = v;
        else
            throw std::runtime_error("unknown option '" + a + "'");
    }
    if (!(o.seconds > 0) || o.events < 0) throw std::runtime_error("--seconds and --events must be positive");
    return o;
}

int soak(const SoakOptions& o) {
    fs::path base = o.data_dir.empty() ? fs::temp_directory_path() / ("mk_soak-" + std::to_string(::getpid()))
                                       : o.data_dir;
    auto started = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    long rounds = 0, events = 0;
    GateCounts gate;
    double game_seconds = 0;
    std::set<std::string> scenes;
    for (; o.rounds < 0 ? elapsed() < o.seconds : rounds < o.rounds; ++rounds) {
        std::uint64_t seed = o.seed + static_cast<std::uint64_t>(rounds);
        fs::path dir = base / ("round-" + std::to_string(rounds));
        fs::remove_all(dir);
        // A fresh install is a fresh process: the game state starts over.
        GameManager& g = GameManager::Instance();
        g.object_name.reset();
        g.scene_name.reset();
        g.sound = g.voiceover = 0;
        Options options;
        options.headless = true;
        options.seed = seed;
        Session session(options, dir, content_roots(options));
        session.engine().set_error_sink({});  // survivable warnings are the game's business, not noise here
        session.engine().trace().set_sink(
            [&gate, print = std::getenv("MK_SOAK_TRACE") != nullptr](const std::string& line) {
                gate.traced(line);
                if (print) std::cerr << line << "\n";
            });
        Round round(session.engine(), seed, o.events, gate);
        try {
            session.start();
            round.run();
        } catch (const std::exception& e) {
            std::cerr << "mk_soak: round " << rounds << " (--seed " << seed << " --rounds 1 --events "
                      << o.events << ") failed " << e.what() << "\n";
            return 1;
        }
        events += round.events_sent();
        game_seconds += session.engine().time();
        scenes.insert(round.scenes().begin(), round.scenes().end());
        fs::remove_all(dir);
    }
    fs::remove_all(base);
    std::string visited;
    for (const auto& s : scenes) visited += (visited.empty() ? "" : " ") + s;
    std::cout << "mk_soak: " << events << " pointer events in " << rounds << " rounds ("
              << static_cast<long>(game_seconds) << " s of game time, " << static_cast<long>(elapsed())
              << " s wall), scenes " << visited << "; the blush-on was made in every round\n"
              << "mk_soak: the parental gate: shown " << gate.shown << " times, " << gate.tries
              << " tries by random taps over " << Trace::num(to_seconds(gate.open_ticks) / 60)
              << " min with it open, " << gate.passed << " passed, " << gate.links << " links opened\n";
    return 0;
}

}  // namespace
}  // namespace mk

int main(int argc, char** argv) {
    try {
        return mk::soak(mk::parse(argc, argv));
    } catch (const std::exception& e) {
        std::cerr << "mk_soak: " << e.what() << "\n";
        return 64;
    }
}
