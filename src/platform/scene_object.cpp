/*
 * Stores a node's transform relative to its parent and derives world values by walking up the
 * parent chain on each call, so nothing cached can go stale. World setters run the other way,
 * turning a world value into a local one through the parent. Parent and child links are plain
 * pointers, while behaviours are owned here. Removing a behaviour or collider only marks it and
 * notifies the engine; flush_removals later does the erasing.
 */
#include "platform/scene_object.h"

#include <algorithm>
#include <cmath>

#include "platform/behaviour.h"
#include "platform/engine.h"

namespace mk {

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

// Defined here because destroying the behaviours needs the complete Behaviour type, which the
// header only forward-declares.
SceneObject::~SceneObject() = default;

bool SceneObject::active() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

Affine SceneObject::world_matrix() const {
    Affine local = Affine::trs(local_pos_, Quat::from_euler(local_rot_), local_scale_);
    return parent_ ? parent_->world_matrix() * local : local;
}

// The object's own rotation and scale don't move its origin, so the parent's matrix is enough.
Vec3 SceneObject::position() const {
    return parent_ ? parent_->world_matrix().apply(local_pos_) : local_pos_;
}

void SceneObject::set_position(Vec3 world) {
    local_pos_ = parent_ ? parent_->inverse_transform_point(world) : world;
}

Vec3 SceneObject::inverse_transform_point(Vec3 world) const {
    // Undo the parents first, then this object's translation, rotation and scale.
    Vec3 p = parent_ ? parent_->inverse_transform_point(world) : world;
    // The conjugate undoes a unit rotation. With no parent or rotation, position 1 and scale 2,
    // world x 5 becomes (5 - 1) / 2 = 2.
    p = Quat::from_euler(local_rot_).conjugate().rotate(p - local_pos_);
    auto div = [](float a, float s) { return s == 0 ? 0.0f : a / s; };
    return {div(p.x, local_scale_.x), div(p.y, local_scale_.y), div(p.z, local_scale_.z)};
}

Quat SceneObject::world_quat() const {
    Quat q = Quat::from_euler(local_rot_);
    return parent_ ? parent_->world_quat() * q : q;
}

Vec3 SceneObject::rotation() const {
    // With no rotated parent the world angles are the local ones, exactly as set.
    if (!parent_) return local_rot_;
    Quat pq = parent_->world_quat();
    if (pq.is_identity()) return local_rot_;
    return (pq * Quat::from_euler(local_rot_)).to_euler();
}

void SceneObject::set_rotation(Vec3 world_euler) {
    Quat pq = parent_ ? parent_->world_quat() : Quat{};
    // An unrotated parent keeps the angles as given; a quaternion can't hold full turns, so 370
    // degrees would not survive the conversion.
    local_rot_ = pq.is_identity() ? world_euler : (pq.conjugate() * Quat::from_euler(world_euler)).to_euler();
}

// Multiplies axis by axis, so a parent's x scale applies to the child's x even when the child is
// turned.
Vec3 SceneObject::lossy_scale() const {
    if (!parent_) return local_scale_;
    Vec3 p = parent_->lossy_scale();
    return {p.x * local_scale_.x, p.y * local_scale_.y, p.z * local_scale_.z};
}

SceneObject& SceneObject::child(int index) const {
    // The message counts from 1: a missing index 0 is reported as child 1.
    if (index < 0 || index >= child_count())
        throw ContentError("scene '" + engine_->scene_name() + "': object '" + path() + "' has no child " +
                           std::to_string(index + 1));
    return *children_[static_cast<std::size_t>(index)];
}

void SceneObject::set_parent(SceneObject* parent) {
    if (parent == parent_) return;
    // Starts at the new parent itself, so parenting an object to itself also throws. Nothing has
    // changed yet at this point.
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) throw ContentError("object '" + name_ + "' cannot become a child of its own child");
    // World values must be read before relinking, since they depend on the old parent.
    Vec3 world_pos = position();
    Vec3 world_scale = lossy_scale();
    Quat world_q = world_quat();
    Vec3 world_rot = rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);

    set_position(world_pos);
    Quat pq = parent_ ? parent_->world_quat() : Quat{};
    local_rot_ = pq.is_identity() ? world_rot : (pq.conjugate() * world_q).to_euler();
    Vec3 ps = parent_ ? parent_->lossy_scale() : Vec3{1, 1, 1};
    // World scale 2 under a parent scale of 4 gives local 0.5. A zero parent scale can't be
    // divided out, so the world value is kept as the local one.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    local_scale_ = {div(world_scale.x, ps.x), div(world_scale.y, ps.y), div(world_scale.z, ps.z)};
}

