// The parental gate as the desktop player draws it: in front of the scene, the screen around the
// panel dimmed, each key and the close button filling exactly the box that takes its press.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "app/desktop/desktop_driver.h"
#include "app/runner/session.h"
#include "platform/parental_gate.h"

namespace mk {
namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};
int brightness(Rgb c) { return c.r + c.g + c.b; }
bool near(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class GatePicture : public ::testing::Test {
  protected:
    void SetUp() override {
        data = fs::path(testing::TempDir()) / ("mk_render_gate_" + std::to_string(::getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
        options.offscreen = true;
        options.first_scene = "render_test";
        options.content.push_back(MK_TEST_CONTENT);
        session = std::make_unique<Session>(options, data, content_roots(options));
        session->start();
        DesktopSettings s;
        s.window.offscreen = true;
        s.window.offscreen_w = 1080;
        s.window.offscreen_h = 1920;
        s.open_urls = false;
        driver = std::make_unique<DesktopDriver>(session->engine(), s);
        driver->frame();
    }
    void TearDown() override {
        driver.reset();
        session.reset();
        fs::remove_all(data);
    }
    SurfacePtr picture() {
        driver->draw();
        return driver->window().read_pixels(driver->window().view().rect());
    }
    Rgb at(const SDL_Surface* s, float wx, float wy) {
        SDL_FPoint p = driver->window().view().to_pixels(Vec3{wx, wy, 0});
        SDL_FPoint o = driver->window().view().to_pixels(Vec3{-Camera::kHalfWidth, Camera::kHalfHeight, 0});
        const auto* px = static_cast<const Uint8*>(s->pixels) + static_cast<int>(p.y - o.y) * s->pitch +
                         static_cast<int>(p.x - o.x) * 3;
        return {px[0], px[1], px[2]};
    }
    fs::path data;
    Options options;
    std::unique_ptr<Session> session;
    std::unique_ptr<DesktopDriver> driver;
};

TEST_F(GatePicture, DrawsThePanelInFrontWithItsKeysAndCloseButtonOnTheirBoxes) {
    SurfacePtr before = picture();
    session->engine().gate().ask({});
    ASSERT_TRUE(session->engine().gate().open());
    SurfacePtr gate = picture();

    // Outside the panel the scene shows through, darker.
    for (Vec2 p : {Vec2{0, 4.2f}, Vec2{-2.7f, -4.0f}, Vec2{2.7f, 3.5f}}) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        EXPECT_LT(brightness(at(gate.get(), p.x, p.y)), brightness(at(before.get(), p.x, p.y)) * 0.6);
    }
    // Each key's rim runs along its box: just inside is the key, just outside the card.
    const Rgb card = at(gate.get(), 0, ParentalGate::kPanel.y_min + 0.15f);
    for (int i = 0; i < ParentalGate::kKeys; ++i) {
        SCOPED_TRACE("key " + std::to_string(i));
        ParentalGate::Box b = ParentalGate::key_box(i);
        float y = b.centre().y;
        EXPECT_FALSE(near(at(gate.get(), b.x_min + 0.04f, y), card));
        EXPECT_FALSE(near(at(gate.get(), b.x_max - 0.04f, y), card));
        EXPECT_TRUE(near(at(gate.get(), b.x_min - 0.04f, y), card));
        EXPECT_TRUE(near(at(gate.get(), b.x_max + 0.04f, y), card));
    }
    // The close button is a disc filling its box.
    const ParentalGate::Box& c = ParentalGate::kClose;
    EXPECT_FALSE(near(at(gate.get(), c.centre().x, c.y_min + 0.04f), card));
    EXPECT_FALSE(near(at(gate.get(), c.x_min + 0.04f, c.centre().y), card));

    session->engine().gate().close();
    SurfacePtr after = picture();
    EXPECT_TRUE(near(at(after.get(), 0, 4.2f), at(before.get(), 0, 4.2f), 2)) << "closed, it is gone";
}

}  // namespace
}  // namespace mk
