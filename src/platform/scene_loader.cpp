/*
 * Turns a scene's JSON text into a StagedScene, checking every key and value it uses on the way.
 * load() reads the file, takes the parsed document from the kept scenes when the text is the same,
 * and hands its parts to one Builder. That works in passes: build() makes the object tree and
 * notes what refers to other objects by name, finish() then fills in fields and button targets,
 * and tweens() comes last. The order matters, as a name can be resolved only once the objects it
 * may mean exist. A content error is thrown as a ContentError naming the file, and the half-built
 * scene is dropped with it.
 */
#include "platform/scene_loader.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <type_traits>

#include "platform/engine.h"
#include "platform/read_file.h"

namespace mk {

using nlohmann::json;

// The match is exact, including case. On an unknown name `out` is left as it was, and the caller
// turns the false into an error that quotes the name.
bool parse_tween_property(const std::string& s, TweenProperty& out) {
    static const std::pair<const char*, TweenProperty> table[] = {
        {"position", TweenProperty::Position},
        {"local_position", TweenProperty::LocalPosition},
        {"local_x", TweenProperty::LocalX},
        {"rotation", TweenProperty::Rotation},
        {"local_rotation", TweenProperty::LocalRotation},
        {"scale", TweenProperty::Scale},
        {"scale_x", TweenProperty::ScaleX},
        {"scale_y", TweenProperty::ScaleY},
        {"alpha", TweenProperty::Alpha},
        {"image_alpha", TweenProperty::ImageAlpha},
    };
    for (const auto& [name, p] : table)
        if (s == name) {
            out = p;
            return true;
        }
    return false;
}

// Like parse_tween_property(), but the names here are capitalised: "OutQuad" matches, "outquad"
// does not.
bool parse_ease(const std::string& s, Ease& out) {
    static const std::pair<const char*, Ease> table[] = {
        {"Linear", Ease::Linear}, {"OutQuad", Ease::OutQuad},     {"OutBack", Ease::OutBack},
        {"InBack", Ease::InBack}, {"OutBounce", Ease::OutBounce},
    };
    for (const auto& [name, e] : table)
        if (s == name) {
            out = e;
            return true;
        }
    return false;
}

namespace {

// Bounds on hostile content: an object tree deeper than this, a sprite larger than this many world
// units a side (the world is 10 high), a number beyond this, are content errors rather than a stack
// overflow, a renderer out of memory or a float conversion out of range.
constexpr int kMaxDepth = 64;
constexpr float kMaxSpriteSide = 100;
// Applied before any narrowing: a number within it fits a float, and a whole one a 32-bit int too.
constexpr double kMaxNumber = 1e9;
// Counted in bytes, not letters: an accented letter in UTF-8 takes two or more.
constexpr std::size_t kMaxLabelBytes = 200;
// What is drawn, after every scale on the way down the tree: three views high at most. Past it one
// sprite's raster or one label's text would take gigabytes.
constexpr float kMaxDrawnSide = 30;
// A label's width before a font measures it: about this much of its letter height a byte.
constexpr float kLetterWidth = 0.6f;

// Fields whose useful range is narrower than any number: past it, a frame would spawn millions of
// particles or a tween outlast the tick counter.
struct Bound {
    const char* key;
    double lo, hi;
};
// Matched in Builder::get() by key name alone, whichever object the key stands in: "duration" has
// one range for particles and for tweens. Both ends are allowed. Values read through number() or
// vec(), such as the particles' "size" pair, are not looked up here and are held to kMaxNumber
// only.
const Bound kBounds[] = {
    {"order", -1e6, 1e6}, {"burst", 0, 10000}, {"rate", 0, 10000}, {"lifetime", 0, 600},
    {"duration", 0, 1e6}, {"loops", -1, 1e6},  {"size", 0, 100},   {"volume", 0, 10},
};

// Finds what the parser stopped at when the text is JSON but not a document it can hold (a number
// beyond a double's range, "1e400"): the last key before it and its byte offset.
class ErrorLocator : public nlohmann::json_sax<json> {
  public:
    // Overwritten at every key, so when the parse stops it is the nearest key before the trouble:
    // for "to": [1, 1e400] that is "to", though the number sits in an array.
    std::string last_key;
    std::size_t position = 0;
    std::string token;

    // True tells the parser to go on. The values themselves are dropped, since only keys and the
    // error are of interest.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t& k) override {
        last_key = k;
        return true;
    }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t at, const std::string& last_token, const json::exception&) override {
        // Kept instead of thrown: returning false ends the parse quietly, and locate_error() reads
        // the two fields afterwards.
        position = at;
        token = last_token;
        return false;
    }
};

// "line L: 'KEY' holds TOKEN" for a document the parser refused after reading it as JSON.
std::string locate_error(const std::string& text) {
    // A second pass over the whole text, run only after the normal parse has failed. Comments must
    // be allowed here as they were there, or the parse would stop at the first comment instead.
    ErrorLocator locator;
    json::sax_parse(text, &locator, json::input_format_t::json, true, /*ignore_comments=*/true);
    auto line =
        1 + std::count(text.begin(),
                       text.begin() + static_cast<std::ptrdiff_t>(std::min(locator.position, text.size())),
                       '\n');
    return "line " + std::to_string(line) + ": " +
           (locator.last_key.empty() ? "" : "'" + locator.last_key + "' holds ") + locator.token;
}

