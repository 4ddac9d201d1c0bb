// soundgen: writes every sound of the game as a WAV file (see README.md).

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "sounds.h"
#include "synth/wav.h"

namespace {

constexpr const char* kUsage =
    "usage: soundgen DIR [NAME...]  write NAME.wav into DIR (every sound when no NAME is given)\n"
    "       soundgen --list         list the sounds with their lengths in seconds\n"
    "       soundgen --check        render every sound and check levels, lengths and loop joins\n";

int list_sounds() {
    for (const soundgen::SoundRecipe& r : soundgen::sound_table()) {
        // %s needs a terminated string, and the temporary made here lives until printf returns.
        std::printf("%-16s %6.3f%s\n", std::string(r.name).c_str(), r.seconds, r.loops ? "  loop" : "");
    }
    return 0;
}

// A sound that was renamed or dropped must not linger in the output folder, where the game
// and the content checks would still find it.
void remove_stale(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::filesystem::path& p = entry.path();
        // Looks only at files directly in the folder and leaves other extensions alone; a WAV file
        // stays if its name without the extension is still in the table.
        if (entry.is_regular_file() && p.extension() == ".wav" &&
            soundgen::find_sound(p.stem().string()) == nullptr) {
            std::filesystem::remove(p);
        }
    }
}

// Resolves every name before touching the disk, so one mistyped name leaves the folder as it was.
// Returns 0 on success, 1 when the folder cannot be created and 2 for an unknown name; errors
// thrown while rendering or writing are left to main.
int write_sounds(const std::filesystem::path& dir, const std::vector<std::string_view>& names) {
    std::vector<const soundgen::SoundRecipe*> chosen;
    if (names.empty()) {
        for (const soundgen::SoundRecipe& r : soundgen::sound_table()) chosen.push_back(&r);
    }
    for (std::string_view n : names) {
        const soundgen::SoundRecipe* r = soundgen::find_sound(n);
        if (r == nullptr) {
            std::cerr << "soundgen: there is no sound named '" << n << "' (soundgen --list shows them)\n";
            return 2;
        }
        chosen.push_back(r);
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::cerr << "soundgen: cannot create '" << dir.string() << "': " << ec.message() << "\n";
        return 1;
    }
    // Only a full run clears out old files, and it must come after the folder is created, since
    // listing a missing one throws.
    if (names.empty()) remove_stale(dir);
    const std::vector<soundgen::Signal> sounds = soundgen::make_sounds(chosen);
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        // Relies on make_sounds returning the signals in the order of chosen.
        soundgen::write_wav(dir / (std::string(chosen[i]->name) + ".wav"), sounds[i]);
    }
    return 0;
}

}  // namespace

// Exits with 0 on success, 1 when the work or a check fails, and 2 for wrong usage.
int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    try {
        if (args.empty()) {
            std::cerr << kUsage;
            return 2;
        }
        if (args[0] == "--help" || args[0] == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (args[0] == "--list" || args[0] == "--check") {
            if (args.size() > 1) {
                std::cerr << "soundgen: " << args[0] << " takes no arguments (got '" << args[1] << "')\n";
                return 2;
            }
            // run_check returns a count, which is reduced to 0 or 1 because POSIX keeps only the
            // low eight bits of an exit status: 256 failures would read as success.
            return args[0] == "--list" ? list_sounds() : (soundgen::run_check(std::cout) == 0 ? 0 : 1);
        }
        // Options are refused in any position, so one placed after DIR is not looked up as a sound
        // name.
        for (std::string_view a : args) {
            if (a.starts_with("-")) {
                std::cerr << "soundgen: unknown option '" << a << "'\n" << kUsage;
                return 2;
            }
        }
        // With DIR alone the list of names is empty, which write_sounds takes to mean every sound.
        return write_sounds(std::filesystem::path(args[0]), {args.begin() + 1, args.end()});
    } catch (const std::exception& e) {
        std::cerr << "soundgen: " << e.what() << "\n";
        return 1;
    }
}
