#pragma once
// What the scenario driver and the autoplayer need of a running game: advance one frame, and
// take a picture. Headless runs step fixed frames; the desktop player runs real ones.
#include <string>

#include "platform/engine.h"
#include "platform/state_trace.h"

namespace mk {

class FrameDriver {
  public:
    virtual ~FrameDriver() = default;
    virtual Engine& engine() = 0;
    virtual void frame() = 0;
    // Writes a PNG; returns false with a reason when this driver cannot draw.
    virtual bool screenshot(const std::string& png_path, std::string& error) = 0;
    virtual bool quit_requested() const { return false; }
};

class HeadlessDriver : public FrameDriver {
  public:
    HeadlessDriver(Engine& engine, int fps) : engine_(engine), step_(kTicksPerSecond / fps) {}
    Engine& engine() override { return engine_; }
    void frame() override {
        engine_.step(step_);
        engine_.pictures().take();  // no pixels to take them from
        if (state_) state_->after_frame();
    }
    // Also traces the objects' state between the events (--trace-state).
    void trace_state(StateTrace* state) { state_ = state; }
    bool screenshot(const std::string&, std::string& error) override {
        error = "needs a window (run without --headless, or with --offscreen)";
        return false;
    }
    Ticks step() const { return step_; }

  private:
    Engine& engine_;
    Ticks step_;
    StateTrace* state_ = nullptr;
};

}  // namespace mk
