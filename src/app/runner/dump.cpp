/*
 * Builds a JSON picture of the live scene and writes it to a file. dump_scene makes one record per
 * object in the engine's own order: transform, sorting order and behaviours are in each record,
 * while a component block appears only when the object carries that component. write_dump opens
 * the target first, so a path that is refused fails before the scene is walked.
 */
#include "app/runner/dump.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/runner/output_file.h"

namespace mk {

namespace {
nlohmann::json vec(Vec3 v) { return {v.x, v.y, v.z}; }
nlohmann::json color(Color c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

std::string dump_scene(Engine& engine) {
    nlohmann::json objects = nlohmann::json::array();
    for (const auto& o : engine.objects()) {
        nlohmann::json j;
        j["name"] = o->name();
        j["path"] = o->path();
        j["active"] = o->active();
        j["survives"] = o->survives();
        j["position"] = vec(o->position());
        j["local_position"] = vec(o->local_position());
        j["rotation"] = vec(o->rotation());
        j["scale"] = vec(o->local_scale());
        j["order"] = o->sorting_order();
        // A component the object lacks leaves its key out instead of writing null, so a reader
        // must test for the key.
        if (o->sprite)
            j["sprite"] = {{"sprite", o->sprite->sprite},
                           {"enabled", o->sprite->enabled},
                           {"order", o->sprite->order},
                           {"color", color(o->sprite->color)},
                           {"flip_x", o->sprite->flip_x}};
        if (o->image)
            j["image"] = {{"sprite", o->image->sprite},
                          {"enabled", o->image->enabled},
                          {"color", color(o->image->color)}};
        if (o->collider)
            j["collider"] = {{"center", {o->collider->center.x, o->collider->center.y}},
                             {"size", {o->collider->size.x, o->collider->size.y}},
                             {"enabled", o->collider->enabled}};
        if (o->audio) j["audio"] = {{"clip", o->audio->clip}, {"playing", o->audio->is_playing()}};
        if (o->particles)
            j["particles"] = {{"material", o->particles->material}, {"playing", o->particles->is_playing()}};
        if (o->button) j["button"] = {{"message", o->button->message}, {"enabled", o->button->enabled}};
        nlohmann::json behaviours = nlohmann::json::array();
        for (const auto& b : o->behaviours()) behaviours.push_back(std::string(b->type_name()));
        j["behaviours"] = behaviours;
        j["tweening"] = engine.tweens().running_on(*o);
        objects.push_back(j);
    }
    nlohmann::json doc = {{"scene", engine.scene_name()}, {"t", engine.time()}, {"objects", objects}};
    // One space of indent puts each value on its own line, so two dumps can be compared line by
    // line.
    return doc.dump(1);
}

void write_dump(Engine& engine, const std::string& file) {
    OutputFile out = open_output_file(file);
    std::string text = dump_scene(engine) + "\n";
    // fwrite may only fill the stream's buffer, so the flush is what reveals a full disk;
    // FileCloser drops the result of fclose and could not report it.
    if (std::fwrite(text.data(), 1, text.size(), out.get()) != text.size() || std::fflush(out.get()) != 0)
        throw std::runtime_error("cannot write the dump file '" + file + "'");
}

}  // namespace mk
