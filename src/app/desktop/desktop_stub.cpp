// Placeholder until the SDL player lands: keeps the binary linking.
#include <stdexcept>

#include "app/desktop/desktop.h"

namespace mk {
std::filesystem::path default_data_dir() { return std::filesystem::path(".") / "userdata"; }
std::unique_ptr<FrameDriver> make_desktop_driver(Session&, const Options&) {
    throw std::runtime_error("the desktop player is not built yet; use --headless");
}
}  // namespace mk
