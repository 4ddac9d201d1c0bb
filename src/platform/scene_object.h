#pragma once
// A named node of the current scene: transform, children by index, and its components.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio_source.h"
#include "platform/components.h"
#include "platform/coverage_grid.h"
#include "platform/math.h"
#include "platform/particle_system.h"

namespace mk {

class Behaviour;
class Engine;

class SceneObject {
  public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }

    // --- activity
    bool active_self() const { return active_; }
    bool active() const;  // active in the hierarchy: itself and every parent
    void set_active(bool on) { active_ = on; }

    // --- transform (local values are what the scene file and most tweens set)
    Vec3 local_position() const { return local_pos_; }
    Vec3 local_rotation() const { return local_rot_; }  // Euler degrees
    Vec3 local_scale() const { return local_scale_; }
    void set_local_position(Vec3 p) { local_pos_ = p; }
    void set_local_rotation(Vec3 euler) { local_rot_ = euler; }
    void set_local_scale(Vec3 s) { local_scale_ = s; }

    Affine world_matrix() const;
    Vec3 position() const;  // world
    void set_position(Vec3 world);
    // A world point in this object's local space. A zero scale on one axis (a 2D scale tween
    // sets z to 0) loses that axis only, where inverting the world matrix would lose them all.
    Vec3 inverse_transform_point(Vec3 world) const;
    Vec3 rotation() const;  // world Euler degrees
    void set_rotation(Vec3 world_euler);
    Quat world_quat() const;
    Vec3 lossy_scale() const;  // world scale, ignoring any shear of rotated parents

    // --- hierarchy
    SceneObject* parent() const { return parent_; }
    int child_count() const { return static_cast<int>(children_.size()); }
    SceneObject& child(int index) const;  // throws a content error naming the object
    const std::vector<SceneObject*>& children() const { return children_; }
    // Re-parenting and detaching keep the world position, rotation and scale.
    void set_parent(SceneObject* parent);
    void detach() { set_parent(nullptr); }

    // --- components
    std::optional<SpriteRenderer> sprite;
    std::optional<UiImage> image;
    std::optional<TextLabel> label;
    std::optional<BoxCollider> collider;
    std::optional<AudioSource> audio;
    std::optional<ParticleSystem> particles;
    std::optional<TapButton> button;
    std::optional<PaintLayer> paint;

    // Accessors that fail loudly, naming the object, when content lacks the component.
    SpriteRenderer& sprite_renderer();
    UiImage& ui_image();
    BoxCollider& box_collider();
    AudioSource& audio_source();
    ParticleSystem& particle_system();
    TapButton& tap_button();

    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
    template <class T>
    T* get() const {
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get()); t && !is_removed(*b)) return t;
        return nullptr;
    }
    template <class T>
    bool has() const {
        return get<T>() != nullptr;
    }
    // Attached behaviours start on the next frame.
    Behaviour& add(std::unique_ptr<Behaviour> behaviour);
    // Removal happens at the end of the frame, so the code that asked for it runs to its end.
    void remove(Behaviour& behaviour);
    // Scene loading: the loader queues the start itself once the scene is in place.
    void add_staged(std::unique_ptr<Behaviour> behaviour) { behaviours_.push_back(std::move(behaviour)); }
    void remove_collider();
    // A box collider that covers the object's sprite (or image), like an editor would make it;
    // 1 x 1 when the object shows nothing. `min_world_side` grows it (never the art) to at least
    // that many world units a side at the object's present scale: small fingers need room.
    BoxCollider& add_box_collider(float min_world_side = 0);
    bool collider_removal_pending() const { return collider_removal_pending_; }

    // Survives scene loads.
    bool survives() const { return survives_; }
    // Only a root object can survive; a child is detached first, keeping its world position.
    void mark_survive() {
        detach();
        survives_ = true;
    }

    int load_order() const { return load_order_; }
    void set_load_order(int order) { load_order_ = order; }
    int sorting_order() const;  // sprite, else image, else collider order

    // Engine: end of frame.
    void flush_removals();
    std::string path() const;  // "Parent/Child" for messages

  private:
    static bool is_removed(const Behaviour& b);

    Engine* engine_;
    std::string name_;
    bool active_ = true;
    bool survives_ = false;
    int load_order_ = 0;
    Vec3 local_pos_, local_rot_, local_scale_{1, 1, 1};
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    bool collider_removal_pending_ = false;
};

}  // namespace mk
