#pragma once
// Pictures the game asks to be taken of part of the view (the vanity's camera). The player that
// draws takes each after its next frame and writes it as a PNG; a headless run has no pixels, and
// its requests are dropped. Nothing here leaves the device.
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/math.h"

namespace mk {

struct PictureRequest {
    std::filesystem::path file;  // where the PNG goes
    Vec2 min, max;               // the world box it shows
};

class Pictures {
  public:
    void request(PictureRequest r) { pending_.push_back(std::move(r)); }
    std::vector<PictureRequest> take() { return std::exchange(pending_, {}); }
    bool pending() const { return !pending_.empty(); }

  private:
    std::vector<PictureRequest> pending_;
};

}  // namespace mk
