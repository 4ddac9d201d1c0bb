#pragma once
// What the scene benchmarks share: a game that starts at one scene, offscreen with a data folder
// of its own, driven headless or drawn at 1080x1920 by SDL's software renderer; scenario steps
// that bring it to the moment measured; and the stirring swing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/runner/frame_driver.h"
#include "app/runner/session.h"

namespace mk::bench {

enum class Drawing { Headless, Drawn };

class BenchGame {
  public:
    BenchGame(const std::string& first_scene, Drawing drawing);
    Engine& engine() { return session_.engine(); }
    FrameDriver& driver() { return *driver_; }
    void frame() { driver_->frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void play(const std::string& steps);  // scenario commands

    // Presses the stirring tool and parks the stir count on a milestone with strokes out of reach,
    // so that every frame from then on starts that milestone's tweens again: the heaviest moment.
    template <class Script>
    void hold_stirring(int count) {
        auto& script = engine().get_behaviour<Script>();
        script.a = count;
        script.threshold = 1e9f;
        press_tool("Spoon");
    }

  private:
    void press_tool(const char* tool);

    Options options_;
    Session session_;
    std::unique_ptr<FrameDriver> driver_;
};

// The lines of a scenario file from the first that contains `from` ("" for the start) to the end
// of the first line after it that contains `to`, with "{Color}"/"{color}" standing for `color`.
std::string steps_between(const std::string& file, const std::string& from, const std::string& to,
                          const std::string& color = "Pink");

// Each iteration one frame, the finger swung to the other end of x0..x1 at height y.
void swing(benchmark::State& state, BenchGame& game, float x0, float x1, float y);

}  // namespace mk::bench
