// Preloaded into the game by bench/cold_start.sh (LD_PRELOAD): notes when its first frame was
// presented, so a launch is timed to the first picture rather than to the end of the process, and
// when its last one was (a first launch shows a held picture before the title's own first frame).
// MK_FIRST_PRESENT_FILE names the file that gets the wall clock of both, in ns since the epoch,
// a line each.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    static long long first = ns;
    // A launch timed with --max-time presents a few frames only: the file is written at each.
    const char* path = std::getenv("MK_FIRST_PRESENT_FILE");
    if (std::FILE* f = path ? std::fopen(path, "w") : nullptr) {
        std::fprintf(f, "%lld\n%lld\n", first, ns);
        std::fclose(f);
    }
}
