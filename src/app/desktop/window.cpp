#include "app/desktop/window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string_view>

namespace mk {

namespace {

// The default size, or smaller to fit the usable area of the display (keeping 9:16).
SDL_Point fitted_window_size(int w, int h) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {w, h};
    int max_h = static_cast<int>(usable.h * 0.92);  // room for the title bar
    int max_w = usable.w;
    double scale = std::min({1.0, static_cast<double>(max_h) / h, static_cast<double>(max_w) / w});
    int fitted_h = std::max(160, static_cast<int>(h * scale));
    return {static_cast<int>(std::lround(static_cast<double>(fitted_h) * w / h)), fitted_h};
}

// A GL that draws on the CPU (Mesa's llvmpipe and softpipe on a machine without a GPU,
// SwiftShader): SDL's own software renderer, which copies sprites at their own size, is several
// times cheaper than it.
bool software_gl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!get_string) return false;
    const auto* name = reinterpret_cast<const char*>(get_string(0x1F01));  // GL_RENDERER
    if (!name) return false;
    std::string_view n(name);
    for (std::string_view soft : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
        if (n.find(soft) != std::string_view::npos) return true;
    return false;
}

// A cheap look before loading a GL at all: on Linux a GPU's driver shows as a DRM node, and
// without one the only GL there is draws on the CPU (loading it costs 100+ ms and 60 MB).
bool surely_no_gpu() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("card") ||
            entry.path().filename().string().starts_with("renderD"))
            return false;
    return true;
#else
    return false;
#endif
}

// The note is trusted for a week; then the GL is tried again (a driver may have come).
bool software_gl_noted(const std::filesystem::path& note) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (note.empty() || !fs::exists(note, ec)) return false;
    auto age = fs::file_time_type::clock::now() - fs::last_write_time(note, ec);
    return !ec && age < std::chrono::hours(24 * 7);
}

void note_software_gl(const std::filesystem::path& note) {
    if (note.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(note.parent_path(), ec);
    std::ofstream(note) << "software GL: the software renderer\n";
}

}  // namespace

Window::Window(const WindowSettings& settings) {
    if (settings.offscreen) {
        target_.reset(SDL_CreateRGBSurfaceWithFormat(0, settings.offscreen_w, settings.offscreen_h, 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
        if (!target_) throw_sdl("cannot make the offscreen target");
        renderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
        if (!renderer_) throw_sdl("cannot make the offscreen renderer");
        return;
    }
    SDL_Point size = fitted_window_size(settings.default_w, settings.default_h);
    window_.reset(SDL_CreateWindow("Makeup Kitchen", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw_sdl("cannot open the window");
    SDL_SetWindowMinimumSize(window_.get(), 90, 160);
    bool noted = software_gl_noted(settings.renderer_note) || surely_no_gpu();
    if (!noted)
        renderer_.reset(
            SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (noted || (renderer_ && software_gl(renderer_.get()))) {
        renderer_.reset();
        if (!noted) note_software_gl(settings.renderer_note);
        // The software renderer's window surface straight to the display, not through that GL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!renderer_)
        renderer_.reset(
            SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) throw_sdl("cannot make a renderer for the window");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0)
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

SDL_Point Window::output_size() const {
    SDL_Point s{0, 0};
    if (SDL_GetRendererOutputSize(renderer(), &s.x, &s.y) != 0) return {0, 0};
    return s;
}

SDL_FPoint Window::window_to_output(float wx, float wy) const {
    if (!window_) return {wx, wy};
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    SDL_Point out = output_size();
    if (ww <= 0 || wh <= 0) return {wx, wy};
    return {wx * static_cast<float>(out.x) / static_cast<float>(ww),
            wy * static_cast<float>(out.y) / static_cast<float>(wh)};
}

SDL_FPoint Window::touch_to_output(float nx, float ny) const {
    SDL_Point out = output_size();
    return {nx * static_cast<float>(out.x), ny * static_cast<float>(out.y)};
}

void Window::toggle_fullscreen() {
    if (!window_) return;
    bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        SDL_Log("cannot switch full screen: %s", SDL_GetError());
}

void Window::begin_frame() {
    SDL_Renderer* r = renderer();
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    // Only the bars: the scene clears the view itself unless its backdrop covers it (clearing
    // a full-screen target costs as much as copying a backdrop in software).
    SDL_Point out = output_size();
    GameView v = view();
    const SDL_Rect bars[4] = {{0, 0, out.x, v.y},
                              {0, v.y + v.h, out.x, out.y - v.y - v.h},
                              {0, v.y, v.x, v.h},
                              {v.x + v.w, v.y, out.x - v.x - v.w, v.h}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(r, &bar);
    SDL_Rect clip = v.rect();
    SDL_RenderSetClipRect(r, &clip);
}

void Window::present() {
    // Offscreen too: presenting is what flushes the renderer's queued commands.
    SDL_RenderPresent(renderer());
}

double Window::display_hz() {
    // Asked again now and then: the window may have moved to another display.
    if (hz_ > 0 && ++frames_since_hz_ < 120) return hz_;
    frames_since_hz_ = 0;
    hz_ = 60;
    SDL_DisplayMode mode;
    int display = window_ ? SDL_GetWindowDisplayIndex(window_.get()) : -1;
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        hz_ = std::clamp(mode.refresh_rate, 24, 360);
    return hz_;
}

void Window::wait_for_next_frame() {
    if (!window_) return;
    // Without vsync, sleep until the display would show the next frame rather than drawing
    // frames nobody sees. A renderer may claim vsync and not have it (a virtual display, a
    // software GL), so it is paced too, a little faster than the display so that a real vsync
    // always sets the rate.
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const auto period = static_cast<Uint64>(static_cast<double>(freq) / display_hz() * (vsync_ ? 0.9 : 1.0));
    Uint64 now = SDL_GetPerformanceCounter();
    if (next_frame_ == 0 || now > next_frame_ + period) next_frame_ = now;  // behind: start afresh
    next_frame_ += period;
    if (now >= next_frame_) return;
    auto ms = static_cast<Uint32>((next_frame_ - now) * 1000 / freq);
    if (ms > 0) SDL_Delay(ms);
}

SurfacePtr Window::read_pixels(const SDL_Rect& rect) const {
    // RGB without alpha: a window's alpha channel means nothing and would make a PNG see-through.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 24, SDL_PIXELFORMAT_RGB24));
    if (!s) throw_sdl("cannot make a surface for the screenshot");
    if (SDL_RenderReadPixels(renderer(), &rect, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) != 0)
        throw_sdl("cannot read the pixels of the game view");
    return s;
}

}  // namespace mk
