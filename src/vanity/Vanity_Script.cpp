/*
 * Runs the make-up mirror: faces with paint zones, the tools that paint them, and the pictures
 * taken of them. start() collects the zones and lays the saved look on them. Strokes then come in
 * through paint(), which changes the zones, marks the look dirty and lets report() celebrate a
 * finished zone. save() writes a dirty look when a tool is put down, the face changes or the
 * player goes home. camera_btn() keeps the current face as a numbered look file beside a PNG, and
 * the strip of thumbnails is rebuilt from those files.
 */
#include "vanity/Vanity_Script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/cosmetics.h"
#include "game/timings.h"
#include "making/conventions.h"
#include "platform/engine.h"
#include "shell/GameManager.h"
#include "vanity/Vanity_Tool.h"
#include "vanity/vanity_look.h"

namespace mk {

namespace {
// The brush lays its paint in dabs this far apart (a share of its radius), so a quick stroke
// paints as much as a slow one.
constexpr float kDabSpacing = 0.35f;
constexpr double kSmileSeconds = 1.5;
}  // namespace

std::string Vanity_Script::face_sprite(const std::string& face, const char* part) {
    return "Vanity/Faces/" + face + "/" + part;
}

void Vanity_Script::start() {
    if (faces.empty()) throw ContentError("Vanity_Script: no faces");
    engine().expect_scene("Loading");  // where Home leads
    // Every face's zones, the faces out of the mirror too: each keeps its own look.
    for (const std::string& f : faces)
        for (const Cosmetic& c : cosmetics()) {
            if (!c.vanity_zone)
                throw ContentError(std::string("cosmetic '") + c.name + "' has no vanity zone");
            SceneObject* z = engine().find_any(f + "_" + c.vanity_zone);
            if (!z || !z->paint)
                throw ContentError("Vanity_Script: no paint layer '" + f + "_" + c.vanity_zone + "'");
            // The order matters: face by face, and within a face in the order of cosmetics().
            // paint() and camera_btn() find a zone at face * count + k.
            zones_.push_back(z);
        }
    look_ = look_file(engine());
    LookRead read = load_look(engine(), look_, zones_);
    // An empty path turns save() into a no-op and leaves pictures_ unset below, so camera_btn()
    // says that it cannot keep pictures.
    if (!read.writable) look_.clear();
    for (SceneObject* z : zones_) {
        float cov = z->paint ? z->paint->grid.coverage() : 0;
        // Starting from the loaded coverage keeps a zone finished on an earlier visit from
        // celebrating again at the first touch. The small addition absorbs float rounding: a
        // product of 2.99995 counts as 3 tenths, not 2.
        state_[z] = {static_cast<int>(std::floor(cov * 10.0f + 1e-4f)), cov >= kDone};
    }
    // The saved index may not fit the list of faces: with three faces, a saved 5 shows the last
    // one, 2.
    show_face(std::clamp(read.face, 0, static_cast<int>(faces.size()) - 1));

    GameManager& g = GameManager::Instance();
    if (g.vanity_tool) in_hand_ = find_cosmetic(*g.vanity_tool);
    g.vanity_tool.reset();
    if (!look_.empty()) pictures_ = look_.parent_path() / "pictures";
    refresh_strip();
    start_routine("blink", blink());
}

void Vanity_Script::update() {
    // On the first frame, once every tool has started and knows whether it can be used.
    if (in_hand_) {
        if (auto* tool = find(in_hand_->vanity_tool).get<Vanity_Tool>()) bring_to_hand(*tool);
        in_hand_ = nullptr;
    }
    if (smile_until_ >= 0 && engine().time() >= smile_until_) end_smile();
}

void Vanity_Script::end_smile() {
    // A negative time means that no smile is showing.
    if (smile_until_ < 0) return;
    smile_until_ = -1;
    const std::string& f = faces[static_cast<std::size_t>(face_)];
    find(f + "_Mouth").sprite_renderer().sprite = engine().load_sprite(face_sprite(f, "Mouth"));
}

void Vanity_Script::show_face(int index) {
    end_smile();  // before the face goes out of the mirror
    for (std::size_t i = 0; i < faces.size(); ++i) {
        SceneObject* root = engine().find_any(faces[i]);
        if (!root) throw ContentError("Vanity_Script: no face '" + faces[i] + "'");
        root->set_active(static_cast<int>(i) == index);
    }
    // Set only after end_smile(), which finds the smiling mouth through the old face_.
    face_ = index;
}

void Vanity_Script::next_face() {
    show_face((face_ + 1) % static_cast<int>(faces.size()));
    play(*this, "Swish_Sound");
    // The face in the mirror is saved with the look, so turning to another is a change even
    // without new paint.
    dirty_ = true;
    save();
}

void Vanity_Script::back_face() {
    // The size is added first so that the remainder is never taken of a negative number: from face
    // 0 of 3 this gives 2.
    show_face((face_ + static_cast<int>(faces.size()) - 1) % static_cast<int>(faces.size()));
    play(*this, "Swish_Sound");
    dirty_ = true;
    save();
}

Routine Vanity_Script::home() {
    co_await wait(kStepTime);
    // Saved before the scene goes, for paint laid since the last put_down().
    save();
    // Has to be set before "Loading" starts, because the router there reads it to choose the
    // scene.
    GameManager::Instance().scene_name = "home";
    engine().load_scene("Loading");
}

// Follows face_, so the same tool paints another zone once the face changes. The result is null
// for a tool without a cosmetic; bring_to_hand() and paint() use it unchecked, so they need a tool
// that has one, the sponge in paint() excepted.
SceneObject* Vanity_Script::zone_of(const Vanity_Tool& tool) const {
    if (!tool.made_of()) return nullptr;
    return &find(faces[static_cast<std::size_t>(face_)] + "_" + tool.made_of()->vanity_zone);
}

void Vanity_Script::bring_to_hand(Vanity_Tool& tool) {
    // In the hand, so to say: lifted off the tray next to where it paints, a hint pointing there.
    tool.home();
    if (!tool.usable()) return;
    SceneObject* zone = zone_of(tool);
    Vec3 z = zone->position();
    // Down and to the right of the zone, but kept within 2.3 of the centre: a zone at (2.0, 1.0)
    // gives (2.3, 0.25).
    Vec2 ready{std::clamp(z.x + 0.55f, -2.3f, 2.3f), z.y - 0.75f};
    move(tool.object(), ready, 0.4).ease(Ease::OutBack);
    SceneObject& hint = find("Indication1");
    hint.set_position({ready.x + 0.2f, ready.y - 0.35f, hint.position().z});
    show_hint_move(*this, 1, {z.x + 0.1f, z.y - 0.2f}, 0.8);
}

void Vanity_Script::picked_up(Vanity_Tool&) {
    hide_hint(*this, 1);
    play(*this, "Pick_Sound");
}

void Vanity_Script::paint(Vanity_Tool& tool, Vec2 from, Vec2 to) {
    std::vector<SceneObject*> targets;
    if (tool.sponge()) {
        // The sponge works on all the zones of the face in the mirror: with five cosmetics, face 1
        // has zones_ 5 to 9.
        for (std::size_t k = 0; k < cosmetics().size(); ++k)
            targets.push_back(zones_[static_cast<std::size_t>(face_) * cosmetics().size() + k]);
    } else {
        targets.push_back(zone_of(tool));
    }
    float dx = to.x - from.x, dy = to.y - from.y;
    float length = std::sqrt(dx * dx + dy * dy);
    // A tool held still lays nothing more; one that jumped off the world paints nothing.
    if (!(length > 0) || !(length < 100.0f)) return;
    // For a radius of 0.2 the dabs lie at most 0.07 apart, so a stroke of 0.25 takes 4.
    int dabs = std::max(1, static_cast<int>(std::ceil(length / (tool.radius * kDabSpacing))));
    // One pass lays `amount` at the stroke's middle: a point there lies under 2 / kDabSpacing dabs,
    // each giving two thirds of its share on average over the brush's width.
    float per_dab = tool.amount * kDabSpacing * 0.75f * (tool.sponge() ? -1.0f : 1.0f);
    // An amount of 1 makes per_dab 0.2625, and about 5.7 dabs at two thirds of that add up to 1.
    // The sponge's share is negative and takes paint off.
    for (SceneObject* zone : targets) {
        PaintLayer& layer = *zone->paint;
        bool changed = false;
        // Counting from 1 puts the last dab on `to` and none on `from`, so strokes joined end to
        // end do not paint the joint twice.
        for (int i = 1; i <= dabs; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(dabs);
            Vec3 local = zone->inverse_transform_point({from.x + dx * t, from.y + dy * t, 0});
            // The |= lays every dab; a short-circuiting || would stop at the first that changed
            // something.
            changed |= layer.grid.stroke({local.x, local.y}, tool.radius, per_dab);
        }
        if (!changed) continue;
        // A layer has one colour, so a stroke recolours the paint already in the zone as well. The
        // layer keeps its own alpha, and the sponge leaves the colour alone.
        if (!tool.sponge()) layer.color = {tool.color().r, tool.color().g, tool.color().b, layer.color.a};
        dirty_ = true;
        report(*zone);
    }
}

// Traces progress only upwards, in tenths: going from 0.29 to 0.37 reports 0.3. The remembered
// tenth also follows wiping down, so paint put back on is reported again.
void Vanity_Script::report(SceneObject& zone) {
    ZoneState& s = state_[&zone];
    float cov = zone.paint->grid.coverage();
    int tenth = static_cast<int>(std::floor(cov * 10.0f + 1e-4f));
    if (tenth > s.tenth)
        engine().trace().event("paint",
                               {{"zone", Trace::str(zone.name())}, {"coverage", Trace::num(tenth / 10.0)}});
    s.tenth = tenth;
    // The flag lets this happen once per filling. It drops only when coverage falls more than 0.4
    // below kDone, so small wipes and touch-ups near the threshold do not set it off again.
    if (cov >= kDone && !s.done) {
        s.done = true;
        engine().trace().event("zone_done", {{"zone", Trace::str(zone.name())}});
        SceneObject& sparkles = find("Zone_Sparkles");
        // The middle of the grid's box, taken from the zone's own coordinates to the world's.
        Vec3 at = zone.world_matrix().apply({zone.paint->grid.origin().x + zone.paint->grid.size().x / 2,
                                             zone.paint->grid.origin().y + zone.paint->grid.size().y / 2, 0});
        sparkles.set_position({at.x, at.y, sparkles.position().z});
        play_particles(*this, "Zone_Sparkles");
        play(*this, "Chime_Sound");
        const std::string& f = faces[static_cast<std::size_t>(face_)];
        find(f + "_Mouth").sprite_renderer().sprite = engine().load_sprite(face_sprite(f, "Mouth_Smile"));
        // Finishing another zone during the smile pushes its end back.
        smile_until_ = engine().time() + kSmileSeconds;
    } else if (cov < kDone - 0.4f) {
        s.done = false;  // wiped off: it may sparkle again when put on again
    }
}

void Vanity_Script::put_down(Vanity_Tool&) {
    play(*this, "Put_Sound");
    // paint() only marks the look dirty; the writing waits until the tool is down.
    save();
}

void Vanity_Script::save() {
    if (!dirty_ || look_.empty()) return;
    try {
        save_look(look_, face_, zones_);
        // Reached only if save_look() did not throw, so a failed look stays dirty for the next
        // save(). A success also allows a new warning should saving fail again.
        dirty_ = false;
        save_warned_ = false;
    } catch (const std::exception& e) {
        // Play on; the look stays on the faces and is tried again with the next change.
        if (!save_warned_) engine().warn(std::string("the look cannot be kept: ") + e.what());
        save_warned_ = true;
    }
}

namespace {
// "picture-0007.look" is 7; anything else 0.
int picture_number(const std::filesystem::path& p) {
    std::string name = p.filename().string();
    // 17 is 8 for "picture-", 4 digits and 5 for ".look". Number 0 doubles as "not a picture", so
    // real pictures start at 1.
    if (name.size() != 17 || name.rfind("picture-", 0) != 0 || p.extension() != ".look") return 0;
    int n = 0;
    for (char c : name.substr(8, 4)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string picture_name(int n, const char* extension) {
    char buf[32];
    // Padding to four digits gives the fixed length picture_number() insists on; camera_btn()
    // stops at 9999 to keep it so.
    std::snprintf(buf, sizeof buf, "picture-%04d%s", n, extension);
    return buf;
}
}  // namespace

void Vanity_Script::cannot_keep_pictures(const std::string& why) {
    // Once, gently: the game plays on, and a later picture may be kept after all.
    if (pictures_noted_) return;
    pictures_noted_ = true;
    engine().warn("cannot keep pictures: " + why);
    SceneObject& note = find("Pictures_Note");
    note.label->enabled = true;
    // The note is a parameter, not a capture: parameters are kept in the coroutine's frame, while
    // captures would go with the temporary lambda before the three seconds are over.
    start_routine("note", [](SceneObject& n) -> Routine {
        co_await wait(3);
        n.label->enabled = false;
    }(note));
}

void Vanity_Script::camera_btn() {
    play(*this, "Shutter_Sound");
    SceneObject& flash = find("Flash");
    flash.ui_image().color.a = 0.9f;
    fade_image(flash, 0, 0.4);
    if (pictures_.empty()) return cannot_keep_pictures("the settings folder is not this game's to write");
    std::error_code ec;
    std::filesystem::create_directories(pictures_, ec);
    if (ec) return cannot_keep_pictures(pictures_.string() + ": " + ec.message());
    int n = 0;
    // Takes the highest number, not the count, so gaps are not refilled: after 1, 2 and 7 comes 8,
    // and the newest picture always sorts last.
    for (const auto& f : std::filesystem::directory_iterator(pictures_, ec))
        n = std::max(n, picture_number(f.path()));
    if (n >= 9999) return cannot_keep_pictures("the pictures folder is full");
    ++n;
    std::vector<SceneObject*> face(
        zones_.begin() + static_cast<std::ptrdiff_t>(face_ * cosmetics().size()),
        zones_.begin() + static_cast<std::ptrdiff_t>((face_ + 1) * cosmetics().size()));
    try {
        // Written before the PNG is requested, so a failure here leaves no PNG without its look.
        // The look file is also what claims the number, as picture_number() ignores other
        // extensions.
        save_look(pictures_ / picture_name(n, ".look"), face_, face);
    } catch (const std::exception& e) {
        return cannot_keep_pictures(e.what());
    }
    // The glass of the mirror, as the player draws it.
    SceneObject& glass = find("Mirror_Glass");
    // Used only if the size of the glass's sprite is not known.
    Vec2 half{1.55f, 2.0f};
    if (auto size = engine().resources().sprite_size(glass.sprite_renderer().sprite))
        half = {size->x / 2, size->y / 2};
    Vec3 c = glass.position();
    std::string png = picture_name(n, ".png");
    engine().pictures().request(
        {pictures_ / png, {c.x - half.x, c.y - half.y}, {c.x + half.x, c.y + half.y}});
    engine().trace().event("picture", {{"file", Trace::str(png)}});
    refresh_strip();
}

void Vanity_Script::refresh_strip() {
    strip_.clear();
    // With an error code, a folder that does not exist yet gives an empty range instead of an
    // exception.
    std::error_code ec;
    if (!pictures_.empty())
        for (const auto& f : std::filesystem::directory_iterator(pictures_, ec))
            if (picture_number(f.path()) > 0) strip_.push_back(f.path());
    // A directory is listed in no particular order, and the trimming below needs the oldest first.
    std::sort(strip_.begin(), strip_.end(),
              [](const auto& a, const auto& b) { return picture_number(a) < picture_number(b); });
    if (strip_.size() > kStrip) strip_.erase(strip_.begin(), strip_.end() - kStrip);
    for (int i = 0; i < kStrip; ++i) {
        std::string slot = "Thumb" + std::to_string(i + 1);
        bool shown = i < static_cast<int>(strip_.size());
        // Slots fill from "Thumb1" on, oldest first; the ones left over are hidden.
        engine().find_any(slot)->set_active(shown);
        if (shown) show_look(slot, strip_[static_cast<std::size_t>(i)]);
    }
}

// Draws a kept look on the small face whose objects start with `prefix`, a thumbnail or the large
// "View". A file that cannot be read is warned about and drawn as a default Look, so one bad
// picture does not stop the strip.
void Vanity_Script::show_look(const std::string& prefix, const std::filesystem::path& snapshot) {
    Look look;
    try {
        look = read_look(snapshot);
    } catch (const std::runtime_error& e) {
        engine().warn("the picture " + snapshot.string() + " cannot be read (" + e.what() + ")");
    }
    const std::string& f =
        faces[static_cast<std::size_t>(std::clamp(look.face, 0, static_cast<int>(faces.size()) - 1))];
    for (const char* part : {"Head", "Eyes", "Mouth"})
        engine().find_any(prefix + "_" + part)->sprite_renderer().sprite =
            engine().load_sprite(face_sprite(f, part));
    // Paint is saved under the face's zone name but goes onto the prefix's: f + "_" + zone is laid
    // on "Thumb1_" + zone. Zones the small face lacks are skipped.
    for (const Cosmetic& c : cosmetics())
        if (SceneObject* z = engine().find_any(prefix + "_" + c.vanity_zone))
            apply_zone(look, f + "_" + c.vanity_zone, *z);
}

void Vanity_Script::show_picture(float slot) {
    // Slots count from 1, so slot 2 shows strip_[1]; an empty slot's number falls out of range and
    // does nothing.
    int i = static_cast<int>(slot) - 1;
    if (i < 0 || i >= static_cast<int>(strip_.size())) return;
    show_look("View", strip_[static_cast<std::size_t>(i)]);
    engine().find_any("View")->set_active(true);
    play(*this, "Pick_Sound");
}

void Vanity_Script::close_picture() { engine().find_any("View")->set_active(false); }

Routine Vanity_Script::blink() {
    for (;;) {
        co_await wait(engine().random().range(2.5f, 4.5f));
        // Taken once per blink, so closing and opening use the same face even if face_ changes
        // during the wait.
        std::string f = faces[static_cast<std::size_t>(face_)];
        SpriteRenderer& eyes = find(f + "_Eyes").sprite_renderer();
        eyes.sprite = engine().load_sprite(face_sprite(f, "Eyes_Closed"));
        co_await wait(0.15);
        // The face may have changed meanwhile: open the eyes that were closed.
        eyes.sprite = engine().load_sprite(face_sprite(f, "Eyes"));
    }
}

}  // namespace mk