// How much an object's own units are enlarged on screen: the largest scale on each level of the
// tree multiplied together (a rotation may turn x into y).
float drawn_scale(const SceneObject* o, Vec3 own) {
    // `own` is used in place of the object's current scale, so a caller can ask about a scale it
    // does not have yet. An object scaled (2, 1) under a parent scaled (1, 3) gives 2 * 3 = 6, an
    // upper estimate. Absolute values are taken because a mirrored object, with a negative scale,
    // is drawn just as large.
    float s = std::max(std::fabs(own.x), std::fabs(own.y));
    for (const SceneObject* p = o->parent(); p; p = p->parent())
        s *= std::max(std::fabs(p->local_scale().x), std::fabs(p->local_scale().y));
    return s;
}

// The surviving root an object hangs from, or null.
const SceneObject* surviving_root(const SceneObject* o) {
    while (o->parent()) o = o->parent();
    // The flag is asked of the root alone, so a child of a survivor counts as surviving whatever
    // its own flag says.
    return o->survives() ? o : nullptr;
}

// Everything below throws ContentError("FILE: object 'PATH': ...") through `fail`.
class Builder {
  public:
    // Keeps references to the engine and to `out`, and later pointers into the parsed document as
    // well, so all of them have to outlive the builder. Use one builder a load: build() for each
    // root object, then finish(), then tweens().
    Builder(Engine& engine, std::string file, StagedScene& out)
        : engine_(engine), file_(std::move(file)), out_(out) {}

