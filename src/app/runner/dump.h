#pragma once
#include <string>

#include "platform/engine.h"

namespace mk {
// Every object of the scene and its state as JSON: what `dump FILE` writes.
std::string dump_scene(Engine& engine);
void write_dump(Engine& engine, const std::string& file);  // throws std::runtime_error naming the file
}  // namespace mk
