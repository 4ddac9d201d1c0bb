// What a child sees: the built-in player's whole run (all five cosmetics from a fresh install)
// drawn offscreen at 1080x1920 by SDL's software renderer, every frame timed from one presented
// frame to the next. Prints, per scene and stage, the median, p99 and worst frame; every frame
// over 16.7 ms with what it did; the first visit of each scene; and the run as a whole.
//
//   build/bench/mk_frames_bench [--seed N] [--launches N] [--warm] [--window]
//
// Each launch is a fresh install with an empty raster cache (--warm: the cache the first launch
// filled, as on a later launch). --window draws into a 1080x1920 window instead (needs a display;
// real time, so the run takes as long as its game time, and a frame counts its work, not the
// sleep that paces it to the display).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/desktop/desktop_driver.h"
#include "app/runner/autoplay.h"
#include "app/runner/session.h"
#include "platform/house_ads.h"

namespace {

using namespace mk;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kSmooth = 16.7;  // ms: a frame longer than this misses a 60 Hz display's refresh

struct Frame {
    int launch;
    double t;  // game seconds
    std::string scene, stage;
    double ms;  // since the frame before was presented
    DesktopDriver::FrameTimes parts;
    bool first_visit, swapped, advert;
    bool held;  // the held picture, while the launch's first one is made
    std::uint64_t rasterised;
    double upload_ms;
    std::size_t particles, turned;
};

// Drives the desktop player for the autoplay and notes each frame.
class TimedDriver : public FrameDriver {
  public:
    TimedDriver(DesktopDriver& d, int launch, std::vector<Frame>& out)
        : d_(d), launch_(launch), out_(out), paced_(!d.window().offscreen()) {
        d.engine().trace().set_sink([this](const std::string& line) { note(line); });
        last_ = Clock::now();
    }
    Engine& engine() override { return d_.engine(); }
    bool screenshot(const std::string& p, std::string& e) override { return d_.screenshot(p, e); }
    void frame() override {
        Engine& e = d_.engine();
        std::uint64_t loads = e.scene_loads(), rasterised = d_.sprites().rasterised_for_frames();
        int held = d_.first_picture().held_frames();
        double uploaded = d_.sprites().prefetch_upload_ms();
        d_.frame();
        auto now = Clock::now();
        Frame f;
        f.launch = launch_;
        f.t = e.time();
        f.scene = e.scene_name();
        f.swapped = e.scene_loads() != loads;
        f.held = d_.first_picture().held_frames() != held;
        if (f.swapped) stage_ = "start";
        f.first_visit = f.swapped && visited_.insert(f.scene).second;
        auto* ads = dynamic_cast<HouseAds*>(&e.ads());
        f.advert = ads && ads->interstitial_visible();
        f.stage = f.advert ? "advert" : stage_;
        f.parts = d_.last_frame();
        // A window sleeps out the display's frame time after each present: there the frame is
        // its work, which must fit in that time.
        f.ms = paced_ ? f.parts.step + f.parts.sound + f.parts.draw + f.parts.present
                      : std::chrono::duration<double, std::milli>(now - last_).count();
        f.rasterised = d_.sprites().rasterised_for_frames() - rasterised;
        f.upload_ms = d_.sprites().prefetch_upload_ms() - uploaded;
        f.particles = 0;
        for (const auto& o : e.objects())
            if (o->active() && o->particles) f.particles += o->particles->particles().size();
        f.turned = d_.scene().drawn_turned();
        out_.push_back(std::move(f));
        last_ = Clock::now();
    }

  private:
    // The stage is the step routine that began last in the scene ("wax_wait", "oven_btn").
    void note(const std::string& line) {
        if (line.find("\"ev\":\"routine\"") == std::string::npos) return;
        auto at = line.find("\"name\":\"");
        if (at == std::string::npos) return;
        at += 8;
        stage_ = line.substr(at, line.find('"', at) - at);
    }

    DesktopDriver& d_;
    int launch_;
    std::vector<Frame>& out_;
    bool paced_;
    Clock::time_point last_;
    std::string stage_ = "start";
    std::set<std::string> visited_{"Title"};
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    auto i = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

std::string cause(const Frame& f) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "step %.1f, sound %.1f, draw %.1f, present %.1f ms", f.parts.step,
                  f.parts.sound, f.parts.draw, f.parts.present);
    std::string s = buf;
    if (f.first_visit)
        s += "; first visit";
    else if (f.swapped)
        s += "; scene swap";
    if (f.advert) s += "; interstitial";
    if (f.held) s += "; held picture";
    if (f.rasterised) s += "; " + std::to_string(f.rasterised) + " rasterised";
    if (f.upload_ms >= 0.5) {
        std::snprintf(buf, sizeof buf, "; made-ahead uploads %.1f ms", f.upload_ms);
        s += buf;
    }
    if (f.particles) s += "; " + std::to_string(f.particles) + " particles";
    if (f.turned) s += "; " + std::to_string(f.turned) + " turned";
    double other = f.ms - f.parts.step - f.parts.sound - f.parts.draw - f.parts.present;
    if (other >= 2) {
        std::snprintf(buf, sizeof buf, "; %.1f ms outside the frame", other);
        s += buf;
    }
    return s;
}

