/*
 * Plays the eye-shadow recipe as a chain of coroutines joined by the player's drags and stirring.
 * opening brings in the bowl and the powder; dropping the powder leads to powder_wait, a bottle to
 * color_wait, the finished spoon stir to spoon_wait, dropping the bowl to bowl_wait, and the
 * finished stick stir to stick_wait, which ends in finish. The later steps build their sprite and
 * material paths from the shared color_select. The powder, spoon, bowl and stick get their drag
 * only after arriving, which keeps the player from acting too early.
 */
#include "making/eyeshade/EyeShade_Making_Script.h"

#include "making/conventions.h"

namespace mk {

namespace {
using S = EyeShade_Making_Script;
}  // namespace

void EyeShade_Making_Script::start() { start_routine("opening", opening()); }

// Each counter has its own flag: color_wait raises helper as its last step, and bowl_wait does the
// same with helper2.
void EyeShade_Making_Script::update() {
    // The spoon's counter first, then the stick's; they are never on together.
    run_stir_counter(*this, {lastPos, obj, threshold, helper, a}, stir_tables<S>()[0], color_select,
                     [this] { start_routine("spoon_wait", spoon_wait()); });
    run_stir_counter(*this, {lastPos2, obj2, threshold2, helper2, a2}, stir_tables<S>()[1], color_select,
                     [this] { start_routine("stick_wait", stick_wait()); });
}

// Tools are matched by address, not by name; an object that is neither tool gives null, so callers
// must check.
const int* EyeShade_Making_Script::stir_count_for(const SceneObject& tool) const {
    if (&tool == obj) return &a;
    if (&tool == obj2) return &a2;
    return nullptr;
}

// --- powder ------------------------------------------------------------------------------

Routine EyeShade_Making_Script::opening() {
    co_await wait(0.5);
    SceneObject& bowl = find("Bowl");
    co_await arrival(*this, bowl, {-0.98f, -1.11f}, Ease::Linear);
    co_await pop(bowl);
    // Lets the bowl's pop finish, since pop returns with 0.1 s of shrinking left.
    co_await wait(0.1);

    SceneObject& powder = find("Powder");
    co_await arrival(*this, powder, {2.06f, 0}, Ease::Linear);
    play(*this, "Add_Ingredients");
    co_await pop(powder);
    show_hint_move(*this, 1, {-0.96f, -1.27f}, 0.5);
    attach_drag<EyeShade_Making_Drag>(powder);
}

void EyeShade_Making_Script::_powder_drag(SceneObject& powder) {
    tilt_to_pour(powder, {0.87f, 2.09f}, {0, 0, 110.415f});
    start_routine("powder_wait", powder_wait());
}

Routine EyeShade_Making_Script::powder_wait() {
    co_await pour(*this, find("Powder"),
                  {.settle = 0.2, .back_to = {0, 0, 0}, .away = {5.05f, 2.09f}, .away_ease = Ease::Linear});
    // Reached 3.5 s after the drop: tilt 0.3, pour 2.5, settle 0.2, upright 0.2, leaving 0.3.
    play(*this, "Entry_Sound");
    play(*this, "Flavor_Sound");
    move(find("Table_Bar"), {0, 2.96f}, 0.3).ease(Ease::Linear);
}

// --- colour ------------------------------------------------------------------------------

Routine EyeShade_Making_Script::choose_color(const char* bottle, const char* word) {
    // color_poured_ is read after this wait, so a drop that happens during these 0.2 s is still
    // noticed.
    co_await wait(0.2);
    // A tap just before a bottle went into the bowl must not pull that bottle back out.
    if (color_poured_) co_return;
    // Orange comes on without a sound.
    choose_bottle<EyeShade_Making_Drag>(*this, kBottles, bottle, {2.07f, -0.48f}, {4.91f, -0.48f},
                                        std::string_view(word) != "Orange");
    // Not reached once a bottle is poured, so the later steps build their paths from one
    // unchanging colour.
    color_select = word;
}

void EyeShade_Making_Script::_color_drag_work(SceneObject& other) {
    // Set in the drop itself rather than in color_wait, so a tap still waiting in choose_color
    // finds it and gives up.
    color_poured_ = true;
    tilt_to_pour(other, {0.63f, 2.33f}, {0, 0, 107.296f});
    start_routine("color_wait", color_wait(other));
}

Routine EyeShade_Making_Script::color_wait(SceneObject& other) {
    const std::string& c = color_select;
    SceneObject& color = find("Color_in_Bowl");
    color.sprite_renderer().sprite = engine().load_sprite("EyeShade/EyeShade_Color_in_Bowl/" + c + "_Color");
    co_await wait(0.3);

    // The bottle's child 0 shrinks to nothing while the bowl's layer grows. No away is given, so
    // the bottle is sent out below, in the same 0.3 s as the mixture sprites are set.
    const StreamPour pouring{
        .stream = &other.child(3).particle_system(),
        .sound = "Bottle_Sound",
        .layers = {{.layer = &other.child(0), .to = {0, 0}}, {.layer = &color, .to = {1, 1}}}};
    co_await pour_stream(*this, other, pouring);

    move(other, {4.78f, 2.33f}, 0.3).ease(Ease::Linear);
    const std::string mixture = "EyeShade/EyeShade_Mixture/" + c + "_Mixture/" + c;
    find("Mixture1").sprite_renderer().sprite = engine().load_sprite(mixture + "_Mixture1");
    find("Mixture2").sprite_renderer().sprite = engine().load_sprite(mixture + "_Mixture2");
    co_await wait(0.3);

    move(find("Bowl"), {0, -1.11f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    play(*this, "Entry_Sound");
    SceneObject& spoon = find("Spoon");
    move(spoon, {0.65f, -0.02f}, 0.3).ease(Ease::Linear);
    stirring_starts(*this);
    move(find("Bar1"), {0, 3.92f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    play(*this, "Mix_Sound");
    attach_drag<EyeShade_Making_Drag>(spoon);
    // Raised last, once the spoon has arrived and can be dragged; update hands this flag to the
    // spoon's counter.
    helper = true;
}

// --- the spoon, the jar, the stick -------------------------------------------------------

Routine EyeShade_Making_Script::spoon_wait() {
    co_await wait(0.3);

    stirring_ends(*this);
    move(find("Bar1"), {0, 6.03f}, 0.3).ease(Ease::Linear);
    co_await wait(0.2);  // the spoon leaves while the bar is still moving

    move(find("Spoon"), {0.29f, 6.72f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    success_flourish(*this);
    SceneObject& bowl = find("Bowl");
    move(bowl, {0, 2.55f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    play(*this, "Entry_Sound");
    move(find("Jar"), {0, -1.42f}, 0.3).ease(Ease::Linear);
    const std::string& c = color_select;
    // Set before the bowl can be dragged, because bowl_wait grows this layer to full size without
    // choosing its sprite.
    find("Color_in_Jar").sprite_renderer().sprite =
        engine().load_sprite("EyeShade/EyeShade_in_Jar/" + c + "_in_Jar");
    find("Final_Mixture").sprite_renderer().sprite =
        engine().load_sprite("EyeShade/Final_Mixture/" + c + "_Final");
    co_await wait(0.3);

    show_hint_move(*this, 2, {0.08f, -1.86f}, 0.5);
    attach_drag<EyeShade_Making_Drag>(bowl);
}

void EyeShade_Making_Script::_bowl_drag(SceneObject& bowl) {
    tilt_to_pour(bowl, {1.5f, 2.34f}, {0, 0, 66.499f});
    start_routine("bowl_wait", bowl_wait());
}

Routine EyeShade_Making_Script::bowl_wait() {
    set_material(*this, "Bowl_Particle", "EyeShade/EyeShade_Material/" + color_select + "_Material");
    // Covers the tilt from _bowl_drag, which pour_stream doesn't wait for.
    co_await wait(0.3);

    // These two layers keep the default ease.
    SceneObject& bowl = find("Bowl");
    const StreamPour pouring{.stream = &find("Bowl_Particle").particle_system(),
                             .sound = "Bowl_Sound",
                             .layers = {{.layer = &find("Mixture2"), .to = {0, 0}, .ease = std::nullopt},
                                        {.layer = &find("Color_in_Jar"), .to = {1, 1}, .ease = std::nullopt}},
                             .away = Vec2{6.08f, 2.34f},
                             .away_ease = Ease::Linear};
    // Returns after 3.2 s with the bowl gone: 2.5 pouring, 0.2 before the flourish, 0.2 turning
    // upright, 0.3 leaving.
    co_await pour_stream(*this, bowl, pouring);

    play(*this, "Entry_Sound");
    SceneObject& stick = find("Stick");
    move(stick, {0.74f, 0.02f}, 0.3).ease(Ease::Linear);
    find("Bar2").set_local_scale({0, 1, 0});  // the spoon left the bar full: empty it for the stick
    co_await wait(0.3);

    move(find("Bar1"), {0, 3.87f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    stirring_starts(*this);
    attach_drag<EyeShade_Making_Drag>(stick);
    helper2 = true;
}

Routine EyeShade_Making_Script::stick_wait() {
    co_await wait(0.3);

    move(find("Bar1"), {0, 5.76f}, 0.3).ease(Ease::Linear);
    stirring_ends(*this);
    move(find("Stick"), {0.74f, 6.9f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    success_flourish(*this);
    move(find("Jar"), {0.12f, 0.39f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    co_await finish(*this, "eyeshade", color_select);
}

// The name must match the one given to finish, and one that find_cosmetic doesn't know would
// throw. A string literal lasts for the whole program, so the pointer stays valid through the wait
// in leave.
Routine EyeShade_Making_Script::next() { return route_next(*this, "eyeshade"); }
Routine EyeShade_Making_Script::home() { return route_home(*this, "eyeshade"); }
Routine EyeShade_Making_Script::try_on() { return route_try_on(*this, "eyeshade"); }

}  // namespace mk
