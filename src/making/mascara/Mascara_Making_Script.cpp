#include "making/mascara/Mascara_Making_Script.h"

#include "making/conventions.h"

namespace mk {

namespace {
using S = Mascara_Making_Script;
using D = Mascara_Making_Drag;
const Vec3 kHintTilt{35, 0, -17.469f};
const Vec3 kDoorOpen{124.23f, 0, 0};
}  // namespace

void Mascara_Making_Script::start() { start_routine("opening", opening()); }

void Mascara_Making_Script::update() {
    run_stir_counter(*this, {lastPos, obj, threshold, helper, a}, stir_tables<S>()[0], {},
                     [this] { start_routine("spoon_wait", spoon_wait()); });
}

// The ingredient pour, with the values of the pour table; the item has been tilted already.
Routine Mascara_Making_Script::pour_item(const MascaraPour& p) {
    co_await wait(0.3);
    SceneObject& item = find(p.item);
    ParticleSystem& stream = find(p.particles).particle_system();
    AudioSource& sound = find(p.sound).audio_source();
    stream.play();
    sound.play();
    for (const char* s : p.shrinks) scale(find(s), {0, 0}, 2.5).ease(Ease::Linear);
    for (const char* l : p.layers) {
        TweenHandle grow = scale(find(l), {1, 1}, 2.5);
        if (p.layer_ease) grow.ease(*p.layer_ease);
    }
    co_await wait(2.5);
    sound.stop();
    stream.stop();
    co_await wait(p.settle);
    success_flourish(*this);
    rotate(item, {0, 0, 0}, 0.2);
    co_await wait(p.after_back);
}

// --- the opening and the three ingredients that melt -------------------------------------

Routine Mascara_Making_Script::opening() {
    co_await wait(0.5);
    SceneObject& bowl = find("Bowl");
    co_await arrival(*this, bowl, {-0.62f, -1.45f}, Ease::Linear);
    co_await pop(bowl);
    co_await wait(0.1);
    SceneObject& coconut_oil = find("Coconut_Oil");
    co_await arrival(*this, coconut_oil, {2.13f, -0.52f}, Ease::Linear);
    co_await pop(coconut_oil);  // draggable only once it shrinks back
    show_hint_move(*this, 1, {-0.26f, -1.63f}, 0.5);
    attach_drag<D>(coconut_oil);
}

void Mascara_Making_Script::_coconut_oil_drag(SceneObject& coconut_oil) {
    tilt_to_pour(coconut_oil, {1.33f, 1.9f}, {0, 0, 113.543f});
    start_routine("coconut_oil_wait", coconut_oil_wait());
}

Routine Mascara_Making_Script::coconut_oil_wait() {
    co_await pour_item(mascara_pours()[kCoconutOilPour]);
    // 1. Out of view.
    move(find("Coconut_Oil"), {5.18f, 1.9f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 2.-3. The butter comes in and pops.
    co_await bring_in<D>(*this, find("Butter"), {2.14f, 0.03f}, Ease::Linear);
}

void Mascara_Making_Script::_butter_drag(SceneObject& butter) {
    tilt_to_pour(butter, {0.46f, 1.69f}, {0, 0, 111.43f});
    start_routine("butter_wait", butter_wait());
}

Routine Mascara_Making_Script::butter_wait() {
    co_await pour_item(mascara_pours()[kButterPour]);
    move(find("Butter"), {5.25f, 1.69f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    co_await bring_in<D>(*this, find("Wax"), {1.99f, -0.22f}, Ease::Linear);
}

void Mascara_Making_Script::_wax_drag(SceneObject& wax) {
    tilt_to_pour(wax, {0.8f, 1.32f}, {0, 0, 108.172f});
    start_routine("wax_wait", wax_wait());
}

Routine Mascara_Making_Script::wax_wait() {
    co_await pour_item(mascara_pours()[kWaxPour]);
    // 1. The empty dish goes.
    move(find("Wax"), {4.93f, 1.32f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 2. The bowl steps aside, up.
    move(find("Bowl"), {0, 2.84f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 3. The oven comes in.
    play(*this, "Entry_Sound");
    move(find("Oven"), {0, -0.21f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 4. Its door waits for a tap (press message oven_door_btn, from the scene).
    show_hint_rotate(*this, 2, kHintTilt, 0.3);
    find("Oven_Door").tap_button().enabled = true;
}

// --- the oven ----------------------------------------------------------------------------

Routine Mascara_Making_Script::oven_door_btn() {
    co_await tapped(*this, "Oven_Door", 2);
    SceneObject& door = find("Oven_Door");
    co_await wait(0.2);
    // 3. The door swings open.
    play(*this, "Oven_Open_Sound");
    rotate_local(door, kDoorOpen, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 4. Behind the bowl now; the bowl may go in (bowl_count is still 0).
    door.sprite_renderer().order = 3;
    show_hint_move(*this, 3, {0.2f, -0.93f}, 0.5);
    attach_drag<D>(find("Bowl"));
}

void Mascara_Making_Script::_bowl_drag(SceneObject& bowl) {
    move(bowl, {0.04f, -0.21f}, 0.3).ease(Ease::Linear);
    scale(bowl, {0.55f, 0.55f}, 0.3).ease(Ease::Linear);
    start_routine("bowl_wait", bowl_wait());
}

Routine Mascara_Making_Script::bowl_wait() {
    co_await wait(0.3);
    success_flourish(*this);
    show_hint_rotate(*this, 4, kHintTilt, 0.3);
    enable_button(*this, "Oven_Door", "oven_door_btn2");
    find("Oven_Door").sprite_renderer().order = 14;  // closes in front of the bowl
}

Routine Mascara_Making_Script::oven_door_btn2() {
    co_await tapped(*this, "Oven_Door", 4);
    SceneObject& door = find("Oven_Door");
    co_await wait(0.2);
    // 3. Closed on the bowl, which from now on moves with the oven.
    play(*this, "Oven_Close_Sound");
    rotate_local(door, {0, 0, 0}, 0.3).ease(Ease::Linear);
    SceneObject& oven = find("Oven");
    find("Bowl").set_parent(&oven);
    co_await wait(0.3);
    // 4. Down onto the counter.
    move(oven, {-0.15f, -0.78f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 5. The knob's turn.
    show_hint_move(*this, 5, {2.32f, -0.53f}, 0.3);
    find("Oven_Button").tap_button().enabled = true;
}

Routine Mascara_Making_Script::oven_btn() {
    co_await tapped(*this, "Oven_Button", 5);
    SceneObject& knob = find("Oven_Button");
    co_await wait(0.2);
    // 3. Switched on: the knob turns, the light goes green, the bar comes down.
    play(*this, "Oven_Sound");
    rotate_local(knob, {0, 0, 179}, 0.5).ease(Ease::Linear);
    SceneObject& light = find("Oven_Light");
    light.sprite_renderer().sprite = engine().load_sprite("Green_Light");
    SceneObject& bar = find("Bar1");
    move(bar, {0, 2.81f}, 0.3).ease(Ease::Linear);
    co_await wait(0.5);
    // 4. The bake: the knob runs back while the bar fills and the three melt into one.
    rotate_local(knob, {0, 0, 0}, 3.5).ease(Ease::Linear);
    scale_x(find("Bar2"), 1, 3.5).ease(Ease::Linear);
    for (const char* layer :
         {"Coconut_Oil_in_Bowl", "Butter_in_Bowl", "Wax1_in_Bowl", "Wax2_in_Bowl", "Wax3_in_Bowl"})
        fade(find(layer), 0, 3.5);
    fade(find("Melt_Mixture"), 1, 3.5);
    co_await wait(3.5);
    // 5. Done.
    move(bar, {0, 5.97f}, 0.3).ease(Ease::Linear);
    light.sprite_renderer().sprite = engine().load_sprite("Red_Light");
    stop(*this, "Oven_Sound");
    play(*this, "End_Sound");
    co_await wait(0.3);
    // 6. The oven rises with the bowl inside.
    success_flourish(*this);
    move(find("Oven"), {0, -0.21f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 7. The door, a third time.
    show_hint_rotate(*this, 6, kHintTilt, 0.3);
    enable_button(*this, "Oven_Door", "oven_door_btn3");
}

Routine Mascara_Making_Script::oven_door_btn3() {
    co_await tapped(*this, "Oven_Door", 6);
    SceneObject& door = find("Oven_Door");
    co_await wait(0.2);
    // 3. Open, and the bowl no longer belongs to the oven.
    play(*this, "Oven_Open_Sound");
    SceneObject& bowl = find("Bowl");
    bowl.detach();
    rotate_local(door, kDoorOpen, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 4. Out and back to its full size.
    move(bowl, {0, 2.84f}, 0.3).ease(Ease::Linear);
    scale(bowl, {1, 1}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 5. Door shut.
    rotate_local(door, {0, 0, 0}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 6. The oven leaves.
    move(find("Oven"), {5.93f, -0.21f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 7. The bowl back on the counter.
    move(bowl, {-0.62f, -1.45f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 8.-9. The water jug.
    co_await bring_in<D>(*this, find("Water_Jug"), {2.18f, -0.15f}, Ease::Linear);
}

// --- water, charcoal, stirring, the tube ---------------------------------------------------

void Mascara_Making_Script::_water_jug_drag(SceneObject& water_jug) {
    tilt_to_pour(water_jug, {0.99f, 2.14f}, {0, 0, 112.934f});
    start_routine("water_jug_wait", water_jug_wait());
}

Routine Mascara_Making_Script::water_jug_wait() {
    co_await pour_item(mascara_pours()[kWaterPour]);
    move(find("Water_Jug"), {5.05f, 2.14f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    co_await bring_in<D>(*this, find("Charcoal_Bottle"), {2.09f, -0.03f}, Ease::Linear);
}

void Mascara_Making_Script::_charcoal_drag(SceneObject& charcoal_bottle) {
    tilt_to_pour(charcoal_bottle, {1.52f, 1.96f}, {0, 0, 111.304f});
    start_routine("charcoal_wait", charcoal_wait());
}

Routine Mascara_Making_Script::charcoal_wait() {
    co_await pour_item(mascara_pours()[kCharcoalPour]);
    // 1. The bottle goes.
    move(find("Charcoal_Bottle"), {5.25f, 1.96f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 2. The bowl to the middle.
    move(find("Bowl"), {0, -1.45f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 3. The spoon comes in.
    play(*this, "Entry_Sound");
    SceneObject& spoon = find("Spoon");
    move(spoon, {0.63f, -0.51f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 4. Stirring starts.
    stirring_starts(*this);
    move(find("Bar1"), {0, 3.66f}, 0.3).ease(Ease::Linear);
    play(*this, "Mix_Sound");
    attach_drag<D>(spoon);
    helper = true;
}

Routine Mascara_Making_Script::spoon_wait() {
    co_await wait(0.2);
    // 2. Stirring is over.
    stirring_ends(*this);
    move(find("Bar1"), {0, 5.51f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 3. The spoon goes.
    move(find("Spoon"), {0.43f, 6.88f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 4. The bowl up, out of the tube's way.
    success_flourish(*this);
    SceneObject& bowl = find("Bowl");
    move(bowl, {0, 3.17f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 5. The tube comes in.
    play(*this, "Entry_Sound");
    move(find("Mascara_Lower"), {-0.57f, -0.63f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 6. The bowl's second drag: over the tube (set before the drag, so its press takes row two).
    bowl_count = 1;
    show_hint_move(*this, 7, {-0.11f, 0.17f}, 0.5);
    attach_drag<D>(bowl);
}

void Mascara_Making_Script::_bowl_drag2(SceneObject& bowl) {
    move(bowl, {0.99f, 3.17f}, 0.3).ease(Ease::Linear);
    rotate(bowl, {0, 0, 66.499f}, 0.3).ease(Ease::Linear);
    scale(bowl, {0.8f, 0.8f}, 0.3).ease(Ease::Linear);
    start_routine("bowl_wait2", bowl_wait2());
}

Routine Mascara_Making_Script::bowl_wait2() {
    co_await wait(0.3);
    // 2. The mascara pours in and shows through the tube's window.
    SceneObject& tube = find("Mascara_Lower");
    tube.child(0).sprite_renderer().order = 18;
    // 3 to 5: the flourish, the bowl upright again, and away. "Mixture1" grows to (1, 1): the
    // bowl is not shown emptying.
    SceneObject& bowl = find("Bowl");
    const StreamPour pouring{.stream = &find("Bowl_Particle").particle_system(),
                             .sound = "Bowl_Sound",
                             .layers = {{.layer = &find("Mixture1"), .to = {1, 1}}},
                             .away = Vec2{5.89f, 3.17f},
                             .away_ease = Ease::Linear};
    co_await pour_stream(*this, bowl, pouring);
    // 6. The finished tube to the middle.
    play(*this, "Entry_Sound");
    move(tube, {-0.5f, 1.35f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);
    // 7.
    co_await finish(*this, "mascara", "Black");  // the one colour it comes in
}

Routine Mascara_Making_Script::next() { return route_next(*this, "mascara"); }
Routine Mascara_Making_Script::home() { return route_home(*this, "mascara"); }
Routine Mascara_Making_Script::try_on() { return route_try_on(*this, "mascara"); }

}  // namespace mk