namespace {
// Being noreturn, it lets the accessors dereference right after their check.
[[noreturn]] void missing(const SceneObject& o, const char* what) {
    throw ContentError("scene '" + o.engine().scene_name() + "': object '" + o.path() + "' has no " + what);
}
}  // namespace

SpriteRenderer& SceneObject::sprite_renderer() {
    if (!sprite) missing(*this, "sprite renderer");
    return *sprite;
}
UiImage& SceneObject::ui_image() {
    if (!image) missing(*this, "UI image");
    return *image;
}
BoxCollider& SceneObject::box_collider() {
    if (!collider) missing(*this, "box collider");
    return *collider;
}
AudioSource& SceneObject::audio_source() {
    if (!audio) missing(*this, "audio source");
    return *audio;
}
ParticleSystem& SceneObject::particle_system() {
    if (!particles) missing(*this, "particle system");
    return *particles;
}
TapButton& SceneObject::tap_button() {
    if (!button) missing(*this, "tap button");
    return *button;
}

bool SceneObject::is_removed(const Behaviour& b) { return b.removed; }

Behaviour& SceneObject::add(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& b = *behaviour;
    b.bind(this, b.type());
    behaviours_.push_back(std::move(behaviour));
    engine_->queue_start(b);
    return b;
}

// The behaviour stays allocated until flush_removals, but get() skips it from now on.
void SceneObject::remove(Behaviour& behaviour) {
    behaviour.removed = true;
    engine_->note_removal();
}

void SceneObject::remove_collider() {
    if (!collider) return;
    collider_removal_pending_ = true;
    engine_->note_removal();
}

BoxCollider& SceneObject::add_box_collider(float min_world_side) {
    BoxCollider c;
    const std::string* shown = sprite ? &sprite->sprite : image ? &image->sprite : nullptr;
    if (shown && !shown->empty())
        if (auto size = engine_->resources().sprite_size(*shown)) c.size = *size;
    // Converts the world minimum to local units: at scale 0.5, a minimum of 1 needs a local size
    // of 2. An axis with no extent in the xy plane is left alone to avoid dividing by zero.
    if (min_world_side > 0) {
        Affine m = world_matrix();
        Vec3 ax = m.apply_vector({1, 0, 0}), ay = m.apply_vector({0, 1, 0});
        float sx = std::sqrt(ax.x * ax.x + ax.y * ax.y), sy = std::sqrt(ay.x * ay.x + ay.y * ay.y);
        if (sx > 0) c.size.x = std::max(c.size.x, min_world_side / sx);
        if (sy > 0) c.size.y = std::max(c.size.y, min_world_side / sy);
    }
    collider = c;
    // Cancels an earlier remove_collider, or the flush would drop this new collider.
    collider_removal_pending_ = false;
    return *collider;
}

// The first component present decides; label and particles rank between image and collider.
int SceneObject::sorting_order() const {
    if (sprite) return sprite->order;
    if (image) return image->order;
    if (label) return label->order;
    if (particles) return particles->order;
    if (collider) return collider->order;
    return 0;
}

void SceneObject::flush_removals() {
    if (collider_removal_pending_) {
        collider.reset();
        collider_removal_pending_ = false;
    }
    // The engine is told while each behaviour still exists; erasing afterwards destroys them.
    for (auto& b : behaviours_)
        if (b->removed) engine_->destroyed_behaviour(*b);
    std::erase_if(behaviours_, [](const std::unique_ptr<Behaviour>& b) { return b->removed; });
}

}  // namespace mk
