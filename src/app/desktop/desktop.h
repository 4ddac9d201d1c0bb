#pragma once
// The desktop player: a real window (or an offscreen one), SDL2 drawing, sound and pointer.
#include <memory>

#include "app/runner/frame_driver.h"
#include "app/runner/options.h"
#include "app/runner/session.h"

namespace mk {

// Opens the window and the audio device. Throws std::runtime_error when SDL cannot.
std::unique_ptr<FrameDriver> make_desktop_driver(Session& session, const Options& options);

}  // namespace mk