    // An empty `where` leaves just "FILE: what", for errors of the document as a whole. Being
    // noreturn, it can end a function that returns a value, as in get() and coverage_grid().
    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        throw ContentError(file_ + ": " + (where.empty() ? "" : where + ": ") + what);
    }

    void check_keys(const json& j, const std::string& where,
                    std::initializer_list<const char*> allowed) const {
        // Also the proof, for the code after each call, that `j` is an object and may be asked for
        // keys.
        if (!j.is_object()) fail(where, "expects an object");
        for (const auto& [key, value] : j.items()) {
            bool known = false;
            for (const char* a : allowed) known = known || key == a;
            // A misspelt key is an error rather than a setting that silently keeps its default. A
            // new key must therefore be added to the caller's list as well as read.
            if (!known) fail(where, "unknown key '" + key + "'");
        }
    }

    float number(const json& j, const std::string& where, const char* what) const {
        if (!j.is_number()) fail(where, std::string(what) + " expects a number");
        double v = j.get<double>();
        // Written as a negation so that a NaN, which compares false with everything, would be
        // refused too. The test is on the double, before the cast, because converting a double
        // outside a float's range is undefined.
        if (!(std::fabs(v) <= kMaxNumber))
            fail(where, std::string(what) + " is out of range (" + j.dump() + ")");
        return static_cast<float>(v);
    }

    // `z_default` fills in a missing third number: 0 for a position or rotation, but 1 for a
    // scale, so that [2, 2] becomes (2, 2, 1) and does not flatten z. Pairs such as a speed range
    // use this too and ignore the z.
    Vec3 vec(const json& j, const std::string& where, const char* what, float z_default) const {
        if (!j.is_array() || j.size() < 2 || j.size() > 3)
            fail(where, std::string(what) + " expects [x, y] or [x, y, z]");
        return {number(j[0], where, what), number(j[1], where, what),
                j.size() == 3 ? number(j[2], where, what) : z_default};
    }

    // Alpha defaults to 1, so [1, 0.5, 0] is opaque. The parts are held to number()'s range, not
    // to 0 to 1.
    Color color(const json& j, const std::string& where) const {
        if (!j.is_array() || j.size() < 3 || j.size() > 4)
            fail(where, "color expects [r, g, b] or [r, g, b, a]");
        return {number(j[0], where, "color"), number(j[1], where, "color"), number(j[2], where, "color"),
                j.size() == 4 ? number(j[3], where, "color") : 1.0f};
    }

    template <class T>
    T get(const json& j, const char* key, T fallback, const std::string& where) const {
        // Only an absent key gives the fallback, which is not itself checked against kBounds. A
        // key that is present but null is of the wrong type and fails below.
        if (!j.contains(key)) return fallback;
        // bool counts as arithmetic in C++ but is no number in JSON, so it goes to the other
        // branch with the strings.
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            const json& v = j.at(key);
            if (!v.is_number()) fail(where, std::string("'") + key + "' has the wrong type");
            // Read as a double whatever T is, so that range and wholeness are judged on the file's
            // value before a cast could change it.
            double d = v.get<double>(), lo = -kMaxNumber, hi = kMaxNumber;
            for (const Bound& b : kBounds)
                if (std::string_view(key) == b.key) lo = b.lo, hi = b.hi;
            if (!(d >= lo && d <= hi))
                fail(where, std::string("'") + key + "' is " + v.dump() + ", out of its range " +
                                Trace::num(lo) + " to " + Trace::num(hi));
            // A whole number may be written with a point: 3.0 passes for an int, 2.5 does not.
            if (std::is_integral_v<T> && d != std::floor(d))
                fail(where, std::string("'") + key + "' expects a whole number, not " + v.dump());
            return static_cast<T>(d);
        } else {
            try {
                return j.at(key).get<T>();
            } catch (const json::exception&) {
                // The library's own exception knows neither file nor object, so it is replaced by
                // one that does.
                fail(where, std::string("'") + key + "' has the wrong type");
            }
        }
    }

    std::string sprite_path(const json& j, const std::string& where) const {
        // An empty or absent path means no picture and passes; a path that is given must exist.
        std::string s = get<std::string>(j, "sprite", "", where);
        if (!s.empty() && !engine_.resources().has_sprite(s)) fail(where, "missing sprite '" + s + "'");
        // A sprite whose file gives no size passes here, as there is nothing to measure. This is
        // the size before scaling; check_drawn_size() tests it again with the scales of the tree.
        if (auto size = s.empty() ? std::nullopt : engine_.resources().sprite_size(s);
            size && std::max(size->x, size->y) > kMaxSpriteSide)
            fail(where, "sprite '" + s + "' is " + Trace::num(size->x) + " by " + Trace::num(size->y) +
                            " world units, larger than the world many times over (at most " +
                            Trace::num(kMaxSpriteSide) + " a side)");
        return s;
    }

    // The largest side the object's sprite, image, label or particles would be drawn at with the
    // scale `own` (its file's, or a scene tween's end value).
    void check_drawn_size(const SceneObject& o, Vec3 own, const std::string& where) const {
        // The object must already hang from its parent, and its parts must be set, or the product
        // and the maximum below would miss something. It is also called for tweens, whose end
        // value may be far larger than the scale in the file.
        float scale = drawn_scale(&o, own), largest = 0;
        const char* what = "";
        auto consider = [&](float side, const char* kind) {
            // Remembers which part was largest, so that the error names that one.
            if (side * scale > largest) largest = side * scale, what = kind;
        };
        for (const std::string* sprite :
             {o.sprite ? &o.sprite->sprite : nullptr, o.image ? &o.image->sprite : nullptr})
            if (sprite && !sprite->empty())
                if (auto size = engine_.resources().sprite_size(*sprite))
                    consider(std::max(size->x, size->y), "sprite");
        // A label is as wide as its text or as high as one letter, whichever is more. Size 0.5
        // with 40 bytes gives 0.5 * max(1, 0.6 * 40) = 12 units; at a scale of 3 that is 36, past
        // the limit of 30. With one byte the factor stays 1.
        if (o.label)
            consider(o.label->size * std::max(1.0f, kLetterWidth * static_cast<float>(o.label->text.size())),
                     "label");
        // Both ends are looked at, without their signs, as the file may give the pair in either
        // order.
        if (o.particles)
            consider(std::max(std::fabs(o.particles->settings.size_min),
                              std::fabs(o.particles->settings.size_max)),
                     "particle");
        if (!(largest <= kMaxDrawnSide))
            fail(where, std::string("its ") + what + " would be drawn " + Trace::num(largest) +
                            " world units across (at most " + Trace::num(kMaxDrawnSide) + ")");
    }

    // "paint": {"shapes": [{"ellipse": [cx, cy, rx, ry]}, {"polygon": [x0, y0, x1, y1, ...]}], ...}
    PaintLayer paint_layer(const json& s, const std::string& where) {
        check_keys(s, where + " paint", {"shapes", "color", "enabled", "order"});
        // operator[] on a const json needs the key to be there, so contains() has to come first.
        if (!s.contains("shapes") || !s["shapes"].is_array()) fail(where, "paint expects a list of shapes");
        // Each cell of the grid is tried against every shape when it loads: a few shapes of a few
        // points each, or loading would take minutes.
        constexpr std::size_t kMaxShapes = 16;
        if (s["shapes"].size() > kMaxShapes)
            fail(where, "paint of " + std::to_string(s["shapes"].size()) + " shapes (at most " +
                            std::to_string(kMaxShapes) + ")");
        PaintLayer layer;
        // Every face of the vanity has zones of the same shapes: each is rasterised once a load.
        std::string shapes_text = s["shapes"].dump();
        // The key is the dumped JSON, not the file's own text, so spacing and comments make no
        // difference: two zones with equal shapes share one rasterising. 1 and 1.0 dump
        // differently and merely cost a second one.
        if (auto it = grids_.find(shapes_text); it != grids_.end())
            layer.grid = it->second;
        else
            layer.grid =
                grids_.emplace(std::move(shapes_text), coverage_grid(s["shapes"], where)).first->second;
        // Colour, switch and order are the layer's own and stay out of the cache key.
        if (s.contains("color")) layer.color = color(s["color"], where);
        layer.enabled = get<bool>(s, "enabled", true, where);
        layer.order = get<int>(s, "order", 0, where);
        return layer;
    }

    // Checks the shapes one by one and then rasterises them together. A shape that has both keys
    // is read as an ellipse, since that one is asked for first.
    CoverageGrid coverage_grid(const json& list_of_shapes, const std::string& where) const {
        constexpr std::size_t kMaxPoints = 128;
        std::vector<PaintShape> shapes;
        for (const json& shape : list_of_shapes) {
            check_keys(shape, where + " paint shape", {"ellipse", "polygon"});
            PaintShape p;
            auto numbers = [&](const char* key) {
                const json& list = shape[key];
                if (!list.is_array()) fail(where, std::string("paint ") + key + " expects numbers");
                std::vector<float> out;
                for (const json& n : list) out.push_back(number(n, where, key));
                return out;
            };
            if (shape.contains("ellipse")) {
                auto v = numbers("ellipse");
                if (v.size() != 4) fail(where, "paint ellipse expects [cx, cy, rx, ry]");
                p.center = {v[0], v[1]};
                p.radii = {v[2], v[3]};
            } else if (shape.contains("polygon")) {
                auto v = numbers("polygon");
                if (v.size() % 2 != 0) fail(where, "paint polygon expects x, y pairs");
                // The list holds two numbers a point, so 128 points are 256 numbers; 258 are
                // refused.
                if (v.size() > 2 * kMaxPoints)
                    fail(where, "a paint polygon of more than " + std::to_string(kMaxPoints) + " points");
                p.kind = PaintShape::Kind::Polygon;
                // Pairs the flat list up: [0, 0, 1, 0, 1, 1] becomes the points (0, 0), (1, 0) and
                // (1, 1).
                for (std::size_t i = 0; i + 1 < v.size(); i += 2) p.points.push_back({v[i], v[i + 1]});
            } else {
                fail(where, "a paint shape is an ellipse or a polygon");
            }
            shapes.push_back(std::move(p));
        }
        try {
            // The grid reports shapes it cannot take as invalid_argument; the catch adds the file
            // and object to that text.
            return CoverageGrid(std::move(shapes));
        } catch (const std::invalid_argument& e) {
            fail(where, e.what());
        }
    }

    // Makes one object and then, by recursion, its children, so a parent comes before its children
    // in out_.objects. What refers to another object by name is only noted here, since that object
    // may stand further down the file.
    SceneObject* build(const json& j, SceneObject* parent, const std::string& parent_path) {
        // The name comes first because every later message is built from it; without one, the
        // error can point no closer than the parent's path.
        if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
            fail(parent_path, "an object without a \"name\"");
        std::string name = j["name"].get<std::string>();
        // A path joins the names from the root down, such as "Kitchen/Shelf/Bowl".
        std::string where = "object '" + (parent_path.empty() ? name : parent_path + "/" + name) + "'";
        std::string path = parent_path.empty() ? name : parent_path + "/" + name;
        int depth = 1;
        // A root object is at depth 1, so level 64 is allowed and level 65 is not. Tested before
        // the object is made and before the recursion goes further.
        for (const SceneObject* p = parent; p; p = p->parent()) ++depth;
        if (depth > kMaxDepth)
            fail(where, "objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
        check_keys(j, where,
                   {"name", "active", "position", "rotation", "scale", "survive", "sprite", "image", "label",
                    "collider", "audio", "particles", "button", "paint", "behaviours", "children"});

        auto obj = std::make_unique<SceneObject>(engine_, name);
        SceneObject* o = obj.get();
        // Ownership passes to the staged scene at once; `o` stays valid because the move hands on
        // the pointer, not the object. If a later check throws, the object is freed with the
        // scene.
        out_.objects.push_back(std::move(obj));
        o->set_active(get<bool>(j, "active", true, where));
        // The file's transform is local to the parent: hang the object first (set_parent keeps
        // the world transform), then set all three.
        if (parent) o->set_parent(parent);
        // A missing key sets the neutral value rather than leaving things alone: set_parent() may
        // have changed the local transform to keep the world one.
        o->set_local_position(j.contains("position") ? vec(j["position"], where, "position", 0) : Vec3{});
        o->set_local_rotation(j.contains("rotation") ? vec(j["rotation"], where, "rotation", 0) : Vec3{});
        o->set_local_scale(j.contains("scale") ? vec(j["scale"], where, "scale", 1) : Vec3{1, 1, 1});
        // Only collected here. load() marks them at its very end, so a load that fails marks none.
        if (get<bool>(j, "survive", false, where)) survive_.push_back(o);

        if (j.contains("sprite")) {
            const json& s = j["sprite"];
            check_keys(s, where + " sprite", {"sprite", "enabled", "order", "color", "flip_x"});
            SpriteRenderer r;
            r.sprite = sprite_path(s, where);
            r.enabled = get<bool>(s, "enabled", true, where);
            r.order = get<int>(s, "order", 0, where);
            if (s.contains("color")) r.color = color(s["color"], where);
            r.flip_x = get<bool>(s, "flip_x", false, where);
            o->sprite = r;
        }
        if (j.contains("image")) {
            const json& s = j["image"];
            check_keys(s, where + " image", {"sprite", "enabled", "order", "color"});
            UiImage r;
            r.sprite = sprite_path(s, where);
            r.enabled = get<bool>(s, "enabled", true, where);
            // Images default to order 100, where sprites, labels, colliders, paint and particles
            // default to 0.
            r.order = get<int>(s, "order", 100, where);
            if (s.contains("color")) r.color = color(s["color"], where);
            o->image = r;
        }
        if (j.contains("label")) {
            const json& s = j["label"];
            check_keys(s, where + " label", {"text", "size", "color", "outline", "enabled", "order"});
            TextLabel l;
            l.text = get<std::string>(s, "text", "", where);
            // A label is a few words; a page of text would be a texture of gigabytes.
            if (l.text.size() > kMaxLabelBytes)
                fail(where, "a label of " + std::to_string(l.text.size()) + " bytes (at most " +
                                std::to_string(kMaxLabelBytes) + ")");
            // The label's own default stands when the key is absent; a given size has to lie
            // within 0 to 100, from kBounds.
            l.size = get<float>(s, "size", l.size, where);
            if (s.contains("color")) l.color = color(s["color"], where);
            if (s.contains("outline")) l.outline = color(s["outline"], where);
            l.enabled = get<bool>(s, "enabled", true, where);
            l.order = get<int>(s, "order", 0, where);
            o->label = l;
        }
        if (j.contains("collider")) {
            const json& s = j["collider"];
            check_keys(s, where + " collider", {"center", "size", "enabled", "order"});
            BoxCollider c;
            // vec() would take a third number, and it is dropped here: a collider is flat. Without
            // the key, the collider's default stays.
            if (s.contains("center")) {
                Vec3 v = vec(s["center"], where, "collider center", 0);
                c.center = {v.x, v.y};
            }
            if (s.contains("size")) {
                Vec3 v = vec(s["size"], where, "collider size", 0);
                c.size = {v.x, v.y};
            }
            c.enabled = get<bool>(s, "enabled", true, where);
            c.order = get<int>(s, "order", 0, where);
            o->collider = c;
        }
        if (j.contains("paint")) o->paint = paint_layer(j["paint"], where);
        if (j.contains("audio")) {
            const json& s = j["audio"];
            check_keys(s, where + " audio", {"clip", "loop", "volume", "music", "play_on_start"});
            AudioSource a;
            a.clip = get<std::string>(s, "clip", "", where);
            if (a.clip.empty()) fail(where, "audio source without a clip");
            try {
                // The length is read while loading, so a missing or broken clip stops the load
                // instead of coming up in play. The error already names the clip; the catch puts
                // the object in front.
                a.length = engine_.resources().sound_length(a.clip);
            } catch (const ContentError& e) {
                fail(where, e.what());
            }
            a.loop = get<bool>(s, "loop", false, where);
            a.volume = get<float>(s, "volume", 1.0f, where);
            a.music = get<bool>(s, "music", false, where);
            o->audio = a;
            // Nothing plays yet: the object is listed in the staged scene for whoever puts the
            // scene to use.
            if (get<bool>(s, "play_on_start", false, where)) out_.play_audio.push_back(o);
        }
        if (j.contains("particles")) {
            const json& s = j["particles"];
            check_keys(s, where + " particles",
                       {"material", "rate", "burst", "lifetime", "speed", "size", "spread", "direction",
                        "gravity", "duration", "loop", "play_on_start", "shape_radius", "order"});
            ParticleSystem p;
            // `e` refers into `p`, so all settings must be written before `p` is copied into the
            // object below.
            EmissionSettings& e = p.settings;
            p.material = get<std::string>(s, "material", "", where);
            if (p.material.empty()) fail(where, "particle system without a material");
            try {
                p.color = engine_.resources().material_color(p.material);
            } catch (const ContentError& err) {
                fail(where, err.what());
            }
            // The fallbacks are the values the settings already hold, so an absent key changes
            // nothing.
            e.rate = get<float>(s, "rate", e.rate, where);
            e.burst = get<int>(s, "burst", e.burst, where);
            e.lifetime = get<float>(s, "lifetime", e.lifetime, where);
            if (s.contains("speed")) {
                Vec3 v = vec(s["speed"], where, "speed", 0);
                // The pair is a minimum and a maximum, not a direction: [1, 3] gives speeds from 1
                // to 3. "size" below is read the same way.
                e.speed_min = v.x, e.speed_max = v.y;
            }
            if (s.contains("size")) {
                Vec3 v = vec(s["size"], where, "size", 0);
                e.size_min = v.x, e.size_max = v.y;
            }
            e.spread = get<float>(s, "spread", e.spread, where);
            e.direction = get<float>(s, "direction", e.direction, where);
            e.gravity = get<float>(s, "gravity", e.gravity, where);
            e.duration = get<float>(s, "duration", e.duration, where);
            e.loop = get<bool>(s, "loop", e.loop, where);
            e.shape_radius = get<float>(s, "shape_radius", e.shape_radius, where);
            p.order = get<int>(s, "order", 0, where);
            o->particles = p;
            if (get<bool>(s, "play_on_start", false, where)) out_.play_particles.push_back(o);
        }
        if (j.contains("button")) {
            const json& s = j["button"];
            check_keys(s, where + " button", {"message", "args", "enabled", "target"});
            TapButton b;
            b.message = get<std::string>(s, "message", "", where);
            b.args = call_args(s, where);
            b.enabled = get<bool>(s, "enabled", true, where);
            o->button = b;
            // The target stays a name until finish(), as it may be an object that is built later.
            buttons_.push_back({o, get<std::string>(s, "target", "", where), where});
        }
        if (j.contains("behaviours")) {
            if (!j["behaviours"].is_array()) fail(where, "\"behaviours\" expects an array");
            for (const json& bj : j["behaviours"]) {
                check_keys(bj, where + " behaviour", {"type", "fields"});
                std::string type_name = get<std::string>(bj, "type", "", where);
                const BehaviourType* type = engine_.registry().find(type_name);
                if (!type) fail(where, "unknown behaviour type '" + type_name + "'");
                auto b = type->make();
                b->bind(o, type);
                // Taken before the unique_ptr is moved away; the behaviour itself stays where it
                // is, owned by the object.
                Behaviour& ref = *b;
                o->add_staged(std::move(b));
                // Keeps a pointer into the document, not a copy, which is why load() holds the
                // document until it is done.
                if (bj.contains("fields")) fields_.push_back({&ref, &bj["fields"], where + " " + type_name});
            }
        }
        // Placed after every drawable part has been set and before the children, which are each
        // checked on their own with this scale included.
        check_drawn_size(*o, o->local_scale(), where);
        if (j.contains("children")) {
            if (!j["children"].is_array()) fail(where, "\"children\" expects an array");
            for (const json& c : j["children"]) build(c, o, path);
        }
        return o;
    }

    // Goes through the new scene first, in the order its objects were built, and then through the
    // engine's objects that hang from a survivor. The first match wins, so a new object hides a
    // survivor of the same name, and of two equal names in the file the earlier is meant. Objects
    // of the scene that is going are passed over: a pointer to one would outlive it.
    SceneObject* resolve(std::string_view name) const {
        for (const auto& o : out_.objects)
            if (o->name() == name) return o.get();
        for (const auto& o : engine_.objects())
            if (o->name() == name && surviving_root(o.get())) return o.get();
        return nullptr;
    }

    FieldInput to_input(const json& j, const std::string& where, int depth = 0) const {
        // The outermost value is at depth 0. The limit keeps this recursion from using up the
        // stack on a long run of "[[[[".
        if (depth > kMaxDepth)
            fail(where, "a field's arrays nest deeper than " + std::to_string(kMaxDepth) + " levels");
        FieldInput in;
        if (j.is_boolean()) {
            in.kind = FieldInput::Kind::Bool;
            in.boolean = j.get<bool>();
        } else if (j.is_number()) {
            in.kind = FieldInput::Kind::Number;
            in.number = j.get<double>();
        } else if (j.is_string()) {
            in.kind = FieldInput::Kind::String;
            in.text = j.get<std::string>();
        } else if (j.is_array()) {
            in.kind = FieldInput::Kind::Array;
            // Each item may be of another kind; whether the mixture suits the field is for its
            // setter to say.
            for (const json& item : j) in.items.push_back(to_input(item, where, depth + 1));
        }
        return in;
    }

    // Runs once, after every root object has been built, so that a field or button may name an
    // object anywhere in the file.
    void finish() {
        // Captures this builder, so it works only as long as the builder lives.
        ObjectResolver resolver = [this](std::string_view n) { return resolve(n); };
        for (const auto& f : fields_) {
            if (!f.fields->is_object()) fail(f.where, "\"fields\" expects an object");
            for (const auto& [key, value] : f.fields->items()) {
                auto it = f.behaviour->type()->fields.find(key);
                if (it == f.behaviour->type()->fields.end()) fail(f.where, "unknown field '" + key + "'");
                try {
                    // The setter registered for the field converts the value, and gets the
                    // resolver for turning a name into an object. It refuses a value with
                    // invalid_argument, whose text completes the sentence "field 'KEY' ...".
                    it->second(*f.behaviour, to_input(value, f.where), resolver);
                } catch (const std::invalid_argument& e) {
                    fail(f.where, "field '" + key + "' " + e.what());
                }
            }
        }
        for (const auto& b : buttons_) {
            // An empty target means the button's own object. That is stored as null two lines on,
            // but the message is still checked against the object itself.
            SceneObject* target = b.target.empty() ? b.obj : resolve(b.target);
            if (!target) fail(b.where, "button target '" + b.target + "' names no object");
            b.obj->button->target = b.target.empty() ? nullptr : target;
            check_call(*target, b.obj->button->message, b.obj->button->args, b.where + " button");
        }
    }

    // The arguments of an operation named in the file: strings and numbers.
    std::vector<MessageArg> call_args(const json& s, const std::string& where) {
        std::vector<MessageArg> args;
        // No "args" is the same as an empty list; check_call() decides whether the operation can
        // do without.
        if (!s.contains("args")) return args;
        if (!s["args"].is_array()) fail(where, "\"args\" expects an array of strings and numbers");
        for (const json& a : s["args"]) {
            if (a.is_string())
                args.emplace_back(a.get<std::string>());
            else if (a.is_number())
                args.emplace_back(a.get<float>());
            else
                fail(where, "\"args\" expects an array of strings and numbers");
        }
        return args;
    }

    // An operation called by name must be one of a behaviour on the target, with the arguments it takes.
    void check_call(const SceneObject& target, const std::string& message,
                    const std::vector<MessageArg>& args, const std::string& where) {
        // The first behaviour that has the message settles the matter: if its arguments do not
        // match, a later one with the same message is not tried.
        for (const auto& beh : target.behaviours()) {
            if (!beh->type()) continue;
            auto it = beh->type()->messages.find(message);
            if (it == beh->type()->messages.end()) continue;
            if (!it->second.accepts(args))
                fail(where, "'" + message + "' of " + beh->type()->name + " on '" + target.name() +
                                "' expects " + it->second.signature() + ", given " +
                                std::to_string(args.size()) + " argument" + (args.size() == 1 ? "" : "s") +
                                " that do not match");
            return;
        }
        fail(where, "message '" + message + "' is not a message of any behaviour on '" + target.name() + "'");
    }

    // Comes after finish() and uses the same name lookup. Each definition is checked in full
    // before it is decided whether to keep it.
    void tweens(const json& list) {
        if (!list.is_array()) fail("", "\"tweens\" expects an array");
        for (const json& t : list) {
            // Made before the key check so that its error can name the tween. contains() is false
            // on anything but an object, so a stray 5 in the list gets an empty id here and is
            // refused by check_keys() next.
            std::string where = "tween '" + get<std::string>(t, "id", "", "tween") + "'";
            check_keys(t, where,
                       {"id", "target", "property", "to", "duration", "ease", "loops", "loop_type", "paused",
                        "spin", "on_end"});
            SceneTweenDef def;
            def.id = get<std::string>(t, "id", "", where);
            if (def.id.empty()) fail(where, "a scene tween needs an id");
            std::string target = get<std::string>(t, "target", "", where);
            def.target = resolve(target);
            if (!def.target) fail(where, "target '" + target + "' names no object");
            if (!parse_tween_property(get<std::string>(t, "property", "", where), def.property))
                fail(where, "unknown property '" + get<std::string>(t, "property", "", where) + "'");
            if (!t.contains("to")) fail(where, "needs \"to\"");
            // A single number goes into x, whatever the property: "to": 0.5 becomes (0.5, 0, 0).
            // Properties of one axis, scale_y included, therefore find their value in x.
            def.to =
                t["to"].is_number() ? Vec3{number(t["to"], where, "to"), 0, 0} : vec(t["to"], where, "to", 0);
            if (def.property == TweenProperty::Scale || def.property == TweenProperty::ScaleX ||
                def.property == TweenProperty::ScaleY) {
                // Works out the scale at the tween's end: the current one with just the tweened
                // axes replaced. For scale_y to 4 on an object scaled (2, 1) it is (2, 4), so 4
                // counts, times the parents' scales. Otherwise a small object could pass build()
                // and then grow past the limit.
                Vec3 end = def.target->local_scale();
                if (def.property != TweenProperty::ScaleY) end.x = def.to.x;
                if (def.property == TweenProperty::Scale) end.y = def.to.y;
                if (def.property == TweenProperty::ScaleY) end.y = def.to.x;
                check_drawn_size(*def.target, end, where + " on '" + def.target->name() + "'");
            }
            def.duration = get<double>(t, "duration", 1.0, where);
            // Without the key parse_ease() is not called, and the definition's default ease stays.
            if (t.contains("ease") && !parse_ease(get<std::string>(t, "ease", "", where), def.ease))
                fail(where, "unknown ease '" + get<std::string>(t, "ease", "", where) + "'");
            // From kBounds: -1 is the lowest value let through, and fractions are refused.
            def.loops = get<int>(t, "loops", 1, where);
            std::string lt = get<std::string>(t, "loop_type", "Restart", where);
            if (lt != "Restart" && lt != "Yoyo") fail(where, "loop_type must be Restart or Yoyo");
            def.loop_type = lt == "Yoyo" ? Loop::Yoyo : Loop::Restart;
            def.paused = get<bool>(t, "paused", false, where);
            def.spin = get<bool>(t, "spin", false, where);
            if (t.contains("on_end")) {
                const json& c = t["on_end"];
                check_keys(c, where + " on_end", {"message", "args", "target"});
                std::string call_target = get<std::string>(c, "target", "", where);
                // Without a target of its own the call goes to the object being tweened.
                def.call_target = call_target.empty() ? def.target : resolve(call_target);
                if (!def.call_target) fail(where, "on_end target '" + call_target + "' names no object");
                def.message = get<std::string>(c, "message", "", where);
                def.args = call_args(c, where);
                // Checked now, so a wrong message name shows at load and not when the tween first
                // ends.
                check_call(*def.call_target, def.message, def.args, where + " on_end");
            }
            // A survivor standing for one of this scene's objects got the scene's tweens when
            // it was first loaded; making them again would double them.
            const SceneObject* root = surviving_root(def.target);
            // Two things must hold to drop a tween: its target hangs from a survivor, and that
            // survivor's name is one of the root objects load() skipped in this file. A tween on a
            // survivor that this scene does not list itself is kept.
            if (!root || !stood_for_.count(root->name())) out_.tweens.push_back(def);
        }
    }

    // Filled by build() and read by load() after the last check.
    std::vector<SceneObject*> survive_;
    // Filled by load() before tweens(), which depends on it.
    std::set<std::string> stood_for_;  // names of this scene's objects that survivors stand for

  private:
    struct PendingFields {
        // Borrowed: the behaviour belongs to its staged object and the JSON to the document, and
        // both outlast finish().
        Behaviour* behaviour;
        const json* fields;
        std::string where;
    };
    struct PendingButton {
        SceneObject* obj;
        std::string target;
        std::string where;
    };
    Engine& engine_;
    std::string file_;
    StagedScene& out_;
    std::vector<PendingFields> fields_;
    std::vector<PendingButton> buttons_;
    std::map<std::string, CoverageGrid> grids_;  // by their shapes as the file has them, bare
};

}  // namespace

