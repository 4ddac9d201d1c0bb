/*
 * Plays the lipstick recipe as a chain of coroutines. A step brings objects in, arms one input, a
 * drag or a tap button, and ends; the drop handler or button message for that input starts the
 * next step. Drop handlers start the first tweens and leave the rest to a routine. Tweens run on
 * their own, so the wait after them has to cover their length before the next step touches the
 * same object. The chosen colour travels in color_select, which later steps use to build sprite
 * and material paths.
 */
#include "making/lipstick/Lipstick_Making_Script.h"

#include "making/conventions.h"

namespace mk {

namespace {
using S = Lipstick_Making_Script;
const Vec3 kDoorTilt{35, 0, 0};  // hint pointers 3 and 5 rock like a tap on the door
}  // namespace

// Checked before the opening because olive_oil_wait() and the bottles' drop rule both dereference
// second_bg, and by then the player would be two ingredients into the recipe.
void Lipstick_Making_Script::start() {
    // The scene assigns it; without it the colour choice could never open.
    if (!second_bg)
        throw ContentError("scene '" + engine().scene_name() + "': " + std::string(type_name()) +
                           " has no second background (its field second_bg is not set)");
    start_routine("opening", opening());
}

void Lipstick_Making_Script::update() {
    // When the stirring is complete the callback starts spoon_wait(); no other step leads there.
    run_stir_counter(*this, {lastPos, obj, threshold, helper, a}, stir_tables<S>()[0], color_select,
                     [this] { start_routine("spoon_wait", spoon_wait()); });
}

Routine Lipstick_Making_Script::opening() {
    co_await wait(0.5);
    SceneObject& bowl = find("Bowl");
    co_await arrival(*this, bowl, {-1.09f, -1}, Ease::Linear);
    co_await pop(bowl);
    co_await wait(0.1);

    SceneObject& glycerine = find("Glycerine");
    co_await arrival(*this, glycerine, {1.88f, -0.09f}, Ease::Linear);
    play(*this, "Add_Ingredients");
    // Grows to 1.2 in 0.2, then shrinks back in 0.1. The later wait of 0.2 outlasts the shrink, so
    // the drag is attached to an object at rest.
    scale(glycerine, {1.2f, 1.2f}, 0.2).ease(Ease::Linear);
    co_await wait(0.2);
    scale(glycerine, {1, 1}, 0.1);
    show_hint_move(*this, 1, {-0.86f, -1.17f}, 0.5);
    co_await wait(0.2);
    attach_drag<Lipstick_Making_Drag>(glycerine);
}

// Clears the bar and the spoon away before the bowl moves, then brings in the case the bowl is
// poured into. The bowl gets its drag last, when its target is in place.
Routine Lipstick_Making_Script::spoon_wait() {
    co_await wait(0.3);
    move(find("Bar1"), {0, 5.73f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    stirring_ends(*this);
    move(find("Spoon"), {0.389f, 6.93f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    success_flourish(*this);
    SceneObject& bowl = find("Bowl");
    move(bowl, {0, 3.47f}, 0.3).ease(Ease::Linear);
    scale(bowl, {0.8f, 0.8f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    co_await arrival(*this, find("Lipstick"), {0.07f, -0.66f}, Ease::Linear);
    show_hint_move(*this, 2, {0.26f, 0.21f}, 0.5);
    attach_drag<Lipstick_Making_Drag>(bowl);
}

// --- glycerine and olive oil ---------------------------------------------------------------

void Lipstick_Making_Script::_glycerine_drag(SceneObject& glycerine) {
    // The tilt position and the exit in glycerine_wait() share y 2.12, so the bottle leaves
    // straight sideways. The other pours pair their heights the same way; change both together.
    tilt_to_pour(glycerine, {0.45f, 2.12f}, {0, 0, 115.303f});
    start_routine("glycerine_wait", glycerine_wait());
}

Routine Lipstick_Making_Script::glycerine_wait() {
    co_await pour(*this, find("Glycerine"),
                  {.settle = 0.2,
                   .back_to = {0, 0, 0},
                   .away = {4.81f, 2.12f},
                   .away_ease = Ease::Linear,
                   .away_sound = "Entry_Sound"});
    SceneObject& olive_oil = find("Olive_Oil");
    move(olive_oil, {1.89f, -0.04f}, 0.3).ease(Ease::Linear);  // no sound of its own
    co_await wait(0.3);
    co_await pop(olive_oil);
    co_await wait(0.1);
    attach_drag<Lipstick_Making_Drag>(olive_oil);
}

void Lipstick_Making_Script::_olive_oil_drag(SceneObject& olive_oil) {
    tilt_to_pour(olive_oil, {1, 2.8f}, {0, 0, 125.201f});
    start_routine("olive_oil_wait", olive_oil_wait());
}

Routine Lipstick_Making_Script::olive_oil_wait() {
    co_await pour(*this, find("Olive_Oil"),
                  {.settle = 0.2, .back_to = {0, 0, 0}, .away = {4.9f, 2.8f}, .away_ease = Ease::Linear});
    // The colour buttons on the second background lead on.
    play(*this, "Entry_Sound");
    // Only the renderer goes off and the object stays active. The bottles' drop rule turns this
    // sprite on again and hides the second background.
    find("Bg").sprite_renderer().enabled = false;
    second_bg->set_active(true);
}

// --- colour and stirring ---------------------------------------------------------------------

Routine Lipstick_Making_Script::choose_color(const char* bottle, const char* word) {
    // The flag is tested after the wait, not before, so a bottle dropped during that 0.2 is
    // noticed. color_select is then left alone and still names the colour that was poured.
    co_await wait(0.2);
    // A tap just before a bottle went into the bowl must not pull that bottle away mid-pour.
    if (color_poured_) co_return;
    choose_bottle<Lipstick_Making_Drag>(*this, kBottles, bottle, {2.07f, 0.47f}, {4.49f, 0.47f});
    color_select = word;
}

void Lipstick_Making_Script::_color_drag(SceneObject& other) {
    // Set before the tilt starts, so a choose_color() still in its wait finds it when it resumes.
    color_poured_ = true;
    tilt_to_pour(other, {0.75f, 2.47f}, {0, 0, 120.703f});
    start_routine("color_wait", color_wait(other));
}

// Takes the bottle as a parameter because any of the six may have been dropped. The reference is
// used across several waits, so the bottle must outlive the pour.
Routine Lipstick_Making_Script::color_wait(SceneObject& other) {
    const std::string c = color_select;
    SceneObject& color_in_bowl = find("Color_in_Bowl");
    // The sprite has to be in place before the pour grows this layer to (1, 1). With "Red" the
    // path is Lipstick/Lipstick_Color_in_Bowl/Red_Color.
    color_in_bowl.sprite_renderer().sprite =
        engine().load_sprite("Lipstick/Lipstick_Color_in_Bowl/" + c + "_Color");
    co_await wait(0.3);

    // Child 1 of a bottle is its particle stream; child 0 is the cap that the drag rules hide and
    // show.
    const StreamPour pouring{.stream = &other.child(1).particle_system(),
                             .sound = "Bottle_Sound",
                             .layers = {{.layer = &color_in_bowl, .to = {1, 1}}},
                             .away = Vec2{4.56f, 2.47f},
                             .away_ease = Ease::Linear};
    co_await pour_stream(*this, other, pouring);

    move(find("Bowl"), {0, -1.28f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    SceneObject& spoon = find("Spoon");
    co_await arrival(*this, spoon, {0.48f, -0.83f}, Ease::Linear);

    stirring_starts(*this);
    move(find("Bar1"), {0, 4.1f}, 0.3).ease(Ease::Linear);
    find("Mixture1").sprite_renderer().sprite =
        engine().load_sprite("Lipstick/Lipstick_Mixture/" + c + "_Mixture/" + c + "_Mixture1");
    co_await wait(0.3);

    attach_drag<Lipstick_Making_Drag>(spoon);
    // Comes last, when the bar and spoon have arrived and the spoon can be dragged.
    helper = true;
}

// --- the lipstick case ------------------------------------------------------------------------

void Lipstick_Making_Script::_bowl_drag(SceneObject& bowl) {
    tilt_to_pour(bowl, {0.9f, 2.58f}, {0, 0, 66.499f});
    scale(bowl, {0.6f, 0.6f}, 0.3).ease(Ease::Linear);
    start_routine("bowl_wait", bowl_wait());
}

Routine Lipstick_Making_Script::bowl_wait() {
    const std::string c = color_select;
    // Material and sprite are changed while the bowl is still tilting, before the stream shows
    // them.
    set_material(*this, "Bowl_Particle", "Lipstick/Lipstick_Material/" + c + "_Material");
    find("Lipstick_Color").sprite_renderer().sprite =
        engine().load_sprite("Lipstick/Lipstick_Mixture/" + c + "_Mixture/" + c + "_Mixture4");
    co_await wait(0.3);

    SceneObject& bowl = find("Bowl");
    // Mixture1 shrinks to nothing while Lipstick_Color grows to 0.3, so the mixture seems to pass
    // from the bowl into the case.
    const StreamPour pouring{.stream = &find("Bowl_Particle").particle_system(),
                             .sound = "Bowl_Sound",
                             .layers = {{.layer = &find("Mixture1"), .to = {0, 0}},
                                        {.layer = &find("Lipstick_Color"), .to = {0.3f, 0.3f}}},
                             .away = Vec2{5.17f, 2.58f},
                             .away_ease = Ease::Linear};
    co_await pour_stream(*this, bowl, pouring);

    SceneObject& lipstick = find("Lipstick");
    move(lipstick, {0, 3.18f}, 0.3).ease(Ease::Linear);
    scale(lipstick, {0.8f, 0.8f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    co_await arrival(*this, find("Oven"), {-0.06f, -0.21f}, Ease::Linear);

    show_hint_rotate(*this, 3, kDoorTilt, 0.3);
    find("Oven_Door").tap_button().enabled = true;  // its first message, oven_door_btn, is the scene's
}

// --- the oven ---------------------------------------------------------------------------------

Routine Lipstick_Making_Script::oven_door_btn() {
    // The number is the hint that the step before put up, here 3 from bowl_wait(). Keep the two in
    // step when hints are renumbered.
    co_await tapped(*this, "Oven_Door", 3);
    co_await wait(0.1);
    SceneObject& door = find("Oven_Door");
    play(*this, "Oven_Open_Sound");
    rotate_local(door, {120.1f, 0, 0}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    // The case goes in front of the open door.
    for (auto [part, order] : {std::pair{"Lipstick", 5},
                               {"Lipstick_Upper", 7},
                               {"Lipstick_Color", 6},
                               {"Lipstick_Final", 6},
                               {"Oven_Door", 4}})
        find(part).sprite_renderer().order = order;
    show_hint_move(*this, 4, {0.04f, -0.71f}, 0.5);
    attach_drag<Lipstick_Making_Drag>(find("Lipstick"));
}

void Lipstick_Making_Script::_lipstick_drag(SceneObject& lipstick) {
    move(lipstick, {-0.03f, -0.252f}, 0.3).ease(Ease::Linear);
    scale(lipstick, {0.3f, 0.3f}, 0.3).ease(Ease::Linear);
    start_routine("lipstick_wait", lipstick_wait());
}

Routine Lipstick_Making_Script::lipstick_wait() {
    co_await wait(0.3);
    // Done after the 0.3 move and shrink have ended, so the parent does not change under a running
    // tween.
    find("Lipstick").set_parent(&find("Oven"));  // bakes inside, moving with the oven
    show_hint_rotate(*this, 5, kDoorTilt, 0.3);
    // The same door serves three steps, so from the second tap on its message is named here. The
    // name must match one registered in register.cpp.
    enable_button(*this, "Oven_Door", "oven_door_btn2");
}

Routine Lipstick_Making_Script::oven_door_btn2() {
    co_await tapped(*this, "Oven_Door", 5);
    co_await wait(0.1);
    SceneObject& door = find("Oven_Door");
    play(*this, "Oven_Close_Sound");
    // Raised above the case's parts, which have orders 5 to 7, before the door swings shut, so it
    // closes in front of them.
    door.sprite_renderer().order = 14;
    rotate_local(door, {0, 0, 0}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    success_flourish(*this);
    move(find("Oven"), {0, -0.82f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    show_hint_move(*this, 6, {2.33f, -0.55f}, 0.3);
    find("Oven_Button").tap_button().enabled = true;
}

Routine Lipstick_Making_Script::oven_btn() {
    co_await tapped(*this, "Oven_Button", 6);
    SceneObject& knob = find("Oven_Button");
    SceneObject& bar2 = find("Bar2");
    rotate(knob, {0, 0, 160.561f}, 0.3).ease(Ease::Linear);
    bar2.set_local_scale({0, 1, 1});  // the stirring left it full
    co_await wait(0.3);

    SceneObject& bar = find("Bar1");
    SceneObject& lipstick = find("Lipstick_Final");
    move(bar, {0, 2.98f}, 0.2);
    lipstick.sprite_renderer().sprite =
        engine().load_sprite("Lipstick/Lipstick_Final/" + color_select + "_Lipstick");
    co_await wait(0.2);

    // The bake: the bar fills while the lipstick rises out of the case and the poured colour goes.
    success_flourish(*this);
    play(*this, "Oven_Sound");
    SceneObject& light = find("Oven_Light");
    light.sprite_renderer().sprite = engine().load_sprite("Green_Light");
    // The knob takes 4 to turn back but the bake waits 3, so it is still turning while the oven
    // moves up and the door is armed at 3.3.
    rotate(knob, {0, 0, 0}, 4).ease(Ease::Linear);
    scale_x(bar2, 1, 3).ease(Ease::Linear);
    scale_y(lipstick, 1, 3).ease(Ease::Linear);
    fade(find("Lipstick_Color"), 0, 3);
    co_await wait(3);

    // Back to the place where bowl_wait() brought the oven in; the case, being its child, rides
    // along.
    move(find("Oven"), {-0.06f, -0.21f}, 0.3).ease(Ease::Linear);
    light.sprite_renderer().sprite = engine().load_sprite("Red_Light");
    move(bar, {0, 5.98f}, 0.3).ease(Ease::Linear);
    stop(*this, "Oven_Sound");
    play(*this, "End_Sound");
    co_await wait(0.3);

    show_hint_rotate(*this, 7, {35, 0, -18.36f}, 0.3);
    enable_button(*this, "Oven_Door", "oven_door_btn3");
}

Routine Lipstick_Making_Script::oven_door_btn3() {
    co_await tapped(*this, "Oven_Door", 7);
    co_await wait(0.1);
    SceneObject& door = find("Oven_Door");
    SceneObject& lipstick = find("Lipstick");
    play(*this, "Oven_Open_Sound");
    rotate(door, {120.1f, 0, 0}, 0.3).ease(Ease::Linear);
    lipstick.detach();  // out of the oven: its local position is a world position again
    co_await wait(0.3);

    move(lipstick, {0, 2.58f}, 0.3).ease(Ease::Linear);
    scale(lipstick, {0.6f, 0.6f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    rotate(door, {0.1f, 0, 0}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    // The oven leaves once the door is shut. The lipstick was detached earlier, so it stays
    // behind.
    move(find("Oven"), {6.25f, -0.21f}, 0.3);
    co_await wait(0.3);

    move(lipstick, {0.12f, -0.04f}, 0.3).ease(Ease::Linear);
    scale(lipstick, {1, 1}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    co_await finish(*this, "lipstick", color_select);
}

// These three pass the same "lipstick" key that finish() was given; a change to it has to be made
// in all four places.
Routine Lipstick_Making_Script::next() { return route_next(*this, "lipstick"); }
Routine Lipstick_Making_Script::home() { return route_home(*this, "lipstick"); }
Routine Lipstick_Making_Script::try_on() { return route_try_on(*this, "lipstick"); }

}  // namespace mk