void print_stats(const char* label, const std::vector<double>& ms) {
    std::printf(
        "%-44s %7zu %7.2f %7.2f %7.2f %6zu\n", label, ms.size(), percentile(ms, 0.5), percentile(ms, 0.99),
        ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()),
        static_cast<std::size_t>(std::count_if(ms.begin(), ms.end(), [](double m) { return m > kSmooth; })));
}

int run(int argc, char** argv) {
    std::uint64_t seed = 4;
    int launches = 1;
    bool warm = false, window = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc)
            seed = std::stoull(argv[++i]);
        else if (a == "--launches" && i + 1 < argc)
            launches = std::max(1, std::stoi(argv[++i]));
        else if (a == "--warm")
            warm = true;
        else if (a == "--window")
            window = true;
        else {
            std::cerr << "mk_frames_bench: unknown option '" << a
                      << "' (--seed N, --launches N, --warm, --window)\n";
            return 2;
        }
    }
    fs::path tmp = fs::temp_directory_path() / ("mk_frames_bench_" + std::to_string(::getpid()));
    fs::path rasters = tmp / "rasters";
    std::vector<Frame> frames;
    for (int launch = 1; launch <= launches; ++launch) {
        if (!warm || launch == 1) fs::remove_all(rasters);
        fs::path data = tmp / ("data" + std::to_string(launch));
        fs::create_directories(data);
        Options options;
        options.seed = seed;
        options.autoplay = true;
        options.offscreen = !window;
        Session session(options, data, content_roots(options));
        session.start();
        DesktopSettings s;
        s.window.offscreen = !window;
        s.window.default_w = 1080;
        s.window.default_h = 1920;
        s.open_urls = false;
        s.raster_cache = rasters;
        s.hold_first_picture = true;  // as the player does
        DesktopDriver desktop(session.engine(), s);
        TimedDriver timed(desktop, launch, frames);
        auto start = Clock::now();
        run_autoplay(timed, options);
        std::fprintf(stderr, "launch %d: %.1f s of game time in %.1f s\n", launch, session.engine().time(),
                     std::chrono::duration<double>(Clock::now() - start).count());
    }
    fs::remove_all(tmp);

    std::printf("%s at 1080x1920, software renderer, seed %llu, %d launch%s%s\n\n",
                window ? "in a window" : "offscreen", static_cast<unsigned long long>(seed), launches,
                launches == 1 ? "" : "es", warm ? " (later ones with the raster cache)" : "");
    std::printf("%-44s %7s %7s %7s %7s %6s\n", "scene / stage", "frames", "median", "p99", "worst", ">16.7");
    std::map<std::pair<std::string, std::string>, std::vector<double>> by_stage;
    std::map<std::string, std::vector<double>> firsts;
    std::vector<double> all;
    for (const Frame& f : frames) {
        // Offscreen nothing paces the held picture's frames: thousands of them would say nothing
        // of what a child sees. They are reported apart, below.
        if (f.held) continue;
        by_stage[{f.scene, f.stage}].push_back(f.ms);
        all.push_back(f.ms);
        if (f.first_visit) firsts[f.scene].push_back(f.ms);
    }
    for (const auto& [key, ms] : by_stage) print_stats((key.first + " / " + key.second).c_str(), ms);
    std::printf("\n");
    print_stats("whole run", all);
    std::printf("frames over 33 ms: %zu\n\n", static_cast<std::size_t>(std::count_if(
                                                  all.begin(), all.end(), [](double m) { return m > 33; })));

    std::printf("first visit of a scene (swap and first frame), worst of %d launch%s:\n", launches,
                launches == 1 ? "" : "es");
    for (const auto& [scene, ms] : firsts)
        std::printf("  %-20s %6.1f ms\n", scene.c_str(), *std::max_element(ms.begin(), ms.end()));
    for (int launch = 1; launch <= launches; ++launch) {
        double first_ms = -1, held_ms = 0;
        for (const Frame& f : frames) {
            if (f.launch != launch || !f.held) continue;
            if (first_ms < 0) first_ms = f.ms;
            held_ms += f.ms;
        }
        if (first_ms >= 0)
            std::printf(
                "launch %d: a held picture, first shown after %.1f ms, for %.1f ms while the title's "
                "pictures were made (not counted above)\n",
                launch, first_ms, held_ms);
    }
    std::printf("\nframes over %.1f ms:\n", kSmooth);
    for (const Frame& f : frames)
        if (f.ms > kSmooth)
            std::printf("  #%d t=%7.2f %-16s %-20s %6.1f ms: %s\n", f.launch, f.t, f.scene.c_str(),
                        f.stage.c_str(), f.ms, cause(f).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "mk_frames_bench: " << e.what() << "\n";
        return 1;
    }
}
