/*
 * Runs the nail-polish recipe as a chain in which each step makes the next one possible. A drop
 * handler tilts the dropped object and starts a routine; that routine pours, clears the item away
 * and brings on the next thing to drag. Stirring is the exception: update() feeds the stir
 * counter, whose callback starts spoon_wait. The colour word in color_select ties the steps
 * together, since the sprite and material paths are built from it.
 */
#include "making/nailpolish/NailPolish_Making_Script.h"

#include "making/conventions.h"

namespace mk {

namespace {
using S = NailPolish_Making_Script;
const Vec2 kJarAway{4.74f, -0.2f};

// "Pink_Color_Jar" holds "Pink".
std::string jar_color(const SceneObject& jar) {
    // "SkyBlue_Color_Jar" has the suffix at index 7, which gives "SkyBlue". A name without the
    // suffix would come back whole, because find then returns npos.
    const std::string& name = jar.name();
    return name.substr(0, name.find("_Color_Jar"));
}
}  // namespace

void NailPolish_Making_Script::start() { start_routine("opening", opening()); }

void NailPolish_Making_Script::update() {
    // Index 0 is the table's only entry, the one for the "Spoon". The callback carries the recipe
    // on from stirring to the bottle.
    run_stir_counter(*this, {lastPos, obj, threshold, helper, a}, stir_tables<S>()[0], color_select,
                     [this] { start_routine("spoon_wait", spoon_wait()); });
}

// --- the opening and the colour -----------------------------------------------------------

Routine NailPolish_Making_Script::opening() {
    co_await wait(0.5);
    SceneObject& bowl = find("Bowl");
    co_await arrival(*this, bowl, {-1.01f, -1.22f}, Ease::Linear);
    co_await pop(bowl);
    co_await wait(0.1);
    play(*this, "Entry_Sound");
    play(*this, "Flavor_Sound");
    move(find("Color_Table"), {0, 3.32f}, 0.3).ease(Ease::Linear);
}

Routine NailPolish_Making_Script::choose_color(const char* jar, const char* word) {
    // The test below has to follow this wait: a jar dropped during these 0.3 s sets color_poured_,
    // and an earlier test would not see it.
    co_await wait(0.3);
    // A tap while the table is leaving comes too late: the poured jar decides.
    if (color_poured_) co_return;
    choose_bottle<NailPolish_Making_Drag>(*this, kJars, jar, {1.97f, -0.2f}, kJarAway);
    color_select = word;
}

void NailPolish_Making_Script::_color_drag(SceneObject& other) {
    // From here on choose_color returns before it touches color_select, so the word taken from the
    // poured jar holds through to finish().
    color_poured_ = true;
    // A jar picked up just before another colour was tapped is still the one poured, and the
    // jar that tap brought on leaves again, so no second jar can follow it into the bowl.
    color_select = jar_color(other);
    // Of the other five jars, only one that carries the drag component is sent off. It loses the
    // drag and the collider before it moves, so it cannot be picked up on its way out.
    for (const char* name : kJars) {
        SceneObject& jar = find(name);
        if (&jar == &other) continue;
        if (NailPolish_Making_Drag* drag = jar.get<NailPolish_Making_Drag>()) {
            jar.remove(*drag);
            jar.remove_collider();
            move(jar, kJarAway, 0.3).ease(Ease::Linear);
        }
    }
    tilt_to_pour(other, {0.9f, 1.77f}, {0, 0, 106.327f});
    // The routine keeps a reference to the jar, not a copy, across its waits, so the jar object
    // has to outlive color_wait.
    start_routine("color_wait", color_wait(other));
}

// --- colour, alcohol and base into the bowl -----------------------------------------------

Routine NailPolish_Making_Script::color_wait(SceneObject& other) {
    SceneObject& color = find("Color_in_Bowl");
    // "Pink" loads "NailPolish/NailPolish_Color_in_Bowl/Pink_Color". The sprite is set before the
    // pour so that the layer grows in the right colour.
    color.sprite_renderer().sprite =
        engine().load_sprite("NailPolish/NailPolish_Color_in_Bowl/" + color_select + "_Color");
    co_await wait(0.3);

    // The colour inside the jar shrinks to nothing as the bowl's grows, both with the default ease.
    const StreamPour pouring{.stream = &other.child(3).particle_system(),
                             .sound = "Bottle_Sound",
                             .layers = {{.layer = &other.child(1), .to = {0, 0}, .ease = std::nullopt},
                                        {.layer = &color, .to = {1, 1}, .ease = std::nullopt}},
                             .away = Vec2{4.76f, 1.77f},
                             .away_ease = Ease::Linear};
    co_await pour_stream(*this, other, pouring);

    // The alcohol comes on only after the jar's pour has been awaited, which keeps the ingredients
    // in order; alcohol_wait does the same for the base.
    co_await bring_in<NailPolish_Making_Drag>(*this, find("Alcohol"), {2.05f, -0.46f}, Ease::Linear);
}

void NailPolish_Making_Script::_alcohol_drag(SceneObject& alcohol) {
    tilt_to_pour(alcohol, {0.96f, 1.8f}, {0, 0, 114.245f});
    start_routine("alcohol_wait", alcohol_wait());
}

Routine NailPolish_Making_Script::alcohol_wait() {
    // The item is found by name here, and its stream, sound and layer follow the shared naming, so
    // no StreamPour is spelled out as it is for the jar.
    co_await pour(*this, find("Alcohol"),
                  {.settle = 0.2, .back_to = {0, 0, 0}, .away = {4.81f, 1.8f}, .away_ease = Ease::Linear});
    co_await bring_in<NailPolish_Making_Drag>(*this, find("Base"), {2.01f, -0.11f}, Ease::Linear);
}

void NailPolish_Making_Script::_base_drag(SceneObject& base) {
    tilt_to_pour(base, {1.03f, 2.16f}, {0, 0, 120.734f});
    start_routine("base_wait", base_wait());
}

Routine NailPolish_Making_Script::base_wait() {
    co_await pour(*this, find("Base"),
                  {.settle = 0.2, .back_to = {0, 0, 0}, .away = {4.83f, 2.16f}, .away_ease = Ease::Linear});

    // Centres the bowl for stirring: x goes from -1.01 to 0 and y stays at -1.22. move() only
    // starts the slide, and the equal wait after it lets the slide finish before the spoon enters.
    move(find("Bowl"), {0, -1.22f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    SceneObject& spoon = find("Spoon");
    play(*this, "Entry_Sound");
    move(spoon, {0.43f, -0.18f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    // Paired with stirring_ends() in spoon_wait; a path that leaves the stirring has to call both.
    stirring_starts(*this);
    move(find("Bar1"), {0, 3.87f}, 0.3).ease(Ease::Linear);
    // First stage of the chosen colour, for example ".../Blue_Mixture/Blue_Mixture1". The stir
    // table later moves on to _Mixture2, _Mixture3 and _Mixture4 at counts 120, 140 and 160.
    find("Mixture1").sprite_renderer().sprite = engine().load_sprite(
        "NailPolish/NailPolish_Mixture/" + color_select + "_Mixture/" + color_select + "_Mixture1");
    co_await wait(0.3);

    play(*this, "Mix_Sound");
    attach_drag<NailPolish_Making_Drag>(spoon);
    // Set last, once the spoon is in place and can be dragged; update() passes this flag to the
    // stir counter.
    helper = true;
}

// --- stirred: into the bottle -------------------------------------------------------------

Routine NailPolish_Making_Script::spoon_wait() {
    co_await wait(0.3);

    move(find("Bar1"), {0, 5.73f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    stirring_ends(*this);
    move(find("Spoon"), {0.389f, 6.93f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    SceneObject& bowl = find("Bowl");
    success_flourish(*this);
    // The bowl rises and shrinks to 0.8 to make room for the bottle, which slides in underneath at
    // y -0.75.
    move(bowl, {0, 3.39f}, 0.3).ease(Ease::Linear);
    scale(bowl, {0.8f, 0.8f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    play(*this, "Entry_Sound");
    move(find("NailPolish"), {-0.05f, -0.75f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    // This is the hint that the bowl's drop rule hides on press and shows again after a miss, so
    // the number 1 must match there.
    show_hint_move(*this, 1, {-0.08f, 0.68f}, 0.5);
    attach_drag<NailPolish_Making_Drag>(bowl);
}

void NailPolish_Making_Script::_bowl_drag(SceneObject& bowl) {
    tilt_to_pour(bowl, {0.62f, 3.06f}, {0, 0, 66.499f});
    // Shrinks the bowl further, from the 0.8 set in spoon_wait to 0.6, while it tilts.
    scale(bowl, {0.6f, 0.6f}, 0.3).ease(Ease::Linear);
    start_routine("bowl_wait", bowl_wait());
}

Routine NailPolish_Making_Script::bowl_wait() {
    // The polish that rises in the bottle is the chosen colour too, so the finished bottle shows it.
    find("Polish_in_Bottle").sprite_renderer().sprite =
        engine().load_sprite("NailPolish/NailPolish_Final/" + color_select + "_Final");
    // The stream takes its colour from a material, not a sprite, and gets it before pour_stream
    // starts the flow.
    set_material(*this, "Bowl_Particle", "NailPolish/NailPolish_Material/" + color_select + "_Material");
    co_await wait(0.3);

    SceneObject& bowl = find("Bowl");
    // Mixture1 shrinks to nothing in the bowl while Polish_in_Bottle grows to full size, so the
    // polish seems to pass from one to the other.
    const StreamPour pouring{.stream = &find("Bowl_Particle").particle_system(),
                             .sound = "Bowl_Sound",
                             .layers = {{.layer = &find("Mixture1"), .to = {0, 0}},
                                        {.layer = &find("Polish_in_Bottle"), .to = {1, 1}}},
                             .away = Vec2{4.9f, 3.06f},
                             .away_ease = Ease::Linear};
    co_await pour_stream(*this, bowl, pouring);

    play(*this, "Entry_Sound");
    move(find("NailPolish"), {0.13f, 1.04f}, 0.3).ease(Ease::Linear);
    co_await wait(0.3);

    co_await finish(*this, "nailpolish", color_select);
}

// The last cosmetic: both lead to the hub and store nothing.
Routine NailPolish_Making_Script::next() { return route_next(*this, "nailpolish"); }
Routine NailPolish_Making_Script::home() { return route_home(*this, "nailpolish"); }
Routine NailPolish_Making_Script::try_on() { return route_try_on(*this, "nailpolish"); }

}  // namespace mk
