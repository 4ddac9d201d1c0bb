/*
 * Ties a behaviour to its object, engine and registered type, and turns values read from content
 * into typed fields. A message goes from send through the type's table to its handler, and a
 * handler that yields a routine comes back through start_routine. The set_field overloads check
 * the kind of the input before converting it and throw std::invalid_argument on a mismatch. bind
 * has to supply the object before engine, find or start_routine is used, since they go through it.
 */
#include "platform/behaviour.h"

#include <cmath>

#include "platform/engine.h"

namespace mk {

Engine& Behaviour::engine() const { return object_->engine(); }

SceneObject& Behaviour::find(std::string_view name) const { return engine().get(name); }

std::string_view Behaviour::type_name() const {
    return type_ ? std::string_view(type_->name) : own_type_name();
}

std::uint64_t Behaviour::start_routine(std::string_view name, Routine routine) {
    auto& e = engine();
    // Recorded before the routine starts, so this event precedes whatever the routine traces on
    // its way to its first wait.
    e.trace().event("routine", {{"behaviour", Trace::str(type_name())}, {"name", Trace::str(name)}});
    return e.routines().start(this, std::move(routine));
}

std::optional<std::uint64_t> Behaviour::send(std::string_view message, const std::vector<MessageArg>& args) {
    if (!type_) return std::nullopt;
    auto it = type_->messages.find(message);
    if (it == type_->messages.end()) return std::nullopt;
    // Handlers index args and read them with std::get, so the count and types must match before
    // run is called.
    if (!it->second.accepts(args))
        throw ContentError("'" + object().path() + "': " + std::string(type_name()) + "." +
                           std::string(message) + " expects " + it->second.signature());
    return it->second.run(*this, args);
}

bool BehaviourMessage::accepts(const std::vector<MessageArg>& args) const {
    if (args.size() != params.size()) return false;
    // A letter other than 'f' means a string: "sf" takes a string then a float, and refuses the
    // reverse at its first argument.
    for (std::size_t i = 0; i < args.size(); ++i)
        if ((params[i] == 'f') != std::holds_alternative<float>(args[i])) return false;
    return true;
}

std::string BehaviourMessage::signature() const {
    std::string s = "(";
    for (std::size_t i = 0; i < params.size(); ++i)
        s += std::string(i ? ", " : "") + (params[i] == 'f' ? "float" : "string");
    return s + ")";
}

namespace detail {

namespace {
[[noreturn]] void wrong(const char* wanted) { throw std::invalid_argument(std::string("expects ") + wanted); }
}  // namespace

// Beyond this a number is no setting of this game, and beyond a float's or an int's range its
// conversion would be undefined.
constexpr double kMaxField = 1e9;

void set_field(float& out, const FieldInput& in, const ObjectResolver&) {
    if (in.kind != FieldInput::Kind::Number) wrong("a number");
    // The negated <= also refuses NaN, for which the comparison is false.
    if (!(std::fabs(in.number) <= kMaxField)) wrong("a number from -1e9 to 1e9");
    out = static_cast<float>(in.number);
}

void set_field(int& out, const FieldInput& in, const ObjectResolver&) {
    // 2.5 differs from its floor and is refused, as is NaN; infinity equals its floor and is left
    // to the range check below.
    if (in.kind != FieldInput::Kind::Number || in.number != std::floor(in.number)) wrong("a whole number");
    if (!(std::fabs(in.number) <= kMaxField)) wrong("a whole number from -1e9 to 1e9");
    out = static_cast<int>(in.number);
}

void set_field(bool& out, const FieldInput& in, const ObjectResolver&) {
    if (in.kind != FieldInput::Kind::Bool) wrong("true or false");
    out = in.boolean;
}

void set_field(std::string& out, const FieldInput& in, const ObjectResolver&) {
    if (in.kind != FieldInput::Kind::String) wrong("a string");
    out = in.text;
}

void set_field(SceneObject*& out, const FieldInput& in, const ObjectResolver& resolve) {
    if (in.kind == FieldInput::Kind::Null) {
        out = nullptr;
        return;
    }
    if (in.kind != FieldInput::Kind::String) wrong("an object name");
    out = resolve(in.text);
    if (!out) throw std::invalid_argument("names no object '" + in.text + "'");
}

// Items go through the single-object overload, so a null item becomes a null entry. A bad item
// throws with the earlier ones already stored.
void set_field(std::vector<SceneObject*>& out, const FieldInput& in, const ObjectResolver& resolve) {
    if (in.kind != FieldInput::Kind::Array) wrong("an array of object names");
    out.clear();
    for (const auto& item : in.items) {
        SceneObject* o = nullptr;
        set_field(o, item, resolve);
        out.push_back(o);
    }
}

void set_field(std::vector<std::string>& out, const FieldInput& in, const ObjectResolver& r) {
    if (in.kind != FieldInput::Kind::Array) wrong("an array of strings");
    out.clear();
    for (const auto& item : in.items) {
        std::string s;
        set_field(s, item, r);
        out.push_back(std::move(s));
    }
}

}  // namespace detail
}  // namespace mk
