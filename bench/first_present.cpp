// Preloaded into the game by bench/cold_start.sh (LD_PRELOAD): notes when its first frame was
// presented, so a launch is timed to the first picture rather than to the end of the process.
// MK_FIRST_PRESENT_FILE names the file that gets the wall clock of it, in ns since the epoch.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
    static bool noted = false;
    if (noted) return;
    noted = true;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const char* path = std::getenv("MK_FIRST_PRESENT_FILE");
    if (std::FILE* f = path ? std::fopen(path, "w") : nullptr) {
        std::fprintf(f, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fclose(f);
    }
}
