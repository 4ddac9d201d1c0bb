#include "app/runner/autoplay.h"

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "app/runner/scenario.h"
#include "game/cosmetics.h"
#include "platform/random.h"
#include "registry/registry.h"

namespace mk {

namespace {

// Every colour word a recipe may offer; each scene offers those it has a "<Colour>_Bottle" or,
// in the nail polish, a "<Colour>_Color_Jar" for.
const char* const kColors[] = {"Yellow", "Pink", "Red", "Blue", "Green", "Purple", "Orange", "SkyBlue"};

class Autoplayer {
  public:
    Autoplayer(FrameDriver& d, const Options& o) : d_(d), e_(d.engine()), rng_(o.seed * 7919 + 17) {
        if (o.max_time) settings_.max_time = *o.max_time;
        if (o.screenshot_dir) settings_.screenshot_dir = *o.screenshot_dir;
    }

    void run() {
        for (int scenes = 0; scenes < 200; ++scenes) {
            const std::string scene = e_.scene_name();
            if (scene == "Selection" && !to_make() && made_up_) return;
            if (scene == "Title")
                play("until scene Splash 10");
            else if (scene == "Splash")
                play(std::string(e_.store().get("accept") == 1 ? "" : "tap-message Accept\n") +
                     "until scene MainMenu 10");
            else if (scene == "MainMenu")
                play("wait 2\ntap-message play_btn\nuntil scene Selection 5");
            else if (scene == "Selection" && !to_make())
                play("wait 1\ntap Mirror\nuntil scene Vanity 3");  // every one made: now put them on
            else if (scene == "Selection")
                hub();
            else if (scene == "Loading")
                leave_loading();
            else if (scene == "Market_Scene")
                market();
            else if (scene == "Celebration")
                play("until scene Selection 15");
            else if (scene == "Vanity") {
                made_up_ = true;
                making(scene);  // its plan puts on every one and goes home
            } else
                making(scene);
        }
        fail("autoplay", "went round too many scenes without finishing");
    }

  private:
    [[noreturn]] void fail(const std::string& where, const std::string& what) {
        throw ScenarioError("autoplay:" + where + ": " + what);
    }

    void play(const std::string& steps, const std::string& name = "") {
        run_scenario(parse_scenario("autoplay:" + (name.empty() ? e_.scene_name() : name), steps), d_,
                     settings_);
    }

    // The next cosmetic to make, or null when all are made: along each chain of nexts from a
    // cosmetic that is always open, the one whose successor is still locked, or its last; a chain
    // whose last this run has made is done.
    const Cosmetic* to_make() const {
        for (const Cosmetic& start : cosmetics()) {
            if (start.unlock_key) continue;
            const Cosmetic* c = &start;
            for (const Cosmetic* after;
                 (after = next_cosmetic(*c)) && e_.store().get(after->unlock_key) == 1;)
                c = after;
            if (!made_.count(c->name)) return c;
        }
        return nullptr;
    }

    SceneObject* tappable_sending(const std::string& message, int k = 1) const {
        for (const auto& o : e_.objects())
            if (o->active() && o->button && o->button->enabled && o->button->message == message && --k == 0)
                return o.get();
        return nullptr;
    }

    void hub() {
        const Cosmetic& c = *to_make();
        SceneObject* button = tappable_sending(c.hub_message);
        if (!button) fail("Selection", std::string("the ") + c.name + " button is not unlocked");
        // Page along, as a child would, until the card is in view.
        for (int i = 0; i < 3 && std::abs(button->position().x) > 2.8f; ++i)
            play("tap-message next\nwait 0.6");
        play(std::string("tap-message ") + c.hub_message + "\nuntil scene Loading 3");
    }

    void leave_loading() {
        for (Ticks end = e_.now() + to_ticks(15); e_.scene_name() == "Loading"; d_.frame())
            if (e_.now() >= end)
                fail("Loading", "the router did not leave the loading scene (is its target scene missing?)");
    }

    void market() {
        const Cosmetic* c = find_cosmetic(game_state_field("object_name").value_or(""));
        if (!c) fail("Market_Scene", "no cosmetic was chosen");
        int cards = 0;
        const std::string collect = market_name(*c, "_btn");
        while (tappable_sending(collect, cards + 1)) ++cards;
        std::string steps = "wait 1.5\n";
        // Every card twice: one with two items gives one a tap; an emptied one only sounds.
        for (int k = 1; k <= cards; ++k)
            for (int twice = 0; twice < 2; ++twice)
                steps += "tap-message " + collect + " " + std::to_string(k) + "\n";
        play(steps + "wait 1.5\ntap Next\nuntil scene Loading 3");
    }

    void making(const std::string& scene) {
        std::ifstream in(std::string(MK_SOURCE_CONTENT) + "/autoplay/" + scene + ".scenario");
        if (!in) fail(scene, "no plan for playing this scene");
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> offered;
        for (const char* c : kColors)
            for (const auto& o : e_.objects())
                if (o->name() == std::string(c) + "_Bottle" || o->name() == std::string(c) + "_Color_Jar") {
                    offered.push_back(c);
                    break;
                }
        if (offered.empty())
            offered.assign(std::begin(kColors), std::end(kColors));  // a plan without colours
        std::string color =
            offered[static_cast<std::size_t>(rng_.range(0, static_cast<int>(offered.size())))];
        std::string lower = color;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        std::string steps = text.str();
        for (auto [from, to] : {std::pair<std::string, std::string>{"{Color}", color}, {"{color}", lower}})
            for (std::size_t at; (at = steps.find(from)) != std::string::npos;)
                steps.replace(at, from.size(), to);
        if (const Cosmetic* made = cosmetic_of_scene(scene)) made_.insert(made->name);
        play(steps, scene);
    }

    FrameDriver& d_;
    Engine& e_;
    Random rng_;  // its own stream: the player's choices leave the game's random numbers alone
    ScenarioSettings settings_;
    std::set<std::string> made_;  // the cosmetics this run has made
    bool made_up_ = false;        // and put on at the vanity
};

}  // namespace

void run_autoplay(FrameDriver& driver, const Options& options) { Autoplayer(driver, options).run(); }

}  // namespace mk
