#pragma once
// Behaviours: the game's code attached to scene objects. The engine calls start on the first
// frame after a behaviour is attached (or its scene loaded), update every frame, and the
// pointer callbacks when the pointer goes down on, drags over or is released from the object.
//
// Each behaviour type is registered with its editor-set fields (so the scene file can set them)
// and its tap-button messages (immediate methods or step routines), both by name.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/routine.h"
#include "platform/scene_object.h"
#include "platform/tween.h"

namespace mk {

class Engine;
class BehaviourType;
class Behaviour;

// A tap-button message of a behaviour type: an operation that content may call by name. Runs it
// and returns the id of the step routine it started (0 for an immediate method).
struct BehaviourMessage {
    std::function<std::uint64_t(Behaviour&, const std::vector<MessageArg>&)> run;
    std::string params;  // one letter an argument: 's' a string, 'f' a float

    bool accepts(const std::vector<MessageArg>& args) const;
    std::string signature() const;  // "(string, float)"
};

// A content problem: a missing object, component, sprite, field or scene. The message names it.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Behaviour {
  public:
    virtual ~Behaviour() = default;

    virtual void start() {}
    virtual void update() {}
    virtual void on_press() {}
    virtual void on_drag() {}
    virtual void on_release() {}

    std::string_view type_name() const;
    SceneObject& object() const { return *object_; }
    Engine& engine() const;

    // Lookups fail loudly with the scene and the name.
    SceneObject& find(std::string_view name) const;
    template <class T>
    T& find_behaviour() const;  // the one behaviour of type T in the scene

    // Runs the routine now up to its first wait; it belongs to this behaviour. Returns its id.
    std::uint64_t start_routine(std::string_view name, Routine routine);
    // Sends a tap-button message by name, with the arguments it accepts. Nullopt when this type
    // has no such message; else the id of the step routine it started, 0 for an immediate method.
    std::optional<std::uint64_t> send(std::string_view message, const std::vector<MessageArg>& args = {});

    // Engine bookkeeping.
    void bind(SceneObject* object, const BehaviourType* type) {
        object_ = object;
        type_ = type;
    }
    const BehaviourType* type() const { return type_; }
    bool started = false;
    bool removed = false;

  protected:
    // Drag components and other code-made behaviours name themselves.
    virtual std::string_view own_type_name() const { return "Behaviour"; }

  private:
    SceneObject* object_ = nullptr;
    const BehaviourType* type_ = nullptr;
};

// A drag component (one pointer drags an object; see the making scenes). The engine only
// needs to know that it is one.
class DragBehaviour : public Behaviour {};

// --- reflection ---------------------------------------------------------------------------

struct FieldInput {
    enum class Kind { Null, Bool, Number, String, Array } kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<FieldInput> items;
};

using ObjectResolver = std::function<SceneObject*(std::string_view)>;
using FieldSetter = std::function<void(Behaviour&, const FieldInput&, const ObjectResolver&)>;

// The names a behaviour's code will look up in its scene, declared with its type so that the
// content validator can check them before anything runs.
struct Needs {
    std::vector<std::string> objects;    // an object of that name, active or not
    std::vector<std::string> sounds;     // an object with an audio source
    std::vector<std::string> particles;  // an object with a particle system
    std::vector<std::string> sprites;    // sprite resource paths
    std::vector<std::string> materials;  // particle material paths
    std::vector<std::string> fields;     // fields that the scene must set and has not
    std::vector<std::string> problems;   // anything else its fields lack, in words
};

class BehaviourType {
  public:
    std::string name;
    // What one instance, its fields set, will look up; may be empty.
    std::function<void(const Behaviour&, Needs&)> needs;
    std::function<std::unique_ptr<Behaviour>()> make;
    std::map<std::string, FieldSetter, std::less<>> fields;
    std::map<std::string, BehaviourMessage, std::less<>> messages;
};

