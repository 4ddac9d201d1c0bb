/*
 * Runs the blush-on scene as a chain of coroutines that animate a step and then hand over to the
 * player by attaching a drag component or enabling a tap button. A drop reaches its handler
 * through the drag rules; the handler starts the tilt or move and launches the routine that
 * carries the recipe on. A tap starts a routine by its registered message name. The steps share
 * the scene's objects, above all the bowl, which goes from the table to the oven, back, and on to
 * the kit. They also share color_select, which names the sprites and the material of the later
 * steps, so a colour must be chosen before anything is poured from a bottle.
 */
#include "making/blushon/Blushon_Making_Script.h"

#include "making/conventions.h"

namespace mk {

namespace {
using S = Blushon_Making_Script;
// Shared by the rotating hints 2, 4, 6 and 7.
const Vec3 kHintTilt{35, 0, -18.36f};
}  // namespace

void Blushon_Making_Script::start() { start_routine("opening", opening()); }

void Blushon_Making_Script::update() {
    // The counter works on this script's own fields; a is also the count that stir_count_for gives
    // Hint_Nudge, and only for the spoon. Table 0 is the one used.
    run_stir_counter(*this, {lastPos, obj, threshold, helper, a}, stir_tables<S>()[0], color_select,
                     [this] { start_routine("spoon_wait", spoon_wait()); });
}

// --- ingredients and oven ----------------------------------------------------------------

Routine Blushon_Making_Script::opening() {
    co_await wait(0.3);
    SceneObject& bowl = find("Bowl");
    co_await arrival(*this, bowl, {-0.9f, -1.08f});
    co_await pop(bowl);
    co_await wait(0.1);

    SceneObject& wax = find("Wax");
    play(*this, "Add_Ingredients");
    play(*this, "Entry_Sound");
    move(wax, {1.42f, 2.28f}, 0.3).ease(Ease::Linear);
    attach_drag<Blushon_Making_Drag>(wax);  // the wax can be picked up while it still pops
    co_await wait(0.3);
    co_await pop(wax);
    // A quick child may already hold the wax, or have dropped it: then the hint (hidden by that
    // press) would loop over the bowl for the rest of the scene.
    bool picked = engine().input().pressed() == &wax || !wax.has<Blushon_Making_Drag>();
    if (!picked) show_hint_move(*this, 1, {-0.57f, -1.23f}, 0.8);
}

// Called from on_release after the drag component and collider are removed, so the wax cannot be
// picked up again while it pours. The handler has to return at once, so the waiting is left to a
// routine; the other drop handlers work the same way.
void Blushon_Making_Script::_wax_drag(SceneObject& wax) {
    tilt_to_pour(wax, {0.42f, 1.69f}, {0, 0, 95.878f});
    start_routine("wax_wait", wax_wait());
}

Routine Blushon_Making_Script::wax_wait() {
    co_await pour(*this, find("Wax"),
                  {.settle = 0.3, .back_to = {0, 0, 0}, .away = {6.19f, 1.69f}, .away_ease = Ease::Linear});
    co_await bring_in<Blushon_Making_Drag>(*this, find("Glycerine"), {2.09f, 0.15f}, Ease::Linear);
}

void Blushon_Making_Script::_glycerine_drag(SceneObject& glycerine) {
    tilt_to_pour(glycerine, {0.12f, 1.52f}, {0, 0, 103.224f});
    start_routine("glycerine_wait", glycerine_wait());
}

Routine Blushon_Making_Script::glycerine_wait() {
    co_await pour(*this, find("Glycerine"),
                  {.settle = 0.3, .back_to = {1, 1, 1}, .away = {5.54f, 1.52f}, .away_ease = Ease::Linear});
    // move() only starts the motion, and the wait of the same 0.3 s holds the routine until the
    // bowl has arrived. This pairing recurs throughout, so a changed duration needs its wait
    // changed too.
    move(find("Bowl"), {-0.17f, 3.15f}, 0.3);
    co_await wait(0.3);
    play(*this, "Entry_Sound");
    move(find("Oven"), {-0.11f, -0.21f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    show_hint_rotate(*this, 2, kHintTilt, 0.5);
    // Enabled last, when the oven is in place.
    find("Oven_Door").tap_button().enabled = true;
}

Routine Blushon_Making_Script::oven_door_btn() {
    // The number is that of the hint shown by glycerine_wait; each tap step repeats the number of
    // the hint that led to it, and the two must change together.
    co_await tapped(*this, "Oven_Door", 2);
    co_await wait(0.1);
    SceneObject& door = find("Oven_Door");
    play(*this, "Oven_Open_Sound");
    rotate(door, {120.1f, 0, 0}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // The draw order changes only while the door is open: here after it has swung down, and in
    // oven_door_btn2 before it swings up again.
    door.sprite_renderer().order = 4;
    show_hint_move(*this, 3, {0.04f, -0.73f}, 0.5);
    // bowl_turn is still 0, so this drag follows the oven row of the rules.
    attach_drag<Blushon_Making_Drag>(find("Bowl"));
}

void Blushon_Making_Script::_bowl_drag(SceneObject& bowl) {
    move(bowl, {-0.16f, -0.07f}, 0.3).ease(Ease::Linear);
    scale(bowl, {0.5f, 0.5f}, 0.3).ease(Ease::Linear);
    start_routine("bowl_wait", bowl_wait());
}

Routine Blushon_Making_Script::bowl_wait() {
    // Matches the 0.3 s move and shrink begun in _bowl_drag, so the bowl is at rest before it
    // becomes the oven's child.
    co_await wait(0.3);
    find("Bowl").set_parent(&find("Oven"));  // bakes inside, moving with the oven
    show_hint_rotate(*this, 4, kHintTilt, 0.5);
    // The door serves three steps, so its message is named each time; the string must match one
    // registered in register.cpp.
    enable_button(*this, "Oven_Door", "oven_door_btn2");
}

Routine Blushon_Making_Script::oven_door_btn2() {
    co_await tapped(*this, "Oven_Door", 4);
    co_await wait(0.1);
    SceneObject& door = find("Oven_Door");
    play(*this, "Oven_Close_Sound");
    door.sprite_renderer().order = 14;
    rotate(door, {0, 0, 0}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // The bowl goes down 0.95 with its parent, from y -0.21 to -1.16; oven_btn brings both back
    // after the bake.
    move(find("Oven"), {-0.11f, -1.16f}, 0.3);
    co_await wait(0.3);
    show_hint_move(*this, 5, {2.33f, -0.88f}, 0.3);
    find("Oven_Button").tap_button().enabled = true;
}

Routine Blushon_Making_Script::oven_btn() {
    co_await tapped(*this, "Oven_Button", 5);
    SceneObject& knob = find("Oven_Button");
    rotate(knob, {0, 0, 160.561f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    SceneObject& bar = find("Bar1");
    move(bar, {0, 2.98f}, 0.2);
    co_await wait(0.2);

    // The bake: the knob runs back while the bar fills and the wax melts.
    play(*this, "Oven_Sound");
    SceneObject& light = find("Oven_Light");
    light.sprite_renderer().sprite = engine().load_sprite("Green_Light");
    rotate(knob, {0, 0, 0}, 4).ease(Ease::Linear);
    move_local_x(find("DepthMask"), 4.35f, 4).ease(Ease::Linear);
    // The fades last 3.5 s and so end half a second before the 4 s wait, the knob and the bar.
    fade(find("Wax_in_Bowl"), 0, 3.5);
    fade(find("Glycerine_in_Bowl"), 0, 3.5);
    fade(find("Melt_Wax"), 1, 3.5);
    co_await wait(4);

    stop(*this, "Oven_Sound");
    play(*this, "End_Sound");
    light.sprite_renderer().sprite = engine().load_sprite("Red_Light");
    move(bar, {0, 5.98f}, 0.3).ease(Ease::Linear);
    co_await wait(0.5);
    success_flourish(*this);
    co_await wait(0.2);
    move(find("Oven"), {-0.11f, -0.21f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    show_hint_rotate(*this, 6, kHintTilt, 0.3);
    enable_button(*this, "Oven_Door", "oven_door_btn3");
}

Routine Blushon_Making_Script::oven_door_btn3() {
    co_await tapped(*this, "Oven_Door", 6);
    co_await wait(0.1);
    SceneObject& door = find("Oven_Door");
    SceneObject& bowl = find("Bowl");
    play(*this, "Oven_Open_Sound");
    rotate(door, {120.1f, 0, 0}, 0.3).ease(Ease::Linear);
    // Without this the bowl would still be the oven's child and would be carried off with it when
    // the oven leaves to x 6.25 below.
    bowl.detach();
    co_await wait(0.3);
    move(bowl, {-0.17f, 3.15f}, 0.3).ease(Ease::Linear);
    scale(bowl, {1, 1}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    rotate(door, {0.1f, 0, 0}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    move(find("Oven"), {6.25f, -0.21f}, 0.3);
    co_await wait(0.3);
    move(bowl, {-0.9f, -1.08f}, 0.3);
    co_await wait(0.3);
    co_await bring_in<Blushon_Making_Drag>(*this, find("Olive_Oil"), {2.05f, 0.23f});
}

void Blushon_Making_Script::_olive_oil_drag(SceneObject& olive_oil) {
    tilt_to_pour(olive_oil, {0.87f, 2.22f}, {0, 0, 121.74f});
    start_routine("olive_oil_wait", olive_oil_wait());
}

Routine Blushon_Making_Script::olive_oil_wait() {
    co_await pour(*this, find("Olive_Oil"), {.settle = 0.2, .back_to = {0, 0, 0}, .away = {5.75f, 2.22f}});
    co_await bring_in<Blushon_Making_Drag>(*this, find("Coconut_Oil"), {2.15f, -0.44f});
}

void Blushon_Making_Script::_coconut_oil_drag(SceneObject& coconut_oil) {
    tilt_to_pour(coconut_oil, {0.9f, 1.81f}, {0, 0, 123.462f});
    start_routine("coconut_oil_wait", coconut_oil_wait());
}

Routine Blushon_Making_Script::coconut_oil_wait() {
    co_await pour(*this, find("Coconut_Oil"), {.settle = 0.2, .back_to = {0, 0, 0}, .away = {5.99f, 1.81f}});
    play(*this, "Entry_Sound");
    play(*this, "Flavor_Sound");
    // No drag is attached here: the next step is a colour button's tap, which runs choose_color.
    // The table leaves again through the bottle row's on_hit effect.
    move(find("Table"), {0.01f, 2.33f}, 0.3);
}

// --- colour, stirring and kit ------------------------------------------------------------

Routine Blushon_Making_Script::choose_color(const char* bottle, const char* word) {
    co_await wait(0.1);
    // Tested after the wait because a bottle may land during that 0.1 s. Otherwise a late tap
    // would bring in another bottle and change color_select under the steps that still build names
    // from it. Until a bottle is poured, the player may change her mind freely.
    if (color_poured_) co_return;
    choose_bottle<Blushon_Making_Drag>(*this, kBottles, bottle, {2.22f, -0.49f}, {4.87f, -0.49f});
    color_select = word;
}

void Blushon_Making_Script::_color_drag(SceneObject& other) {
    // Set before any routine starts, so a choose_color still in its wait finds it on waking.
    color_poured_ = true;
    tilt_to_pour(other, {0.85f, 2.07f}, {0, 0, 115.552f});
    // With color_select "Pink" the path is "Blushon/Blushon_Color_in_Bowl/Pink_Color".
    find("Color_in_Bowl").sprite_renderer().sprite =
        engine().load_sprite("Blushon/Blushon_Color_in_Bowl/" + color_select + "_Color");
    start_routine("color_wait", color_wait(other));
}

// Relies on the order of the bottle's children: 1 is the colour inside, 3 holds the stream. The
// reference is kept across the waits, so the bottle must outlive the pour.
Routine Blushon_Making_Script::color_wait(SceneObject& other) {
    co_await wait(0.3);
    // The colour inside the bottle goes as the bowl's colour grows.
    const StreamPour pouring{
        .stream = &other.child(3).particle_system(),
        .sound = "Bottle_Sound",
        .layers = {{.layer = &other.child(1), .to = {0, 0}}, {.layer = &find("Color_in_Bowl"), .to = {1, 1}}},
        .seconds = 3,
        .away = Vec2{4.84f, -0.55f}};
    co_await pour_stream(*this, other, pouring);
    move(find("Bowl"), {-0.03f, -1.08f}, 0.3);
    co_await wait(0.3);

    play(*this, "Entry_Sound");
    // The bake left the mask at 4.35; the stirring milestones use the same mask and count up from
    // 0, so it is put back at once, before the bar returns.
    move_local_x(find("DepthMask"), 0, 0);
    SceneObject& spoon = find("Spoon");
    move(spoon, {0.8f, -0.21f}, 0.3);
    stirring_starts(*this);
    move(find("Bar1"), {0, 3.85f}, 0.3);
    attach_drag<Blushon_Making_Drag>(spoon);
    play(*this, "Mix_Sound");
    find("Mixture").sprite_renderer().sprite = engine().load_sprite(
        "Blushon/Blushon_Mixture/" + color_select + "_Mixture/" + color_select + "_Mixture1");
    // Set last, when the spoon, the bar and the first mixture sprite are ready, since update()
    // passes this flag to the stir counter all along.
    helper = true;
}

Routine Blushon_Making_Script::spoon_wait() {
    co_await wait(0.3);
    move(find("Bar1"), {0, 5.95f}, 0.3).ease(Ease::Linear);
    stirring_ends(*this);
    co_await wait(0.3);
    success_flourish(*this);
    move(find("Spoon"), {0.4f, 7.14f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    move(find("Bowl"), {-0.03f, 2.65f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    play(*this, "Entry_Sound");
    move(find("Kit"), {-0.11f, -1.73f}, 0.3);
    co_await wait(0.3);
    show_hint_rotate(*this, 7, kHintTilt, 0.3);
    find("Close").tap_button().enabled = true;
}

Routine Blushon_Making_Script::kit_close_btn() {
    co_await tapped(*this, "Close", 7);
    SceneObject& lid = find("Close");
    // The lid does not turn: the closed sprite goes off and the open one comes on with no wait
    // between, so the kit is never seen without either.
    lid.sprite_renderer().enabled = false;
    find("Open").sprite_renderer().enabled = true;
    co_await wait(0.3);
    show_hint_move(*this, 8, {0.02f, -2.1f}, 0.5);
    // Must come before the drag is attached. With 0 the bowl would match the oven row, and a drop
    // would run _bowl_drag and shrink it again.
    bowl_turn = 1;
    attach_drag<Blushon_Making_Drag>(find("Bowl"));
    find("Kit_Mixture").sprite_renderer().sprite =
        engine().load_sprite("Blushon/Blushon_Final/" + color_select + "_Final");
    // The pour's particles take the chosen colour.
    set_material(*this, "Bowl_Particle", "Blushon/Blushon_Material/" + color_select + "_Material");
}

void Blushon_Making_Script::_bowl_drag2(SceneObject& bowl) {
    tilt_to_pour(bowl, {1.83f, 1.64f}, {0, 0, 56.19f});
    start_routine("bowl_wait2", bowl_wait2());
}

Routine Blushon_Making_Script::bowl_wait2() {
    co_await wait(0.3);
    SceneObject& bowl = find("Bowl");
    // The kit's mixture grows as the bowl's shrinks. No seconds are given, so the pour takes
    // StreamPour's default length.
    const StreamPour pouring{
        .stream = &find("Bowl_Particle").particle_system(),
        .sound = "Bowl_Sound",
        .layers = {{.layer = &find("Kit_Mixture"), .to = {1, 1}}, {.layer = &find("Mixture"), .to = {0, 0}}},
        .away = Vec2{5.87f, 1.64f}};
    co_await pour_stream(*this, bowl, pouring);
    move(find("Kit"), {-0.07f, 0.34f}, 0.3);
    co_await finish(*this, "blushon", color_select);
}

// The three exits pass the same "blushon" key as finish().
Routine Blushon_Making_Script::next() { return route_next(*this, "blushon"); }
Routine Blushon_Making_Script::home() { return route_home(*this, "blushon"); }
Routine Blushon_Making_Script::try_on() { return route_try_on(*this, "blushon"); }

}  // namespace mk
