/*
 * Holds the stirring data of the five cosmetics as constants: what each tool does on press and
 * release, and what happens to the layers and the progress bar at each stroke count.
 * stirring_tools and stir_table pick the entry for a cosmetic and return a reference, so callers
 * share one copy. A tool's name and sound appear in both kinds of data and have to agree, because
 * run_stir_counter finds them by name.
 */
#include "making/stirring.h"

#include <stdexcept>

namespace mk {

namespace {
using E = Effect;

// The release sprite "Spoon1" is also the rest sprite of kBlushon, so the spoon ends with the same
// look whether it is let go or taken away by the last milestone.
const std::vector<StirringTool> kBlushonTools = {
    {"Spoon", {-0.41f, 2.12f, -0.46f, 0.37f},
     {E::sprite("Spoon2"), E::play("Spoon_Sound")},
     {E::sprite("Spoon1"), E::home(), E::stop("Spoon_Sound"), E::play("Up_Sound")}},
};
// The stick never changes its sprite, which is why kEyeShadeStick has a null rest sprite.
const std::vector<StirringTool> kEyeShadeTools = {
    {"Spoon", {-0.4f, 1.73f, -0.51f, 0.29f},
     {E::sprite("New_Spoon2"), E::play("Spoon_Sound")},
     {E::play("Up_Sound"), E::sprite("New_Spoon1"), E::stop("Spoon_Sound")}},
    {"Stick", {-0.01f, 1.52f, -0.34f, 0.48f}, {E::play("Stick_Sound")}, {E::play("Up_Sound"), E::stop("Stick_Sound")}},
};
const std::vector<StirringTool> kLipstickTools = {
    {"Spoon", {-0.36f, 1.45f, -0.83f, 0.42f},
     {E::sprite("L_Spoon2"), E::play("Spoon_Sound")},
     {E::sprite("L_Spoon1"), E::play("Up_Sound"), E::stop("Spoon_Sound"), E::home()}},
};
const std::vector<StirringTool> kMascaraTools = {
    {"Spoon", {-0.22f, 1.66f, -0.81f, 0.11f},
     {E::sprite("M_Spoon2"), E::play("Spoon_Sound")},
     {E::sprite("M_Spoon1"), E::stop("Spoon_Sound")}},
};
// No effect here starts Spoon_Sound, yet the table from nine_step names it, so stir_needs still
// lists it and the last milestone still looks it up.
const std::vector<StirringTool> kNailPolishTools = {
    {"Spoon", {-0.651f, 1.654f, -0.599f, 0.344f},
     {E::sprite("N_Spoon2")},
     {E::sprite("N_Spoon1"), E::play("Up_Sound"), E::home()}},
};

// Four ingredient layers fading out while the mixture fades in.
std::vector<LayerFade> cross(std::initializer_list<const char*> layers, float out, const char* mixture, float in) {
    // Takes any number of layers: two layers and a mixture give three fades, with the mixture
    // last.
    std::vector<LayerFade> f;
    for (const char* l : layers) f.push_back({l, out});
    // A null mixture adds no entry, so a row can fade ingredients alone.
    if (mixture) f.push_back({mixture, in});
    return f;
}

// The lambda runs once, so the layer list is written once and reused by the rows. Progress values
// are absolute targets, 0.68 for every 20 strokes: 40 strokes give 1.36 and 120 give 4.08. The two
// alphas of a cross-fade add up to 1.
const StirTable kBlushon = [] {
    auto layers = {"Melt_Wax", "Olive_Oil_in_Bowl", "Coconut_Oil_in_Bowl", "Color_in_Bowl"};
    return StirTable{"Spoon", "Spoon_Sound", "Spoon1", "Mixture", "Blushon/Blushon_Mixture/", "DepthMask", true,
                     {{20, cross(layers, 0.8f, "Mixture", 0.2f), nullptr, 0.68f},
                      {40, cross(layers, 0.6f, "Mixture", 0.4f), "_Mixture2", 1.36f},
                      {60, cross(layers, 0.4f, "Mixture", 0.6f), "_Mixture3", 2.04f},
                      {80, cross(layers, 0.2f, "Mixture", 0.8f), nullptr, 2.72f},
                      {100, cross(layers, 0.0f, "Mixture", 1.0f), "_Mixture4", 3.4f},
                      {120, {}, nullptr, 4.08f}}};
}();

// Two blends follow each other: powder and colour turn into Mixture1 up to 60 strokes, then
// Mixture1 turns into Mixture2 from 80. The row at 80 finishes the first and begins the second, so
// it is written out by hand, as cross gives all its layers one alpha. Eight steps of 0.125 bring
// the bar to 1.
const StirTable kEyeShade = [] {
    auto layers = {"Powder_in_Bowl", "Color_in_Bowl"};
    // Mixture and sprite root can be null because no row here has a sprite suffix.
    return StirTable{"Spoon", "Spoon_Sound", "New_Spoon1", nullptr, nullptr, "Bar2", false,
                     {{20, cross(layers, 0.8f, "Mixture1", 0.4f), nullptr, 0.125f},
                      {40, cross(layers, 0.6f, "Mixture1", 0.8f), nullptr, 0.25f},
                      {60, cross(layers, 0.2f, "Mixture1", 1.0f), nullptr, 0.375f},
                      {80, {{"Powder_in_Bowl", 0}, {"Color_in_Bowl", 0}, {"Mixture1", 0.8f}, {"Mixture2", 0.2f}},
                       nullptr, 0.5f},
                      {100, {{"Mixture1", 0.6f}, {"Mixture2", 0.4f}}, nullptr, 0.625f},
                      {120, {{"Mixture1", 0.4f}, {"Mixture2", 0.6f}}, nullptr, 0.75f},
                      {140, {{"Mixture1", 0.0f}, {"Mixture2", 1.0f}}, nullptr, 0.875f},
                      {160, {}, nullptr, 1.0f}}};
}();

const StirTable kEyeShadeStick = [] {
    // With this form of initialisation, auto gives an initializer_list even for a single name, as
    // cross expects.
    auto layers = {"Color_in_Jar"};
    // Six steps of a rounded sixth: 3 x 0.1667 = 0.5001. The last row says 1.0 instead of 1.0002,
    // so the bar ends exactly there.
    return StirTable{"Stick", "Stick_Sound", nullptr, nullptr, nullptr, "Bar2", false,
                     {{20, cross(layers, 0.8f, "Final_Mixture", 0.2f), nullptr, 0.1667f},
                      {40, cross(layers, 0.6f, "Final_Mixture", 0.4f), nullptr, 0.3334f},
                      {60, cross(layers, 0.4f, "Final_Mixture", 0.6f), nullptr, 0.5001f},
                      {80, cross(layers, 0.2f, "Final_Mixture", 0.8f), nullptr, 0.6668f},
                      {100, cross(layers, 0.0f, "Final_Mixture", 1.0f), nullptr, 0.8335f},
                      {120, {}, nullptr, 1.0f}}};
}();

// Lipstick and nail polish share the shape of their table: five cross-fades, then three new stages.
StirTable nine_step(std::initializer_list<const char*> layers, const char* rest, const char* root) {
    // Nine steps of a rounded ninth, so row five is 0.5555 and the last is set to 1.0. The sprite
    // changes start at 120, after row 100 has brought Mixture1 to full alpha; the fades and the
    // sprite changes act on that same layer.
    return StirTable{"Spoon", "Spoon_Sound", rest, "Mixture1", root, "Bar2", false,
                     {{20, cross(layers, 0.8f, "Mixture1", 0.2f), nullptr, 0.1111f},
                      {40, cross(layers, 0.6f, "Mixture1", 0.4f), nullptr, 0.2222f},
                      {60, cross(layers, 0.4f, "Mixture1", 0.6f), nullptr, 0.3333f},
                      {80, cross(layers, 0.2f, "Mixture1", 0.8f), nullptr, 0.4444f},
                      {100, cross(layers, 0.0f, "Mixture1", 1.0f), nullptr, 0.5555f},
                      {120, {}, "_Mixture2", 0.6666f},
                      {140, {}, "_Mixture3", 0.7777f},
                      {160, {}, "_Mixture4", 0.8888f},
                      {180, {}, nullptr, 1.0f}}};
}

// The root must end in a slash, since the colour word is appended straight to it.
const StirTable kLipstick =
    nine_step({"Glycerine_in_Bowl", "Olive_Oil_in_Bowl", "Color_in_Bowl"}, "L_Spoon1", "Lipstick/Lipstick_Mixture/");
const StirTable kNailPolish = nine_step({"Color_in_Bowl", "Alcohol_in_Bowl", "Base_in_Bowl"}, "N_Spoon1",
                                        "NailPolish/NailPolish_Mixture/");

// Has the stroke counts of the eye shadow's stick, but three ingredient layers, so each cross-fade
// row holds four fades.
const StirTable kMascara = [] {
    auto layers = {"Melt_Mixture", "Water_in_Bowl", "Charcoal_in_Bowl"};
    return StirTable{"Spoon", "Spoon_Sound", "M_Spoon1", nullptr, nullptr, "Bar2", false,
                     {{20, cross(layers, 0.8f, "Mixture1", 0.2f), nullptr, 0.16667f},
                      {40, cross(layers, 0.6f, "Mixture1", 0.4f), nullptr, 0.33334f},
                      {60, cross(layers, 0.4f, "Mixture1", 0.6f), nullptr, 0.50001f},
                      {80, cross(layers, 0.2f, "Mixture1", 0.8f), nullptr, 0.66668f},
                      {100, cross(layers, 0.0f, "Mixture1", 1.0f), nullptr, 0.83335f},
                      {120, {}, nullptr, 1.0f}}};
}();
}  // namespace

const std::vector<StirringTool>& stirring_tools(Cosmetic scene) {
    switch (scene) {
        case Cosmetic::Blushon: return kBlushonTools;
        case Cosmetic::EyeShade: return kEyeShadeTools;
        case Cosmetic::Lipstick: return kLipstickTools;
        case Cosmetic::Mascara: return kMascaraTools;
        case Cosmetic::NailPolish: return kNailPolishTools;
    }
    // Reached only by a value outside the enum. With no default case, a compiler can warn when a
    // new cosmetic is left out.
    throw std::logic_error("unknown cosmetic");
}

const StirTable& stir_table(Cosmetic scene, bool second) {
    switch (scene) {
        case Cosmetic::Blushon: return kBlushon;
        // Only eye shadow looks at `second`; stir_table(Cosmetic::Lipstick, true) still returns
        // kLipstick.
        case Cosmetic::EyeShade: return second ? kEyeShadeStick : kEyeShade;
        case Cosmetic::Lipstick: return kLipstick;
        case Cosmetic::Mascara: return kMascara;
        case Cosmetic::NailPolish: return kNailPolish;
    }
    throw std::logic_error("unknown cosmetic");
}

}  // namespace mk