namespace detail {
void set_field(float& out, const FieldInput& in, const ObjectResolver&);
void set_field(int& out, const FieldInput& in, const ObjectResolver&);
void set_field(bool& out, const FieldInput& in, const ObjectResolver&);
void set_field(std::string& out, const FieldInput& in, const ObjectResolver&);
void set_field(SceneObject*& out, const FieldInput& in, const ObjectResolver&);
void set_field(std::vector<SceneObject*>& out, const FieldInput& in, const ObjectResolver&);
void set_field(std::vector<std::string>& out, const FieldInput& in, const ObjectResolver&);
}  // namespace detail

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(BehaviourType& type) : type_(type) {}

    template <class V, class Owner>
    TypeBuilder& field(std::string name, V Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        type_.fields[std::move(name)] = [member](Behaviour& b, const FieldInput& in,
                                                 const ObjectResolver& r) {
            detail::set_field(static_cast<T&>(b).*member, in, r);
        };
        return *this;
    }
    // A field reached through a function of the instance (one of a table's rows, say).
    template <class Get>
    requires(!std::is_member_pointer_v<Get> &&
             std::is_invocable_v<Get, T&>) TypeBuilder& field(std::string name, Get get) {
        type_.fields[std::move(name)] = [get](Behaviour& b, const FieldInput& in, const ObjectResolver& r) {
            detail::set_field(get(static_cast<T&>(b)), in, r);
        };
        return *this;
    }
    // A message without arguments run by a function of the instance: an immediate handler, or a
    // step routine started under the message's name.
    template <class F>
    requires(!std::is_member_pointer_v<F> &&
             std::is_invocable_v<F, T&>) TypeBuilder& message(std::string name, F run) {
        using R = std::invoke_result_t<F, T&>;
        BehaviourMessage m;
        m.run = [run, name](Behaviour& b, const std::vector<MessageArg>&) -> std::uint64_t {
            if constexpr (std::is_same_v<R, Routine>) {
                return b.start_routine(name, run(static_cast<T&>(b)));
            } else {
                run(static_cast<T&>(b));
                return 0;
            }
        };
        type_.messages[std::move(name)] = std::move(m);
        return *this;
    }
    // An immediate handler, or a step routine started under its own name; its arguments (strings
    // and floats) come from the content that calls it.
    template <class R, class Owner, class... Args>
    TypeBuilder& message(std::string name, R (Owner::*method)(Args...)) {
        static_assert(std::is_base_of_v<Owner, T>);
        static_assert(((std::is_same_v<std::decay_t<Args>, std::string> || std::is_same_v<Args, float>)&&...),
                      "operations take strings and floats");
        BehaviourMessage m;
        m.params = {(std::is_same_v<Args, float> ? 'f' : 's')...};
        m.run = [method, name](Behaviour& b, const std::vector<MessageArg>& args) -> std::uint64_t {
            auto call = [&]<std::size_t... I>(std::index_sequence<I...>) {
                return (static_cast<T&>(b).*method)(std::get<std::decay_t<Args>>(args[I])...);
            };
            if constexpr (std::is_same_v<R, Routine>) {
                return b.start_routine(name, call(std::index_sequence_for<Args...>{}));
            } else {
                call(std::index_sequence_for<Args...>{});
                return 0;
            }
        };
        type_.messages[std::move(name)] = std::move(m);
        return *this;
    }

    // What an instance will look up, its fields set from the scene file.
    TypeBuilder& needs(std::function<void(const T&, Needs&)> declare) {
        type_.needs = [declare](const Behaviour& b, Needs& n) { declare(static_cast<const T&>(b), n); };
        return *this;
    }

  private:
    BehaviourType& type_;
};

class BehaviourRegistry {
  public:
    template <class T, class Describe>
    void add(std::string name, Describe describe) {
        auto type = std::make_unique<BehaviourType>();
        type->name = name;
        type->make = [] { return std::make_unique<T>(); };
        TypeBuilder<T> builder(*type);
        describe(builder);
        types_[std::move(name)] = std::move(type);
    }
    template <class T>
    void add(std::string name) {
        add<T>(std::move(name), [](TypeBuilder<T>&) {});
    }
    const BehaviourType* find(std::string_view name) const {
        auto it = types_.find(name);
        return it == types_.end() ? nullptr : it->second.get();
    }
    const std::map<std::string, std::unique_ptr<BehaviourType>, std::less<>>& all() const { return types_; }

  private:
    std::map<std::string, std::unique_ptr<BehaviourType>, std::less<>> types_;
};

}  // namespace mk
