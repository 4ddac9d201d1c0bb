// A particle material file: a colour or a content error naming it.
#include <filesystem>
#include <fstream>

#include "fuzz_dir.h"
#include "platform/behaviour.h"
#include "platform/resources.h"

// Writes the raw input as a material file in a folder kept for the whole process, then asks for
// its colour. A ContentError is an accepted answer; another exception escapes and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path root = mk::fuzz::scratch_dir("material");
    std::filesystem::create_directories(root / "materials");
    std::ofstream(root / "materials" / "fuzz.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Built anew for each input, so nothing read for an earlier one remains.
    mk::Resources resources({root});
    try {
        resources.material_color("fuzz");
    } catch (const mk::ContentError&) {
    }
    return 0;
}