// Returns a scene that is complete but not yet running. Apart from the resource caches, the engine
// is only read until every check has passed.
StagedScene SceneLoader::load(const std::string& name) {
    auto file = engine_.resources().scene_file(name);
    if (!file)
        throw ContentError("no scene named '" + name + "' (no scenes/" + name + ".json in the content)");
    std::string text;
    // A file that has vanished gives false and an unreadable one throws; both end in the same
    // error below. The size limit passed is the largest possible, so here only the check for a
    // regular file has any effect.
    bool read = false;
    try {
        read = read_regular_file(*file, std::numeric_limits<std::size_t>::max(), text);
    } catch (const std::runtime_error&) {
    }
    if (!read) throw ContentError(file->string() + ": cannot be read");
    // The file is read at every load, but parsed again only when its text has changed: the
    // loading scene and the market come round again and again.
    Resources::KeptScene& kept = engine_.resources().kept_scene(*file);
    if (!kept.doc || kept.text != text) {
        // Dropping the old document first lets its memory go before the new one is built, unless
        // someone else still holds it. If the parse then throws, the slot has no document and the
        // next load parses again.
        kept.doc = nullptr;
        try {
            kept.doc =
                std::make_shared<const json>(json::parse(text, nullptr, true, /*ignore_comments=*/true));
        } catch (const json::parse_error& e) {
            // nlohmann reports "line L, column C" in its message.
            std::string what = e.what();
            auto at = what.find("at line");
            throw ContentError(file->string() + ": not valid JSON " +
                               (at == std::string::npos ? what : what.substr(at)));
        } catch (const json::exception&) {
            // Text that is well formed but holds a number too large for a double ends up here, not
            // in parse_error; that exception gives no line, so locate_error() finds it.
            throw ContentError(file->string() + ": " + locate_error(text) +
                               ", a number beyond the range of a double");
        }
        // Stored only after a successful parse, so the kept text and document belong together.
        // `text` is moved from and must not be used after this.
        kept.text = std::move(text);
    }
    // Held for this load, which keeps pointers into it (the behaviours' fields).
    const std::shared_ptr<const json> held = kept.doc;
    const json& doc = *held;

    StagedScene staged;
    staged.name = name;
    Builder b(engine_, file->string(), staged);
    // Also makes sure that the top level is an object before its keys are asked for.
    b.check_keys(doc, "", {"objects", "tweens"});
    if (!doc.contains("objects") || !doc["objects"].is_array()) b.fail("", "needs an \"objects\" array");
    std::set<std::string> surviving;
    // Roots only: a child travels with its root and stands for nothing by itself.
    for (const auto& o : engine_.objects())
        if (o->survives() && !o->parent()) surviving.insert(o->name());
    for (const json& o : doc["objects"]) {
        // A surviving object stands for the scene's own copy: no doubles.
        if (o.is_object() && o.contains("name") && o["name"].is_string() &&
            surviving.count(o["name"].get<std::string>())) {
            // The whole entry is passed over, children included, so the survivor keeps the state
            // it has. Its name is noted for tweens().
            b.stood_for_.insert(o["name"].get<std::string>());
            continue;
        }
        b.build(o, nullptr, "");
    }
    // All roots are built by now. Tweens come after, since their on_end calls are checked against
    // behaviours already in place.
    b.finish();
    if (doc.contains("tweens")) b.tweens(doc["tweens"]);
    // Left to the end because nothing after it can refuse the scene.
    for (SceneObject* o : b.survive_) o->mark_survive();
    return staged;
}

}  // namespace mk
