/*
 * Makes the vanity's two behaviours available by name, with the fields and messages they expose.
 * For the script it also gathers the objects, sprites, sounds and particles it needs. Those names
 * are built from the script's own faces and the cosmetics table, so a new face or cosmetic
 * lengthens the lists by itself, and gaps in the table are collected as problem texts, not thrown.
 */
#include "vanity/register.h"

#include "game/color_words.h"
#include "game/cosmetics.h"
#include "vanity/Vanity_Script.h"
#include "vanity/Vanity_Tool.h"

namespace mk {

void register_vanity(BehaviourRegistry& r) {
    using S = Vanity_Script;
    r.add<S>("Vanity_Script", [](TypeBuilder<S>& t) {
        t.field("faces", &S::faces)
            .message("next_face", &S::next_face)
            .message("back_face", &S::back_face)
            .message("home", &S::home)
            .message("camera_btn", &S::camera_btn)
            .message("show_picture", &S::show_picture)
            .message("close_picture", &S::close_picture)
            .needs([](const S& s, Needs& n) {
                for (const std::string& f : s.faces) {
                    // A face "Mia" asks for the objects Mia, Mia_Eyes and Mia_Mouth, and below for
                    // one object per cosmetic zone, such as Mia_Cheeks.
                    n.objects.insert(n.objects.end(), {f, f + "_Eyes", f + "_Mouth"});
                    for (const char* part : {"Eyes", "Eyes_Closed", "Mouth", "Mouth_Smile"})
                        n.sprites.push_back(S::face_sprite(f, part));
                    for (const Cosmetic& c : cosmetics())
                        if (c.vanity_zone) n.objects.push_back(f + "_" + c.vanity_zone);
                }
                for (const Cosmetic& c : cosmetics()) {
                    const std::string row = std::string("cosmetic '") + c.name + "': ";
                    // The lines below build strings from these pointers, which must not be null,
                    // so an incomplete row is reported and skipped.
                    if (!c.vanity_tool || !c.vanity_zone || !c.first_color) {
                        n.problems.push_back(row + "no vanity tool, zone or first colour");
                        continue;
                    }
                    if (!find_color_word(c.first_color))
                        n.problems.push_back(row + "its first colour '" + c.first_color +
                                             "' is no colour word");
                    n.objects.push_back(c.vanity_tool);
                    // Vanity_Tool::start() looks up this tip by the tool's name to give it the
                    // chosen colour.
                    n.objects.push_back(std::string(c.vanity_tool) + "_Tip");
                }
                n.objects.insert(n.objects.end(),
                                 {"Sponge", "Indication1", "Mirror_Glass", "Flash", "Pictures_Note"});
                // With kStrip at 6 this runs to 7: Thumb1 to Thumb6, then View, the same four
                // objects for each.
                for (int i = 1; i <= S::kStrip + 1; ++i) {
                    std::string p = i <= S::kStrip ? "Thumb" + std::to_string(i) : "View";
                    n.objects.insert(n.objects.end(), {p, p + "_Head", p + "_Eyes", p + "_Mouth"});
                }
                n.sounds.insert(n.sounds.end(),
                                {"Chime_Sound", "Pick_Sound", "Put_Sound", "Swish_Sound", "Shutter_Sound"});
                n.particles.push_back("Zone_Sparkles");
            });
    });
    using T = Vanity_Tool;
    r.add<T>("Vanity_Tool", [](TypeBuilder<T>& t) {
        t.field("cosmetic", &T::cosmetic).field("radius", &T::radius).field("amount", &T::amount);
    });
}

}  // namespace mk
