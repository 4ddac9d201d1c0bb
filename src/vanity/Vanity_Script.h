#pragma once
// The vanity: the child puts on what she made. A face in the mirror (one of several, changed by
// the arrows beside it, each keeping its own look) and a hand for the nails; a tray of tools,
// one per cosmetic and a sponge. Paint builds up inside each tool's zone only; a zone covered
// to 90% sparkles, chimes and makes the face smile. The look is kept in look.txt.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/behaviour.h"

namespace mk {

class Vanity_Tool;
struct Cosmetic;

class Vanity_Script : public Behaviour {
  public:
    std::vector<std::string> faces;  // the face roots, in the arrows' order

    void start() override;
    void update() override;

    void next_face();
    void back_face();
    Routine home();
    // The camera: a picture of the face into the player's pictures (a PNG where the game is
    // drawn, and the look it shows, for the strip); the strip shows the last six.
    void camera_btn();
    void show_picture(float slot);  // 1 to 6, on the strip
    void close_picture();
    static constexpr int kStrip = 6;

    // From the tools.
    void picked_up(Vanity_Tool& tool);
    void paint(Vanity_Tool& tool, Vec2 from, Vec2 to);
    void put_down(Vanity_Tool& tool);

    int face() const { return face_; }
    // The current face's zone that the tool paints ("Mia_Cheeks"), or null for the sponge.
    SceneObject* zone_of(const Vanity_Tool& tool) const;
    // Every face's zones, face by face.
    const std::vector<SceneObject*>& zones() const { return zones_; }

    // "Vanity/Faces/Mia/Eyes_Closed"
    static std::string face_sprite(const std::string& face, const char* part);
    static constexpr float kDone = 0.9f;

  private:
    struct ZoneState {
        int tenth = 0;  // the last tenth of coverage reported
        bool done = false;
    };
    void show_face(int index);
    void end_smile();
    void report(SceneObject& zone);
    void save();
    void bring_to_hand(Vanity_Tool& tool);
    Routine blink();
    void refresh_strip();
    void show_look(const std::string& prefix, const std::filesystem::path& snapshot);
    void cannot_keep_pictures(const std::string& why);

    const Cosmetic* in_hand_ = nullptr;  // "try it on": the tool to lift on the first frame
    int face_ = 0;
    std::vector<SceneObject*> zones_;
    std::map<const SceneObject*, ZoneState> state_;
    std::filesystem::path look_;
    std::filesystem::path pictures_;            // the folder; empty: none can be kept
    std::vector<std::filesystem::path> strip_;  // the last six pictures' looks, oldest first
    bool pictures_noted_ = false;
    bool dirty_ = false;
    bool save_warned_ = false;
    double smile_until_ = -1;
};

}  // namespace mk
