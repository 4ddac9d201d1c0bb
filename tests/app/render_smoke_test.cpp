// The desktop player drawing offscreen: every scene of the game makes a real picture, and a
// small fixture scene shows that sprites land where they should (mirrored, foreshortened,
// faded, sorted), with particles, text, letterbox bars, adverts, pointer and sound.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "app/desktop/advert_renderer.h"
#include "app/desktop/canvas.h"
#include "app/desktop/desktop.h"
#include "app/desktop/desktop_driver.h"
#include "app/desktop/quad.h"
#include "app/desktop/raster_cache.h"
#include "app/desktop/svg_sprite.h"
#include "app/desktop/texture_upload.h"
#include "app/desktop/turned_sprite.h"
#include "app/runner/session.h"
#include "platform/house_ads.h"
#include "shell/GameManager.h"

namespace mk {
namespace {

namespace fs = std::filesystem;

// A folder of its own for one test, removed afterwards.
struct TempDir {
    // The name joins the label, the process id and a counter shared by all instances, so test
    // processes running side by side and several folders within one test do not collide, as with
    // the "data" and "shot" folders that are alive together.
    explicit TempDir(const std::string& what) {
        static std::atomic<int> n{0};
        path = fs::path(testing::TempDir()) /
               ("mk_render_" + what + "_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        // A run that was killed may have left a folder of this name behind; tests that look at
        // what a folder holds need it to start empty.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() {
        // The overload taking an error code is used because a destructor that throws ends the
        // program; a folder that cannot be removed is simply left.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    // A copy would make two owners of one folder, and the first to go would delete it under the
    // other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    fs::path path;
};

// The default size is exactly 9:16, so the view fills the output and picture coordinates equal
// output coordinates. The helpers built on kView depend on that size; a test that asks for another
// must work with the window's own view.
DesktopSettings offscreen(int w = 1080, int h = 1920) {
    DesktopSettings s;
    s.window.offscreen = true;
    s.window.offscreen_w = w;
    s.window.offscreen_h = h;
    s.open_urls = false;
    return s;
}

// One offscreen run of the game on the test content.
struct Player {
    // The order matters: the options are filled first, the session is built on them and started,
    // and the driver comes last because it works on that session's engine. Roots passed in
    // extra_content come before the shared test content.
    explicit Player(const std::string& scene, DesktopSettings settings = offscreen(),
                    std::vector<std::string> extra_content = {}) {
        options.offscreen = true;
        options.first_scene = scene;
        options.content = std::move(extra_content);
        options.content.push_back(MK_TEST_CONTENT);
        session = std::make_unique<Session>(options, data.path, content_roots(options));
        session->start();
        driver = std::make_unique<DesktopDriver>(session->engine(), settings);
    }
    Engine& engine() { return session->engine(); }
    // Steps whole frames until the engine's clock has moved on by the given time, so it may
    // overshoot by part of a step. It relies on frame() moving the clock: with the driver
    // suspended the clock stands still and this loop would not end.
    void run(double seconds) {
        Ticks end = engine().now() + to_ticks(seconds);
        while (engine().now() < end) driver->frame();
    }
    // The game view as drawn now.
    SurfacePtr picture() {
        // Calls draw() and not frame(), so a test can change an object and see the change without
        // stepping the game. The pixels are cut to the view: (0, 0) here is the view's corner,
        // which is not the window's corner when there are bars.
        driver->draw();
        return driver->window().read_pixels(driver->window().view().rect());
    }
    SceneObject& object(const std::string& name) { return engine().get(name); }

    // Members are destroyed in reverse order, which is what is needed here: the driver goes before
    // the session whose engine it uses, and the data folder is removed after both.
    TempDir data{"data"};
    Options options;
    std::unique_ptr<Session> session;
    std::unique_ptr<DesktopDriver> driver;
};

// Channels are int so that near() can subtract them without wrapping. The ordering exists for use
// as a key in std::map and std::set and says nothing about brightness.
struct Rgb {
    int r, g, b;
    friend bool operator<(Rgb a, Rgb b) { return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b); }
};
// Found by the test framework when an assertion prints a colour, so a failed comparison shows
// numbers in place of raw bytes.
std::ostream& operator<<(std::ostream& os, Rgb c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Pixels of an RGB24 surface (what the player reads back).
Rgb at(const SDL_Surface* s, int x, int y) {
    // Rows are stepped by pitch because a surface may pad them beyond w * 3 bytes. Nothing checks
    // the bounds or the format: x and y must lie inside, and a 32-bit surface must be converted to
    // RGB24 first.
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 3;
    return {p[0], p[1], p[2]};
}
// Compares channel by channel, limits included: with tolerance 10, (245, 10, 0) counts as red and
// (244, 0, 0) does not. EXPECT_PRED3 calls it through its name as a plain function, where the
// default argument does not apply, so those callers pass the tolerance themselves.
bool near(Rgb a, Rgb b, int tolerance = 10) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The view of the default output size: ten world units over 1920 pixels is 192 pixels a unit, with
// the world's origin at pixel (540, 960).
const GameView kView = GameView::fit(1080, 1920);
// World y points up and pixel y down, and fractions are cut off. For example (1.25, 3.2) gives x =
// 540 + 240 = 780 and y = 960 - 614.4, cut to 345.
SDL_Point pixel_of(float wx, float wy) {
    SDL_FPoint p = kView.to_pixels(Vec3{wx, wy, 0});
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}
// Valid just for pictures of the default 1080 x 1920 output, since the position comes from kView
// and not from the surface.
Rgb world_at(const SDL_Surface* s, float wx, float wy) {
    SDL_Point p = pixel_of(wx, wy);
    return at(s, p.x, p.y);
}

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kYellow{255, 255, 0}, kBlack{0, 0, 0};

// --- every scene of the game draws a real picture ---------------------------------------------

std::vector<std::string> scenes_to_draw() {
    // A set, because both content roots may hold a scene of the same name and a parameter listed
    // twice would give two tests one name. The fixture scene is put in by hand and so is there
    // even if neither folder can be read.
    std::set<std::string> names{"render_test"};
    for (const char* root : {MK_SOURCE_CONTENT, MK_BUILD_CONTENT}) {
        std::error_code ec;
        // With the error code a missing folder gives an empty range in place of an exception,
        // which matters because this runs while the tests are being registered.
        for (const auto& entry : fs::directory_iterator(fs::path(root) / "scenes", ec))
            if (entry.path().extension() == ".json") names.insert(entry.path().stem().string());
    }
    return {names.begin(), names.end()};
}

// A link planted in the screenshot folder is not written through.
TEST(RenderFixture, AScreenshotIsNeverWrittenThroughALink) {
    Player p("render_test");
    TempDir dir("shot_link");
    const fs::path victim = dir.path / "victim.txt", png = dir.path / "planted.png";
    std::ofstream(victim) << "keep me\n";
    fs::create_symlink(victim, png);
    std::string error;
    EXPECT_FALSE(p.driver->screenshot(png.string(), error));
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
    // The refusal alone would not show that nothing had been written before it, so the link's
    // target is read back as well.
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me\n");
}

// Carries no state of its own; the parameter is the name of the scene, and each test builds its
// own Player from it.
class RenderScenes : public testing::TestWithParam<std::string> {};

TEST_P(RenderScenes, DrawsAPictureThatIsNotBlank) {
    Player p(GetParam());
    p.run(2.0);  // long enough for things to fly in
    TempDir dir("shot");
    fs::path png = dir.path / (GetParam() + ".png");
    std::string error;
    ASSERT_TRUE(p.driver->screenshot(png.string(), error)) << error;

    // The file is read back from disk, so this covers the PNG writing as well as the drawing. The
    // decoder picks its own pixel format, hence the conversion before at() may read the pixels.
    SurfacePtr loaded(IMG_Load(png.string().c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    SurfacePtr rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
    ASSERT_EQ(rgb->w, 1080);
    ASSERT_EQ(rgb->h, 1920);
    // One pixel in sixteen is counted, 270 x 480 = 129600 samples. The picture passes with at
    // least 32 different colours and with its commonest colour on fewer than 116640 of them, which
    // a cleared screen with one small sprite would fail.
    std::map<Rgb, int> colours;
    int samples = 0;
    for (int y = 0; y < rgb->h; y += 4)
        for (int x = 0; x < rgb->w; x += 4, ++samples) ++colours[at(rgb.get(), x, y)];
    int most = 0;
    for (const auto& [c, n] : colours) most = std::max(most, n);
    EXPECT_GE(colours.size(), 32u) << "scene '" << GetParam() << "' draws almost nothing";
    EXPECT_LT(most, samples * 9 / 10) << "scene '" << GetParam() << "' is nearly one flat colour";
}

INSTANTIATE_TEST_SUITE_P(Content, RenderScenes, testing::ValuesIn(scenes_to_draw()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Test names may hold only letters, digits and underscores, so a name
                             // such as "a-b" becomes "a_b". Two scenes that differ just in such
                             // characters would end up with the same test name, which the
                             // framework rejects.
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// --- scene loads ------------------------------------------------------------------------------

TEST(RenderSceneLoad, TheFirstPictureOfALoadedSceneShowsItAsItsStartSetItUp) {
    // Music switched off and the eye shadow unlocked: the hub's start changes the music sprite
    // and takes the eye shadow's padlock away, both of which the scene file has the other way.
    GameManager::Instance().sound = 1;
    Player p("render_test");
    // Stored before the load, because it is the start of the Selection scene that looks at it.
    p.session->store().set("eyeshade", 1);
    p.engine().load_scene("Selection");
    p.driver->frame();  // the load happens at this frame's end; then the player draws
    ASSERT_EQ(p.engine().scene_name(), "Selection");
    // Reads what the frame itself put out. picture() would draw once more and could hide a first
    // frame that was drawn before the scene's start had run.
    SurfacePtr first = p.driver->read_output();

    // What that picture was drawn from (the popup with the music switch is out of view).
    EXPECT_EQ(p.object("Sound_Button").image->sprite, "sound-off");
    EXPECT_FALSE(p.object("EyeShade_Lock").sprite->enabled);
    // And the picture itself: where the padlock would be, no padlock.
    SceneObject& lock = p.object("EyeShade_Lock");
    // The padlock is switched on for a second picture, which shows how this pixel would look if it
    // were drawn. The two must differ clearly; comparing with a fixed colour would tie the test to
    // the artwork.
    SDL_Point at_lock = pixel_of(lock.position().x, lock.position().y);
    lock.sprite->enabled = true;
    SurfacePtr locked = p.picture();
    EXPECT_FALSE(near(at(first.get(), at_lock.x, at_lock.y), at(locked.get(), at_lock.x, at_lock.y), 20))
        << "the first picture of the hub shows the padlock of an unlocked cosmetic";
}

// A launch with no rasters yet holds a plain picture in the backdrop's colour while its pictures
// are made; the game's time starts with the first real frame, which is the frame an unheld launch draws.
TEST(RenderSceneLoad, TheLaunchHoldsAPictureUntilItsOwnIsMadeAndTheGameWaitsForIt) {
    // Filled in a scope of its own, so the first player is gone before the second one is made.
    SurfacePtr unheld;
    {
        Player p("render_test");
        p.driver->frame();
        unheld = p.driver->read_output();
    }
    DesktopSettings held = offscreen();
    held.hold_first_picture = true;
    Player p("render_test", held);
    // The count ends the loop after 10000 frames if the hold does not finish, so a fault shows as
    // a failed assertion and not as a hanging test.
    int frames = 0;
    // A clock still at zero is the sign of a held frame. It is looked at again after frame(), so
    // the frame that ends the hold is neither counted nor expected to be one flat colour.
    while (p.engine().now() == 0 && frames < 10000) {
        p.driver->frame();
        if (p.engine().now() == 0) {
            ++frames;
            SurfacePtr out = p.driver->read_output();
            SDL_Rect v = p.driver->window().view().rect();
            // The corner is taken two pixels inside the view, clear of any bar, and compared with
            // tolerance 0: a held picture has no shading at all.
            Rgb corner = at(out.get(), v.x + 2, v.y + 2),
                middle = at(out.get(), v.x + v.w / 2, v.y + v.h / 2);
            ASSERT_TRUE(near(corner, middle, 0))
                << "a held picture is one colour: " << corner << " " << middle;
        }
    }
    EXPECT_EQ(p.driver->first_picture().held_frames(), frames);
    EXPECT_GT(frames, 0) << "the first frame made its pictures itself";
    EXPECT_EQ(p.engine().now(), to_ticks(1.0 / 60)) << "one step, after the hold";

    SurfacePtr first = p.driver->read_output();
    // Every seventh pixel both ways is 155 x 275 = 42625 samples. Up to 20 may differ by more than
    // 12 in a channel, which leaves room for a few edge pixels but not for a missing sprite.
    std::size_t differ = 0;
    for (int y = 0; y < first->h; y += 7)
        for (int x = 0; x < first->w; x += 7)
            differ += !near(at(first.get(), x, y), at(unheld.get(), x, y), 12);
    EXPECT_LE(differ, 20u) << "the first frame after the hold is the one an unheld launch draws";
}

// A sprite new to the frame costs it no picture while it cannot be seen: wholly outside the view,
// or still faint on its way in (made in the background, it shows a frame or two later).
TEST(RenderSceneLoad, ASpriteOutOfSightOrStillFaintIsMadeNoPictureInTheFrame) {
    // The first frames make the pictures of the scene's own sprites; letting them pass keeps those
    // out of the counts below.
    Player p("render_test");
    p.run(0.2);
    SceneObject& plain = p.object("Plain");
    struct Case {
        const char* what;
        Vec3 position;
        float alpha;
        const char* sprite;
    };
    // The two cases differ in why the sprite is unseen: y = 40 is far above the view's top edge at
    // 5, while the second stays inside the view with an alpha of 0.05. The sprite names must be
    // ones the scene has not drawn yet, or the count would stay the same for the wrong reason.
    const Case cases[] = {
        {"above the view", {0, 40, 0}, 1, "test/circle"},
        {"fading in", {1.5f, 3.2f, 0}, 0.05f, "test/square"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plain.set_local_position(c.position);
        plain.sprite->color.a = c.alpha;
        plain.sprite->sprite = c.sprite;
        // The counter runs on for the whole life of the cache, so only its change over this one
        // frame says anything.
        std::uint64_t before = p.driver->sprites().rasterised_for_frames();
        p.driver->frame();
        EXPECT_EQ(p.driver->sprites().rasterised_for_frames(), before);
    }
}

// --- the fixture scene ------------------------------------------------------------------------

TEST(RenderFixture, SpritesAreMirroredRotatedFadedAndSorted) {
    Player p("render_test");
    p.run(0.5);
    SurfacePtr s = p.picture();
    struct Probe {
        const char* what;
        float x, y;
        Rgb want;
    };
    // Each point lies well inside one flat area. The plain and mirrored sprites are centred at x =
    // 1.5 and -1.5 and probed 0.25 to either side. The doors are centred at y = 1 and are one unit
    // tall; turned by 60 or 120 degrees they show cos 60 = 0.5 of that, 0.75 to 1.25, so 1.12 and
    // 0.88 fall in the middle of the two halves. At 120 degrees the cosine is negative, which
    // swaps the halves.
    const Probe probes[] = {
        {"unmirrored sprite: red on the left", 1.25f, 3.2f, kRed},
        {"unmirrored sprite: blue on the right", 1.75f, 3.2f, kBlue},
        {"mirrored sprite: blue on the left", -1.75f, 3.2f, kBlue},
        {"mirrored sprite: red on the right", -1.25f, 3.2f, kRed},
        {"door tilted 60 degrees: green still on top", -1.5f, 1.12f, kGreen},
        {"door tilted 60 degrees: yellow below", -1.5f, 0.88f, kYellow},
        {"door swung 120 degrees: flipped, yellow on top", 1.5f, 1.12f, kYellow},
        {"door swung 120 degrees: green below", 1.5f, 0.88f, kGreen},
        {"half-faded yellow over black", -1.5f, -1.2f, {128, 128, 0}},
        {"black square around the faded one", -1.1f, -1.2f, kBlack},
        {"higher sorting order in front although loaded first", 1.55f, -1.2f, kRed},
        {"lower order shows where nothing covers it", 2.1f, -1.2f, kBlue},
        {"UI image: red on the left", -0.15f, 4.4f, kRed},
        {"UI image: blue on the right", 0.15f, 4.4f, kBlue},
    };
    for (const Probe& probe : probes)
        EXPECT_PRED3(near, world_at(s.get(), probe.x, probe.y), probe.want, 10) << probe.what;
}

// Pixels between red and blue along the row through (wx, wy), within `reach` units of it: the
// two-tone sprite's middle edge, where a stretched texture smears one edge pixel into several.
int mixed_pixels_across(const SDL_Surface* s, const GameView& view, float wx, float wy, float reach = 0.25f) {
    // The surface is the cut-out view, so the view's offset is taken off the window coordinates
    // that to_pixels gives. The default reach covers 48 pixels either side at 192 pixels a unit.
    // The whole stretch has to lie on the sprite, since the background would count as mixed too.
    SDL_FPoint c = view.to_pixels(Vec3{wx, wy, 0});
    int half = static_cast<int>(view.pixels_per_unit() * reach), y = static_cast<int>(c.y) - view.y;
    int mixed = 0;
    for (int x = static_cast<int>(c.x) - view.x - half; x <= static_cast<int>(c.x) - view.x + half; ++x) {
        Rgb p = at(s, x, y);
        // The wide tolerance forgives slight rounding in the flat halves and still catches a real
        // blend such as (128, 0, 128).
        if (!near(p, kRed, 40) && !near(p, kBlue, 40)) ++mixed;
    }
    return mixed;
}

TEST(RenderFixture, SpritesAtRestAreSharpAtAnyWindowSize) {
    // Sizes whose pixels per unit are not whole, and a sprite at scale 0.6: each is drawn from a
    // texture made at its own on-screen size, so the edge between the halves stays one pixel.
    for (SDL_Point size : {SDL_Point{1080, 1920}, SDL_Point{1000, 1778}, SDL_Point{613, 1090}}) {
        Player p("render_test", offscreen(size.x, size.y));
        p.run(0.1);
        // Taken from the window and not from kView, because each of these sizes has its own scale
        // and offset.
        GameView view = p.driver->window().view();
        SurfacePtr s = p.picture();
        // One mixed pixel is allowed because the middle edge may fall inside a pixel. A texture
        // stretched from another size would give several.
        EXPECT_LE(mixed_pixels_across(s.get(), view, 1.5f, 3.2f), 1)
            << "the plain sprite at " << size.x << "x" << size.y;
        EXPECT_LE(mixed_pixels_across(s.get(), view, 0, 4.4f), 1)
            << "the badge at scale 0.6 at " << size.x << "x" << size.y;
        EXPECT_LE(mixed_pixels_across(s.get(), view, -1.5f, 3.2f), 1)
            << "the mirrored sprite at " << size.x << "x" << size.y;
    }
}

TEST(RenderFixture, ASpriteWhoseSizeChangesIsDrawnAndThenSharpOnceAtRest) {
    Player p("render_test");
    SceneObject& plain = p.object("Plain");
    // Nothing is said here about sharpness, since a stretched texture is accepted while the size
    // changes. The probes sit 0.1 from the centre: at scale 0.5 the sprite reaches 0.25, so they
    // stay on the flat halves, away from the blurred edge.
    for (float scale : {0.5f, 0.55f, 0.6f, 0.65f}) {  // a new size each frame: a stretched bucket
        plain.set_local_scale({scale, scale, 1});
        SurfacePtr s = p.picture();
        EXPECT_PRED3(near, world_at(s.get(), 1.5f - 0.1f, 3.2f), kRed, 10) << "scale " << scale;
        EXPECT_PRED3(near, world_at(s.get(), 1.5f + 0.1f, 3.2f), kBlue, 10) << "scale " << scale;
    }
    p.run(0.1);  // at rest
    // Once the scale stays the same over a few frames, the raster of the exact size has to take
    // over.
    EXPECT_LE(mixed_pixels_across(p.picture().get(), kView, 1.5f, 3.2f), 1);
}

TEST(RenderRasterCache, ASecondLaunchDrawsTheSamePicturesFromTheDisk) {
    TempDir cache("rasters");
    DesktopSettings settings = offscreen();
    settings.raster_cache = cache.path;
    // Each launch has its own scope, so the first has closed before the second opens the same
    // cache folder, and the second can gain nothing from memory.
    SurfacePtr first, second;
    {
        Player p("render_test", settings);
        p.run(0.5);
        first = p.picture();
    }
    ASSERT_FALSE(fs::is_empty(cache.path)) << "the first launch keeps its rasters";
    {
        Player p("render_test", settings);
        p.run(0.5);
        second = p.picture();
    }
    // Both launches ran the same game time, so even the moving particles must match. Rows are
    // compared by w * 3 bytes, which leaves out the padding that pitch may add and whose content
    // means nothing.
    ASSERT_EQ(first->h, second->h);
    for (int y = 0; y < first->h; ++y)
        ASSERT_EQ(0, std::memcmp(static_cast<Uint8*>(first->pixels) + y * first->pitch,
                                 static_cast<Uint8*>(second->pixels) + y * second->pitch,
                                 static_cast<std::size_t>(first->w) * 3))
            << "row " << y;

    // A cut or scribbled file is not used: the sprite is rasterised again.
    for (const auto& entry : fs::directory_iterator(cache.path)) {
        // Halving leaves each file in place under its right name with its data cut short, so the
        // cache must notice the damage from the content and not from a missing file.
        auto size = fs::file_size(entry.path());
        fs::resize_file(entry.path(), size / 2);
    }
    Player p("render_test", settings);
    p.run(0.5);
    SurfacePtr third = p.picture();
    // Probing both halves is enough: a raster taken from a cut file would leave at least part of
    // the sprite blank or wrong.
    EXPECT_PRED3(near, world_at(third.get(), 1.25f, 3.2f), kRed, 10);
    EXPECT_PRED3(near, world_at(third.get(), 1.75f, 3.2f), kBlue, 10);
}

TEST(RenderPrefetch, AnExpectedSceneIsMadeAheadAndDrawsAsIfMadeOnItsFirstFrame) {
    // Loads the fixture scene from an empty one, with or without a hint beforehand, and returns
    // the picture. The count of rasters made within the frame tells the two ways apart; the
    // picture must not.
    auto first_picture = [](bool expected) {
        Player p("empty");
        p.driver->frame();
        if (expected) {
            p.engine().expect_scene("render_test");
            p.engine().expect_scene("no_such_scene");  // a wrong hint costs nothing
            // The hints are taken up during a frame, so preparing() is not asked before one has
            // passed.
            p.driver->frame();
            EXPECT_TRUE(p.driver->preparing());
            // The rasters are made in the background. The short delay leaves that work some time,
            // and the limit of 2000 turns keeps a stuck prefetch from hanging the test.
            for (int i = 0; i < 2000 && p.driver->preparing(); ++i) {
                SDL_Delay(1);
                p.driver->frame();
            }
            EXPECT_FALSE(p.driver->preparing());
        }
        // Read after the preparation has ended and just before the load, so the difference covers
        // the new scene's first frame alone.
        std::uint64_t before = p.driver->sprites().rasterised_for_frames();
        p.engine().load_scene("render_test");
        p.driver->frame();
        std::uint64_t made = p.driver->sprites().rasterised_for_frames() - before;
        if (expected)
            EXPECT_EQ(made, 0u) << "the first frame found every raster made";
        else
            EXPECT_GT(made, 0u);
        return p.picture();
    };
    // The two calls run one after the other, and each destroys its player on return, so there is
    // one player at a time.
    SurfacePtr ahead = first_picture(true), on_the_frame = first_picture(false);
    ASSERT_EQ(ahead->h, on_the_frame->h);
    for (int y = 0; y < ahead->h; ++y)
        ASSERT_EQ(0, std::memcmp(static_cast<Uint8*>(ahead->pixels) + y * ahead->pitch,
                                 static_cast<Uint8*>(on_the_frame->pixels) + y * on_the_frame->pitch,
                                 static_cast<std::size_t>(ahead->w) * 3))
            << "row " << y;
}

// A ring of opaque and half-see-through texels in a transparent square, as a test picture.
SurfacePtr ring_picture(int side) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            float dx = static_cast<float>(x - side / 2), dy = static_cast<float>(y - side / 2);
            // The distance is scaled so that 1 is the middle of a side. With a side of 200 the
            // ring lies between 80 and 95 pixels from the centre, which leaves both the middle and
            // the corners empty for the coverage tests.
            float r = std::sqrt(dx * dx + dy * dy) / static_cast<float>(side / 2);
            // Each seventh column of the ring is half see-through, so blending is tested along
            // with plain copying.
            Uint8 a = r > 0.8f && r < 0.95f ? (x % 7 == 0 ? 128 : 255) : 0;
            // The pitch is in bytes and the pixels are four bytes wide, hence the division before
            // x is added.
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, 250, 200, 40, a);
        }
    return s;
}

// Pixels of `a` (32 bits a pixel) that `b` has nowhere within two pixels of there, to
// `tolerance` a channel (two pictures of one quad whose corners and texels are rounded apart).
int unlike_nearby(const SDL_Surface* a, const SDL_Surface* b, int tolerance) {
    // Goes through the surface's own format, unlike at(), which reads three bytes a pixel.
    auto rgb = [](const SDL_Surface* s, int x, int y) {
        Uint8 r, g, bl;
        SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &bl);
        return Rgb{r, g, bl};
    };
    int unlike = 0;
    // A margin of two pixels is skipped so that the search around each pixel stays inside. Both
    // pictures must be the same size. The check runs one way: it finds colours in the first
    // picture that the second lacks nearby, so the picture under test goes first and the reference
    // second.
    for (int y = 2; y + 2 < a->h; ++y)
        for (int x = 2; x + 2 < a->w; ++x) {
            Rgb c = rgb(a, x, y);
            bool found = false;
            // The search stops at the first match; a pixel counts as unlike when none of the 25
            // positions around it fits.
            for (int dy = -2; dy <= 2 && !found; ++dy)
                for (int dx = -2; dx <= 2 && !found; ++dx) found = near(rgb(b, x + dx, y + dy), c, tolerance);
            unlike += !found;
        }
    return unlike;
}

TEST(RenderQuad, ATurnedSpriteDrawnOnlyWhereItShowsIsTheSamePicture) {
    SurfacePtr ring = ring_picture(200);
    auto coverage = coverage_of(ring.get());
    ASSERT_TRUE(coverage);
    // A width of 200 texels in 13 columns fits cells of 16 texels: 12.5, rounded up.
    EXPECT_EQ(coverage->cols, 13);
    long shown = std::count(coverage->cells.begin(), coverage->cells.end(), 1);
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, static_cast<long>(coverage->cells.size()) * 3 / 4)
        << "the middle and corners are left out";
    // Column 6 of row 6 covers texels 96 to 111 both ways, around the centre at 100 and far inside
    // the ring's inner edge.
    EXPECT_EQ(coverage->cells[static_cast<std::size_t>(6 * coverage->cols + 6)], 0) << "the empty middle";

    GameView view = GameView::fit(360, 640);
    // Draws the ring turned, slightly enlarged and off centre into a surface of its own. Passing
    // nullptr for the coverage draws the whole quad and gives the reference picture.
    auto draw = [&](float degrees, bool flip_x, const Coverage* c) {
        SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(target.get());
        SDL_SetRenderDrawColor(r, 30, 60, 90, 255);
        SDL_RenderClear(r);
        TexturePtr t(SDL_CreateTextureFromSurface(r, ring.get()));
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        Affine m = Affine::trs({0.4f, -0.3f, 0}, Quat::from_euler({0, 0, degrees}), {1.1f, 1.1f, 1});
        draw_quad(r, view, m, 3.0f, 3.0f, t.get(), {255, 255, 255, 255}, flip_x, c);
        // SDL may queue drawing commands; presenting makes them run, so that the target surface
        // holds the result before it is returned.
        SDL_RenderPresent(r);
        // The texture goes first because destroying a renderer also frees its textures, and the
        // smart pointer would then free it a second time.
        t.reset();
        SDL_DestroyRenderer(r);
        return target;
    };
    // The angles take in a small turn, the symmetrical 45 degrees and one past a right angle,
    // where the corners change places.
    for (float degrees : {17.0f, 45.0f, 133.0f})
        for (bool flip_x : {false, true}) {
            SurfacePtr whole = draw(degrees, flip_x, nullptr), cells = draw(degrees, flip_x, coverage.get());
            // The software renderer snaps each triangle's corners to whole pixels and to whole
            // texels, so smaller triangles may land a pixel and sample a texel over: every pixel
            // is one the whole quad drew within two pixels of there (a cell left out would show
            // the background inside the ring).
            EXPECT_EQ(unlike_nearby(cells.get(), whole.get(), 0), 0)
                << degrees << " degrees, mirrored " << flip_x;
        }
}

TEST(RenderQuad, ASpriteTurnedByHandIsThePictureTheTrianglesDraw) {
    SurfacePtr ring = ring_picture(200);
    auto coverage = coverage_of(ring.get());
    GameView view = GameView::fit(360, 640);
    // As in the test above, with a tint and two ways of drawing: TurnedSprite, which reads the
    // ring's surface directly, or a texture drawn as triangles. Both start from the same
    // background, so what differs comes from the sprite alone.
    auto draw = [&](float degrees, bool flip_x, SDL_Color color, bool by_hand,
                    const Coverage* cells = nullptr) {
        SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(target.get());
        SDL_SetRenderDrawColor(r, 30, 60, 90, 255);
        SDL_RenderClear(r);
        Affine m = Affine::trs({0.4f, -0.3f, 0}, Quat::from_euler({0, 0, degrees}), {1.1f, 1.1f, 1});
        // The drawing object of each branch lives inside that branch, so both it and its texture
        // are gone before the renderer is destroyed below.
        if (by_hand) {
            TurnedSprite turned(r, SDL_PIXELFORMAT_ARGB8888);
            // The result is checked because draw() reports whether it drew the sprite; a refusal
            // would otherwise show up just as a puzzling difference between pictures.
            EXPECT_TRUE(turned.draw(view, m, 3.0f, 3.0f, ring.get(), color, flip_x, cells));
            SDL_RenderPresent(r);
        } else {
            TexturePtr t(SDL_CreateTextureFromSurface(r, ring.get()));
            SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
            draw_quad(r, view, m, 3.0f, 3.0f, t.get(), color, flip_x);
            SDL_RenderPresent(r);
        }
        SDL_DestroyRenderer(r);
        return target;
    };
    for (float degrees : {17.0f, 45.0f, 133.0f})
        for (bool flip_x : {false, true})
            for (SDL_Color color : {SDL_Color{255, 255, 255, 255}, SDL_Color{255, 128, 64, 128}}) {
                SurfacePtr triangles = draw(degrees, flip_x, color, false),
                           hand = draw(degrees, flip_x, color, true);
                // Both take each pixel's nearest texel, rounded their own way (the triangles snap
                // their corners to whole pixels): every pixel is one the triangles drew within two
                // pixels of there, to a unit or two of blending.
                EXPECT_EQ(unlike_nearby(hand.get(), triangles.get(), 2), 0)
                    << degrees << " degrees, mirrored " << flip_x << ", alpha " << int{color.a};
                // Passing over the ring's empty cells (its middle, its corners) leaves out only
                // pixels that would show nothing.
                SurfacePtr by_cells = draw(degrees, flip_x, color, true, coverage.get());
                // Compared byte for byte, unlike the comparison with the triangles: both pictures
                // come from the same routine and the same rounding, so leaving out empty cells may
                // not change a single pixel.
                EXPECT_EQ(std::memcmp(by_cells->pixels, hand->pixels,
                                      static_cast<std::size_t>(hand->pitch) * hand->h),
                          0)
                    << degrees << " degrees, mirrored " << flip_x << ", alpha " << int{color.a};
            }
}

TEST(RenderQuad, AnUnscaledCopyCutToWhereItShowsLeavesOutTheEmptyCornersOnly) {
    SurfacePtr ring = ring_picture(200);
    std::vector<SDL_Rect> bands = visible_bands(ring.get());
    ASSERT_FALSE(bands.empty());
    long area = 0;
    // The bands are summed as if they did not overlap. The limit is 36000 of the ring picture's
    // 40000 pixels, so merely trimming its outer margin a little would not be enough.
    for (const SDL_Rect& b : bands) area += static_cast<long>(b.w) * b.h;
    EXPECT_LT(area, 200L * 200 * 9 / 10) << "the corners are left out";
    auto in_a_band = [&](int x, int y) {
        SDL_Point p{x, y};
        // SDL_PointInRect leaves out the right and bottom edges, which matches the pixels a copy
        // of that rectangle covers.
        return std::any_of(bands.begin(), bands.end(),
                           [&](const SDL_Rect& b) { return SDL_PointInRect(&p, &b); });
    };
    int missed = 0;
    for (int y = 0; y < ring->h; ++y)
        for (int x = 0; x < ring->w; ++x) {
            Uint32 p = static_cast<const Uint32*>(ring->pixels)[y * ring->pitch / 4 + x];
            // Any alpha above zero counts as showing, so the half see-through columns have to be
            // covered too.
            if ((p & ring->format->Amask) && !in_a_band(x, y)) ++missed;
        }
    EXPECT_EQ(missed, 0) << "every pixel that shows is copied";
    // An empty list means "copy the whole picture" and not "nothing shows"; callers must keep the
    // two apart.
    SurfacePtr small = ring_picture(64);
    EXPECT_TRUE(visible_bands(small.get()).empty()) << "a small picture is copied whole";
}

TEST(RenderPrefetch, BeyondItsBudgetAPrefetchOnlyFillsTheDiskCache) {
    TempDir cache("budget");
    GameView view = GameView::fit(360, 640);
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target.get());
    Resources resources({MK_TEST_CONTENT});
    {
        // The inner scope ends the cache, and with it its textures, before the renderer they
        // belong to is destroyed.
        SpriteCache sprites(r, resources, RasterCache(cache.path));
        sprites.begin_frame(view.pixels_per_unit());
        // Eight backdrops as large as the view, each at a width of its own: twice the budget.
        std::vector<SpriteCache::Request> requests;
        // The widths 360 to 367 make eight different rasters of one picture, so none of the
        // requests can be answered with another's result.
        for (int width = 360; width < 368; ++width)
            requests.push_back({"render/backdrop", width, false, false, std::nullopt, true});
        sprites.prefetch(requests);
        // begin_frame() is called on each turn, as in a running game, while the background work
        // goes on. The limit turns a prefetch that does not finish into the failed assertion
        // below.
        for (int i = 0; i < 5000 && sprites.prefetching(); ++i) {
            SDL_Delay(1);
            sprites.begin_frame(view.pixels_per_unit());
        }
        ASSERT_FALSE(sprites.prefetching());
        EXPECT_GT(sprites.textures(), 0u);
        EXPECT_LE(sprites.textures(), static_cast<std::size_t>(SpriteCache::kMadeAheadViews))
            << "held to the budget";
        // Counts the entries of the cache folder, subfolders included. At least eight shows that
        // the rasters beyond the budget were made and kept on disk, and not just dropped.
        long on_disk =
            std::distance(fs::recursive_directory_iterator(cache.path), fs::recursive_directory_iterator{});
        EXPECT_GE(on_disk, 8) << "every one rasterised, the rest into the disk cache only";
        // Asks for the last of the requested widths, which must come back with a texture whether
        // or not it was among those held ready.
        EXPECT_TRUE(sprites.exact("render/backdrop", 367, false, false).texture)
            << "drawn when first asked for";
    }
    SDL_DestroyRenderer(r);
}

TEST(RenderRasterCache, TrimmingDropsTheOldestRastersFirst) {
    TempDir dir("trim");
    RasterCache cache(dir.path);
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    // The product wraps around, which is well defined for unsigned numbers, and gives neighbouring
    // pixels very different values. Rows read back shifted or swapped would therefore not pass the
    // comparison at the end.
    for (int i = 0; i < 64 * 64; ++i)
        static_cast<Uint32*>(s->pixels)[i] = static_cast<Uint32>(i * 2654435761u);
    auto now = fs::file_time_type::clock::now();
    // The widths serve here as keys; the surface is 64 pixels wide each time. Files saved within
    // one loop could share a time stamp, so each is given its own: width 1 becomes nine hours old
    // and width 4 six, which makes the order of age certain.
    for (int width = 1; width <= 4; ++width) {
        cache.save(42, width, *s);
        for (const auto& e : fs::directory_iterator(dir.path))
            if (e.path().string().find("_" + std::to_string(width) + "_") != std::string::npos)
                fs::last_write_time(e.path(), now - std::chrono::hours(10 - width));
    }
    std::uintmax_t one = 0;
    // The size of whichever entry comes last stands for all four, since they hold the same pixels.
    for (const auto& e : fs::directory_iterator(dir.path)) one = e.file_size();
    // With files of equal size, four are more than the limit of 2.5, so trimming goes on down to
    // 1.875 files. That leaves one, the newest.
    cache.trim(one * 5 / 2);  // room for two and a half: down to three quarters of that
    EXPECT_FALSE(cache.load(42, 1, SDL_PIXELFORMAT_ARGB8888)) << "the oldest went";
    EXPECT_FALSE(cache.load(42, 2, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr kept = cache.load(42, 4, SDL_PIXELFORMAT_ARGB8888);
    // Asserted, not expected, because the comparison below follows the pointer.
    ASSERT_TRUE(kept) << "the newest stays";
    EXPECT_EQ(0, std::memcmp(kept->pixels, s->pixels, 64 * 64 * 4)) << "and reads back as it was saved";
}

// Counts the rows of one pixel column that show a door colour, which is the door's height on
// screen. The whole column is scanned, so nothing else in it may be plain green or yellow; the
// faded sprite at the same x comes out near (128, 128, 0) and is not counted.
int rows_of_door(const SDL_Surface* s, float wx) {
    SDL_Point p = pixel_of(wx, 0);
    int rows = 0;
    for (int y = 0; y < s->h; ++y) {
        Rgb c = at(s, p.x, y);
        if (near(c, kGreen, 40) || near(c, kYellow, 40)) ++rows;
    }
    return rows;
}

TEST(RenderFixture, RotationAboutXForeshortensTheSprite) {
    Player p("render_test");
    SceneObject& door = p.object("Door");
    const float ppu = kView.pixels_per_unit();  // the door is one world unit tall
    // The expected height is the size of the cosine of the angle: 0.5 at 60 and at 120 degrees, or
    // 96 rows at 192 pixels a unit, and 0.1736 at 80 degrees, about 33 rows. At 90 degrees the
    // sprite is edge on and must vanish.
    struct Case {
        float angle;
        float height;  // in world units, on screen
    };
    for (Case c : {Case{0, 1.0f}, Case{60, 0.5f}, Case{120, 0.5f}, Case{80, 0.1736f}, Case{90, 0}}) {
        door.set_local_rotation({c.angle, 0, 0});
        SurfacePtr s = p.picture();
        EXPECT_NEAR(rows_of_door(s.get(), -1.5f), c.height * ppu, 3)
            << "rotated " << c.angle << " degrees about x";
    }
    // About y the width shrinks instead; the height stays.
    door.set_local_rotation({0, 60, 0});
    SurfacePtr s = p.picture();
    EXPECT_NEAR(rows_of_door(s.get(), -1.5f), ppu, 3);
    // Turned 60 degrees about y, the door reaches 0.25 to either side in place of 0.5: a point 0.2
    // from its middle is still green, one 0.3 away is not.
    EXPECT_PRED3(near, world_at(s.get(), -1.5f - 0.2f, 1.25f), kGreen, 10);
    EXPECT_FALSE(near(world_at(s.get(), -1.5f - 0.3f, 1.25f), kGreen, 40)) << "rotated about y: half as wide";
}

// --- sprites that stay the same are drawn as one texture -------------------------------------

// Pixels of two pictures that differ by more than `tolerance` in a channel, outside the rows
// from world y `skip_top` down to `skip_bottom` (where the particles move).
int differing_pixels(const SDL_Surface* a, const SDL_Surface* b, int tolerance, float skip_top,
                     float skip_bottom) {
    // Larger world y is a smaller row, so the upper limit is passed first. For -2 and -5 the rows
    // from 1344 downwards are skipped. The rows come from kView, so both pictures must be of the
    // default size.
    int top = pixel_of(0, skip_top).y, bottom = pixel_of(0, skip_bottom).y, differing = 0;
    for (int y = 0; y < a->h; ++y) {
        if (y >= top && y <= bottom) continue;
        for (int x = 0; x < a->w; ++x)
            if (!near(at(a, x, y), at(b, x, y), tolerance)) ++differing;
    }
    return differing;
}

// Frames in which the backdrop and the red square change, so the three half-faded discs
// stacked on each other above them settle into a run of their own that is not opaque: its
// texture holds see-through and half-faded pixels. Both end as they began.
void settle_the_discs(Player& p) {
    // The colours change on each turn, so these two sprites do not come to rest, while the discs
    // between them stay the same for a few frames more than kSettleFrames. The references stay
    // good because no scene is loaded in the meantime.
    SpriteRenderer &backdrop = *p.object("Backdrop").sprite, &front = *p.object("Front").sprite;
    for (int frame = 0; frame < StillRuns::kSettleFrames + 4; ++frame) {
        backdrop.color = frame % 2 ? Color{1, 1, 1, 1} : Color{0.8f, 0.9f, 1, 1};
        front.color = frame % 2 ? Color{1, 0, 0, 1} : Color{0.5f, 0, 0, 1};
        p.picture();
    }
    backdrop.color = {1, 1, 1, 1};
    front.color = {1, 0, 0, 1};
}

TEST(RenderStillRuns, SpritesAtRestOverAChangingBackdropShowTheSamePictureAsOneTexture) {
    Player p("render_test");
    SurfacePtr first = p.picture();
    // Nothing has been at rest long enough yet, so this first picture was drawn sprite by sprite
    // and can serve as the reference.
    EXPECT_EQ(p.driver->scene().still_runs(), 0u);
    settle_the_discs(p);
    SurfacePtr settled = p.picture();
    EXPECT_GT(p.driver->scene().still_runs(), 0u) << "the discs at rest were drawn as one";
    // A tolerance of 3 allows for the rounding of blending twice, first into the shared texture
    // and then onto the backdrop.
    EXPECT_EQ(differing_pixels(first.get(), settled.get(), 3, -2.0f, -5.0f), 0);
}

TEST(RenderStillRuns, ASpriteThatChangesInsideARunShowsItsChangeInTheNextFrame) {
    // One disc changes its colour and another its place, since either must break up a run that was
    // already joined into one texture.
    auto change = [](Player& p) {
        p.object("Stack_Green").sprite->color.a = 0;
        p.object("Stack_Blue").set_local_position({0.3f, 2.4f, 0});
    };
    SurfacePtr want;
    {
        // This player has not settled anything, so its picture shows the change without any shared
        // texture being involved.
        Player fresh("render_test");  // one player at a time
        change(fresh);
        want = fresh.picture();
    }
    Player p("render_test");
    settle_the_discs(p);
    p.picture();
    ASSERT_GT(p.driver->scene().still_runs(), 0u);
    change(p);
    // One picture is taken after the change, with no frame in between, so a texture kept even one
    // drawing too long would show.
    EXPECT_EQ(differing_pixels(p.picture().get(), want.get(), 3, -2.0f, -5.0f), 0);
}

TEST(RenderFixture, ColourAlphaIsClampedAndMultiplies) {
    Player p("render_test");
    SceneObject& faded = p.object("Faded");
    struct Case {
        Color color;
        Rgb want;
    };
    // The expected colour is each channel held to 0..1 and then multiplied by 255: 0.25 gives
    // 63.75, so 64, and 3 gives 255. Since the sprite is white, nothing else enters into it, and
    // an invisible sprite shows the black square behind.
    const Case cases[] = {
        {{1, 1, 0, -1}, kBlack},             // below 0: invisible
        {{1, 1, 0, 0}, kBlack},              //
        {{1, 1, 0, 2.5f}, kYellow},          // above 1: opaque, not brighter
        {{0.5f, 1, 1, 1}, {128, 255, 255}},  // the colour multiplies the white sprite
        {{3, -1, 0.25f, 1}, {255, 0, 64}},   // channels clamp too
    };
    for (const Case& c : cases) {
        faded.sprite->color = c.color;
        SurfacePtr s = p.picture();
        EXPECT_PRED3(near, world_at(s.get(), -1.5f, -1.2f), c.want, 3)
            << "colour " << c.color.r << " " << c.color.g << " " << c.color.b << " " << c.color.a;
    }
}

int magenta_pixels(const SDL_Surface* s) {
    SDL_Point a = pixel_of(-1.4f, -2.6f), b = pixel_of(1.4f, -4.0f);
    int n = 0;
    for (int y = a.y; y < b.y; ++y)
        for (int x = a.x; x < b.x; ++x) {
            Rgb c = at(s, x, y);
            // Red and blue well above green marks the sparkles' tint even when a dot has partly
            // faded; the loop covers the box from (-1.4, -2.6) to (1.4, -4.0) in world units.
            if (c.r > 90 && c.b > 90 && c.g < 60) ++n;
        }
    return n;
}

TEST(RenderFixture, ParticlesAreTintedDotsThatFadeAway) {
    Player p("render_test");
    p.run(0.5);
    SurfacePtr s = p.picture();
    EXPECT_GT(magenta_pixels(s.get()), 2000) << "the sparkles should show in their material's colour";
    // Stopping ends the emission, and the dots already out live on to their end. The count of
    // exactly zero afterwards also shows that the box holds nothing else of this tint.
    p.object("Sparkles").particles->stop();
    p.run(1.3);  // longer than any particle lives
    s = p.picture();
    EXPECT_EQ(magenta_pixels(s.get()), 0);
}

TEST(RenderFixture, LabelsAreDrawnInTheGameFont) {
    // The font is a file on the machine, so without it the test is skipped and does not fail.
    if (!fs::exists(TextRenderer::kFontFile)) GTEST_SKIP() << "no font " << TextRenderer::kFontFile;
    Player p("render_test");
    SurfacePtr s = p.picture();
    SDL_Point a = pixel_of(-2, -4.2f), b = pixel_of(2, -4.8f);
    // White fill and coloured outline are counted apart: text drawn without its outline, or the
    // outline without its fill, would fail one of the two counts.
    int fill = 0, outline = 0;
    for (int y = a.y; y < b.y; ++y)
        for (int x = a.x; x < b.x; ++x) {
            Rgb c = at(s.get(), x, y);
            if (near(c, {255, 255, 255}, 8)) ++fill;
            if (near(c, {153, 26, 128}, 12)) ++outline;
        }
    EXPECT_GT(fill, 1500);
    EXPECT_GT(outline, 1500);
    // Switched off, the text goes.
    p.object("Caption").label->enabled = false;
    s = p.picture();
    // With the text gone, the middle of the label must match a point beside it in the same row,
    // where the backdrop alone shows.
    EXPECT_PRED3(near, world_at(s.get(), 0, -4.5f), world_at(s.get(), 2.6f, -4.5f), 12);
}

// A label as long as content may make it is one raster within a texture's side, drawn at the size asked.
TEST(RenderFixture, ALongLabelIsOneRasterNoWiderThanATexture) {
    if (!fs::exists(TextRenderer::kFontFile)) GTEST_SKIP() << "no font " << TextRenderer::kFontFile;
    Player p("render_test");
    // Declared after the player, so it is destroyed first, while the renderer it draws with still
    // exists.
    TextRenderer text(p.driver->window().renderer(), true);
    const float ppu = kView.pixels_per_unit();
    TextRenderer::Text t = text.get(std::string(200, 'W'), 0.15f, ppu, {255, 255, 255, 255}, {0, 0, 0, 255});
    ASSERT_TRUE(t.texture);
    int w = 0, h = 0;
    SDL_QueryTexture(t.texture, nullptr, nullptr, &w, &h);
    EXPECT_LE(w, TextRenderer::kMaxSide);
    // t.w is in world units and is turned into pixels here. It exceeds the texture limit while the
    // raster does not, so the raster is smaller than the text on screen and is stretched when
    // drawn; the ratio checked next shows that both sides shrink alike.
    EXPECT_GT(t.w * ppu, static_cast<float>(TextRenderer::kMaxSide)) << "it is drawn as wide as it is";
    EXPECT_NEAR(t.h / t.w, static_cast<float>(h) / static_cast<float>(w), 0.01f);
}

TEST(RenderFixture, BarsHideWhatLiesOutsideTheView) {
    // A landscape output: the 9:16 view in the middle, black bars either side, and "Parked"
    // (a red square at x = 6) would fall on the right-hand bar.
    Player p("render_test", offscreen(1600, 900));
    p.run(0.2);
    p.driver->draw();
    // The whole output is read, since picture() cuts the bars away.
    SurfacePtr out = p.driver->read_output();
    GameView view = GameView::fit(1600, 900);
    // 900 x 9 / 16 = 506.25, cut to 506, and (1600 - 506) / 2 = 547 on the left.
    ASSERT_EQ(view.w, 506);
    ASSERT_EQ(view.x, 547);
    int lit_bars = 0, lit_view = 0;
    for (int y = 0; y < out->h; y += 2)
        for (int x = 0; x < out->w; x += 2) {
            Rgb c = at(out.get(), x, y);
            // Any channel above zero counts as lit, so even a faint trace of a sprite on a bar
            // fails the test.
            bool lit = c.r || c.g || c.b;
            (view.contains(static_cast<float>(x), static_cast<float>(y)) ? lit_view : lit_bars) += lit;
        }
    EXPECT_EQ(lit_bars, 0);
    // Guards against an output that is black everywhere, which would pass the check on the bars.
    // As one pixel in four is sampled, an eighth of the view's area means half of the samples.
    EXPECT_GT(lit_view, view.w * view.h / 8);
    // A screenshot is the view alone.
    TempDir dir("bars");
    fs::path png = dir.path / "view.png";
    std::string error;
    ASSERT_TRUE(p.driver->screenshot(png.string(), error)) << error;
    SurfacePtr loaded(IMG_Load(png.string().c_str()));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->w, 506);
    EXPECT_EQ(loaded->h, 900);
}

TEST(RenderFixture, BrokenOrMissingSpritesAreContentErrorsNamingThem) {
    TempDir content("content");
    const fs::path& root = content.path;
    fs::create_directories(root / "sprites" / "bad");
    fs::create_directories(root / "scenes");
    std::ofstream(root / "sprites" / "bad" / "no_size.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>";
    std::ofstream(root / "scenes" / "bad_sprite.json")
        << R"({ "objects": [ { "name": "Odd", "sprite": { "sprite": "bad/no_size" } } ] })";
    {
        // The broken sprite is noticed when it is drawn, not while the scene loads, so the error
        // is expected from frame() and the player itself can be built outside the try block.
        Player p("bad_sprite", offscreen(), {root.string()});
        try {
            p.driver->frame();
            ADD_FAILURE() << "drew a sprite that has no size";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("bad/no_size"), std::string::npos) << e.what();
            // For a file that exists but cannot be used, the message must also give its full path,
            // so that whoever made the content can find it among several roots.
            EXPECT_NE(std::string(e.what()).find((root / "sprites" / "bad" / "no_size.svg").string()),
                      std::string::npos)
                << e.what();
        }
    }
    Player p("render_test");
    // Here no file exists at all, so the sprite's name is the one thing the message can be
    // expected to give.
    p.object("Plain").sprite->sprite = "render/nope";
    try {
        p.driver->frame();
        ADD_FAILURE() << "drew a sprite that does not exist";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("render/nope"), std::string::npos) << e.what();
    }
}

TEST(RenderFixture, AWideSpriteTurnedAFewDegreesReachingFarOutsideDraws) {
    // A backdrop wider than the view, turned: the software renderer must neither crash nor smear.
    TempDir content("content");
    fs::create_directories(content.path / "scenes");
    std::ofstream(content.path / "scenes" / "wide.json")
        << R"({ "objects": [ { "name": "Wide", "rotation": [0, 0, -5], "scale": [12, 12],
                               "sprite": { "sprite": "render/square", "color": [0, 0, 1, 1] } } ] })";
    Player p("wide", offscreen(), {content.path.string()});
    p.run(0.1);
    SurfacePtr pic = p.picture();
    // The centre and points near three corners: a square of 12 units turned by 5 degrees still
    // covers the whole view of about 5.6 by 10 units, so each must be plain blue.
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {-2.5f, 4.5f}, {2.5f, -4.5f}, {-2.5f, -4.5f}})
        EXPECT_TRUE(near(world_at(pic.get(), x, y), kBlue))
            << x << "," << y << ": " << world_at(pic.get(), x, y);
}

TEST(RenderFixture, ASpriteFarLargerThanTheScreenTurnedDrawsWithoutExhaustingTheRenderer) {
    // The loader refuses such a sprite in a scene file; one set by code must still draw, within
    // the raster cap, and only the part over the view is cut into cells.
    TempDir content("content");
    fs::create_directories(content.path / "sprites" / "h");
    std::ofstream(content.path / "sprites" / "h" / "huge.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000000 1000000">)"
        << R"(<rect width="1000000" height="1000000" fill="#00ff00"/></svg>)";
    Player p("empty", offscreen(), {content.path.string()});
    // Spawned by code into an empty scene, so the loader's limits on scene files do not come into
    // play.
    SceneObject& wall = p.engine().spawn("Wall");
    wall.sprite = SpriteRenderer{};
    wall.sprite->sprite = "h/huge";
    wall.set_local_rotation({0, 0, 10});
    p.run(0.1);
    SurfacePtr pic = p.picture();
    // The view takes in a tiny part of the square, so its centre and corners must all be green;
    // gaps would mean that the cells over the view were chosen wrongly.
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {-2.5f, 4.5f}, {2.5f, -4.5f}})
        EXPECT_TRUE(near(world_at(pic.get(), x, y), kGreen))
            << x << "," << y << ": " << world_at(pic.get(), x, y);
}

// --- letterbox and SVG sizes ------------------------------------------------------------------

TEST(RenderView, TheGameViewIsTheLargestCentredNineBySixteenRaisedForTheBannerBelow) {
    struct Case {
        int w, h;
        GameView want;
    };
    // Two cases worked through: at 1920 x 1080 the width is 1080 x 9 / 16 = 607.5, rounded to 608,
    // and the left bar (1920 - 608) / 2 = 656. At 720 x 1440 there are 160 rows to spare; the
    // banner needs 0.9 / 10 of 1280, 115.2 rounded up to 116, so the view starts at 160 - 116 = 44
    // and not at the centred 80. At 720 x 1340 the spare 60 rows cannot hold the banner.
    const Case cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}},   // exactly 9:16
        {1920, 1080, {656, 0, 608, 1080}},  // landscape: bars left and right
        {1000, 1000, {218, 0, 563, 1000}},
        {540, 2000, {0, 520, 540, 960}},  // taller than 9:16: bars above and below
        // A 9:18 phone: raised so that the bar below holds the banner (0.9 of 10 units: 116 px).
        {720, 1440, {0, 44, 720, 1280}},
        {720, 1340, {0, 30, 720, 1280}},  // too short for it: centred
        {0, 0, {0, 0, 0, 0}},             // minimised
    };
    for (const Case& c : cases) {
        GameView v = GameView::fit(c.w, c.h);
        EXPECT_EQ(std::tie(v.x, v.y, v.w, v.h), std::tie(c.want.x, c.want.y, c.want.w, c.want.h))
            << c.w << "x" << c.h;
    }
    GameView v = GameView::fit(1920, 1080);
    // (656, 0) is the view's top left pixel, which must be the world's left edge and its highest
    // y: the vertical axis is flipped between the two.
    Vec2 centre = v.to_world(960, 540), corner = v.to_world(656, 0);
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
    EXPECT_NEAR(corner.x, -Camera::kHalfWidth, 1e-3);
    EXPECT_NEAR(corner.y, Camera::kHalfHeight, 1e-3);
    SDL_FPoint back = v.to_pixels(Vec3{1.0f, -2.0f, 0});
    Vec2 round_trip = v.to_world(back.x, back.y);
    EXPECT_NEAR(round_trip.x, 1.0f, 1e-3);
    EXPECT_NEAR(round_trip.y, -2.0f, 1e-3);
}

TEST(RenderView, SvgSizeComesFromTheViewBoxElseWidthAndHeight) {
    struct Case {
        const char* svg;
        // Empty when the text gives no usable size, which is not the same as a box of zero size.
        std::optional<SvgBox> want;
    };
    // A view box wins over width and height wherever it stands in the tag, with spaces or commas
    // and either kind of quote. The near misses matter as much: "data-viewBox" is another
    // attribute, "svgx" another tag, a zero width is refused, and a width without a height is not
    // enough.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -25 100 50">)", SvgBox{-50, -25, 100, 50}},
        {R"(<?xml version="1.0"?><svg width="300" viewBox='0,0,120,80' height="10">)", SvgBox{0, 0, 120, 80}},
        {R"(<svg width="64px" height="32px">)", SvgBox{0, 0, 64, 32}},
        {"<svg\n  viewBox=\"0 0 10 20\"\n>", SvgBox{0, 0, 10, 20}},
        {R"(<svg data-viewBox="0 0 5 5" width="8" height="9">)", SvgBox{0, 0, 8, 9}},
        {R"(<svg viewBox="0 0 0 10">)", std::nullopt},
        {R"(<svg width="10">)", std::nullopt},
        {R"(<svgx viewBox="0 0 1 1">)", std::nullopt},
        {"not an svg at all", std::nullopt},
    };
    for (const Case& c : cases) {
        auto box = svg_box(c.svg);
        ASSERT_EQ(box.has_value(), c.want.has_value()) << c.svg;
        // Both sides agree that there is no size, so there is nothing further to compare.
        if (!box) continue;
        EXPECT_EQ(std::tie(box->x, box->y, box->w, box->h),
                  std::tie(c.want->x, c.want->y, c.want->w, c.want->h))
            << c.svg;
    }
}

// --- pointer ----------------------------------------------------------------------------------

void push_mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    // The event waits in SDL's queue until the next driver->frame() picks it up, so a test sees no
    // effect before that. Passing SDL_TOUCH_MOUSEID as the device marks a mouse event that SDL
    // made out of a touch.
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
}

void push_finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    // Finger positions are fractions of the window from 0 to 1, unlike the mouse's pixels: 0.25 of
    // a height of 900 is row 225. All fingers share one touch device and differ by their finger
    // id.
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

TEST(RenderPointer, MouseAndTouchAreOnePointerThroughTheLetterbox) {
    Player p("render_test", offscreen(1600, 900));  // view: x 547..1053, 90 px per world unit
    Input& in = p.engine().input();
    auto expect_at = [&](Vec2 want, const char* what) {
        EXPECT_NEAR(in.position().x, want.x, 0.02f) << what;
        EXPECT_NEAR(in.position().y, want.y, 0.02f) << what;
    };

    push_mouse(SDL_MOUSEBUTTONDOWN, 800, 450);
    p.driver->frame();
    ASSERT_TRUE(in.down());
    expect_at({0, 0}, "a press in the middle of the window is the middle of the world");
    push_mouse(SDL_MOUSEBUTTONUP, 800, 450, SDL_TOUCH_MOUSEID);  // a touch seen again as a mouse
    push_finger(SDL_FINGERDOWN, 3, 0.6f, 0.5f);                  // a second finger
    p.driver->frame();
    EXPECT_TRUE(in.down()) << "neither the emulated release nor a second finger lets go";
    expect_at({0, 0}, "a second finger does not move the pointer");
    // From (800, 450) this is 90 pixels right and 90 up, so one world unit each way.
    push_mouse(SDL_MOUSEMOTION, 890, 360);
    p.driver->frame();
    expect_at({1, 1}, "a drag moves in world units");
    push_mouse(SDL_MOUSEBUTTONUP, 890, 360);
    push_finger(SDL_FINGERUP, 3, 0.6f, 0.5f);
    p.driver->frame();
    EXPECT_FALSE(in.down());

    // The view starts at x = 547, so x = 100 lies on the left bar.
    push_mouse(SDL_MOUSEBUTTONDOWN, 100, 450);
    p.driver->frame();
    EXPECT_FALSE(in.down()) << "a press on the black bars is not a press on the game";

    // Half of the width is the middle of the view, and row 225 is 225 pixels above the middle, or
    // 2.5 units at 90 pixels a unit.
    push_finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f);
    p.driver->frame();
    ASSERT_TRUE(in.down());
    expect_at({0, 2.5f}, "the first finger is the pointer");
    push_mouse(SDL_MOUSEBUTTONDOWN, 900, 800);  // the mouse while a finger holds the pointer
    // 90 of the window's 1600 pixels, so the finger moves one unit to the right.
    push_finger(SDL_FINGERMOTION, 1, 0.5f + 90.0f / 1600, 0.25f);
    p.driver->frame();
    expect_at({1, 2.5f}, "the finger keeps the pointer");
    push_finger(SDL_FINGERUP, 1, 0.5f, 0.25f);
    p.driver->frame();
    EXPECT_FALSE(in.down());
}

// --- sound --------------------------------------------------------------------------------

SceneObject& sound_object(Engine& engine, const std::string& name, const std::string& clip) {
    // The source is replaced first and bound to its object afterwards, because a new AudioSource
    // would drop an earlier binding. Looping keeps the clip from ending by itself in the middle of
    // a test. The engine owns the object, so the reference is good until a scene load removes it.
    SceneObject& o = engine.spawn(name);
    o.audio = AudioSource{};
    o.audio->clip = clip;
    o.audio->loop = true;
    o.audio->bind(&o);
    return o;
}

TEST(RenderAudio, MixerChannelsFollowTheEngineSources) {
    Player p("render_test");
    const AudioMirror& mirror = p.driver->audio();
    SceneObject& music = sound_object(p.engine(), "Music", "menu_music");
    SceneObject& stir = sound_object(p.engine(), "Stir", "stir");
    music.audio->play();
    stir.audio->play();
    p.driver->frame();
    // Channels are asked for after a frame, because the mirror takes over the state of the sources
    // during one.
    int ch = mirror.channel_of(music), stir_ch = mirror.channel_of(stir);
    ASSERT_GE(ch, 0) << "the music should be on a channel";
    ASSERT_GE(stir_ch, 0);
    EXPECT_NE(ch, stir_ch);
    EXPECT_TRUE(mirror.voice(ch)->playing);

    music.audio->pause();
    p.driver->frame();
    EXPECT_TRUE(mirror.voice(ch)->paused);
    music.audio->play();  // resumes where it stopped, on the same channel
    music.audio->volume = 0.5f;
    p.driver->frame();
    EXPECT_EQ(mirror.channel_of(music), ch);
    EXPECT_FALSE(mirror.voice(ch)->paused);
    EXPECT_FLOAT_EQ(mirror.voice(ch)->gain, 0.5f);
    // The settings' music level scales music only.
    music.audio->music = true;
    // The gain is the source's own volume times the level of its group: 0.5 x 0.5 = 0.25 for the
    // music, 1 x 1 for the other sound, which is not marked as music.
    p.engine().mix_levels() = {.music = 0.5f, .effects = 1};
    p.driver->frame();
    EXPECT_FLOAT_EQ(mirror.voice(ch)->gain, 0.25f);
    EXPECT_FLOAT_EQ(mirror.voice(stir_ch)->gain, 1.0f);
    p.engine().mix_levels() = {.music = 1, .effects = 0.25f};
    p.driver->frame();
    EXPECT_FLOAT_EQ(mirror.voice(ch)->gain, 0.5f);
    EXPECT_FLOAT_EQ(mirror.voice(stir_ch)->gain, 0.25f);

    music.audio->stop();
    p.driver->frame();
    EXPECT_FALSE(mirror.voice(ch)->playing);
    EXPECT_EQ(mirror.channel_of(music), -1);
    music.audio->play();
    p.driver->frame();
    // Stopping gave the channel up, so the music may come back on another one and the number has
    // to be read again.
    ch = mirror.channel_of(music);
    ASSERT_GE(ch, 0);
    EXPECT_TRUE(mirror.voice(ch)->playing);

    // A scene load: the surviving music plays on; the scene's own sound is halted.
    music.mark_survive();
    // Loads at once and not at the end of a frame. The object behind stir does not survive it, so
    // from here on that sound is looked up by its saved channel number and not through the
    // reference.
    p.engine().load_scene_now("render_test");
    p.driver->frame();
    EXPECT_EQ(mirror.channel_of(music), ch);
    EXPECT_TRUE(mirror.voice(ch)->playing);
    EXPECT_FALSE(mirror.voice(stir_ch)->playing);
}

// In a window the audio device opens on a thread while the first frames are drawn: a mirror
// started after that catches up with what already plays, and with the app gone to the background.
TEST(RenderAudio, AMirrorStartedLateHearsWhatAlreadyPlays) {
    Player p("render_test");
    SceneObject& music = sound_object(p.engine(), "Music", "menu_music");
    music.audio->play();
    // A second mirror beside the driver's own, which stands for one whose device is not open yet.
    AudioMirror late;
    late.sync(p.engine());
    EXPECT_EQ(late.channel_of(music), -1) << "nothing plays before the device is open";
    EXPECT_TRUE(late.silent());
    // Suspended while it has no device: the mirror must remember this and be silent as soon as it
    // starts, although its voice is already playing.
    late.suspend();
    late.start();
    late.sync(p.engine());
    int ch = late.channel_of(music);
    ASSERT_GE(ch, 0);
    EXPECT_TRUE(late.voice(ch)->playing);
    EXPECT_EQ(late.voice(ch)->at, 0u) << "from the clip's start";
    EXPECT_TRUE(late.silent()) << "suspended before it started";
    late.resume();
    EXPECT_FALSE(late.silent());
}

void push_window_event(Uint8 what) {
    // Like the pointer events, it takes effect in the next frame.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

TEST(RenderAudio, MinimisedTheGameStandsStillAndIsSilent) {
    Player p("render_test");
    SceneObject& music = sound_object(p.engine(), "Music", "menu_music");
    SceneObject& stir = sound_object(p.engine(), "Stir", "stir");
    music.audio->play();
    stir.audio->play();
    p.driver->frame();
    stir.audio->pause();  // paused by the game itself
    p.driver->frame();
    int ch = p.driver->audio().channel_of(music), stir_ch = p.driver->audio().channel_of(stir);
    ASSERT_GE(ch, 0);

    push_window_event(SDL_WINDOWEVENT_MINIMIZED);
    Ticks before = p.engine().now();
    // Two frames, so that neither the one that handles the event nor the one after it moves the
    // clock.
    p.driver->frame();
    p.driver->frame();
    EXPECT_TRUE(p.driver->suspended());
    EXPECT_EQ(p.engine().now(), before) << "no game time passes while minimised";
    EXPECT_TRUE(p.driver->audio().silent());

    push_window_event(SDL_WINDOWEVENT_RESTORED);
    p.driver->frame();
    EXPECT_FALSE(p.driver->suspended());
    // The frame that handles the restoring already moves the game on again.
    EXPECT_GT(p.engine().now(), before);
    EXPECT_FALSE(p.driver->audio().silent());
    EXPECT_FALSE(p.driver->audio().voice(ch)->paused);
    EXPECT_TRUE(p.driver->audio().voice(stir_ch)->paused) << "what the game paused stays paused";
}

// --- adverts --------------------------------------------------------------------------------

int count_near(const SDL_Surface* s, SDL_Point a, SDL_Point b, Rgb want, int tolerance) {
    // Counts inside a box whose first corner is the top left and whose second is left out. For
    // corners made with pixel_of, the larger world y therefore has to come first, or the loop does
    // not run at all.
    int n = 0;
    for (int y = a.y; y < b.y; ++y)
        for (int x = a.x; x < b.x; ++x) n += near(at(s, x, y), want, tolerance);
    return n;
}

TEST(RenderAdverts, BannerAndInterstitialAreDrawnWithTheirMarkAndCloseButton) {
    Player p("render_test");
    SurfacePtr without = p.picture();
    // The cast to a reference throws if the engine holds another kind of adverts, so the test ends
    // there and does not go on with a null pointer.
    auto& ads = dynamic_cast<HouseAds&>(p.engine().ads());
    ads.initialise();
    ads.show_banner();
    // Moves the adverts' own clock past the quiet time at the start before an interstitial is
    // asked for; the assertion below confirms that it did come up.
    ads.update(to_ticks(HouseAds::kQuietStart + 1));
    ads.show_interstitial();
    ASSERT_TRUE(ads.interstitial_visible());
    SurfacePtr s = p.picture();

    const auto& box = HouseAds::kCloseButton;
    float cx = (box.x_min + box.x_max) / 2, cy = (box.y_min + box.y_max) / 2;
    // Taken 0.03 units inside the right edge of the box, about six pixels, while a point 0.04
    // outside must look different. Together they tie the drawn button to the area that takes the
    // press.
    Rgb ring = world_at(s.get(), box.x_max - 0.03f, cy);
    EXPECT_PRED3(near, ring, (Rgb{70, 60, 90}), 6) << "the button's rim reaches the edge of its box";
    EXPECT_PRED3(near, world_at(s.get(), cx + 0.3f, cy), (Rgb{255, 255, 255}), 6);
    EXPECT_PRED3(near, world_at(s.get(), cx, cy), (Rgb{70, 60, 90}), 6) << "the X crosses in the middle";
    EXPECT_FALSE(near(world_at(s.get(), box.x_max + 0.04f, cy), ring, 20)) << "nothing of it outside its box";
    constexpr Rgb kMark{255, 214, 0};
    EXPECT_GT(count_near(s.get(), pixel_of(-2.8f, 4.9f), pixel_of(-1.7f, 4.2f), kMark, 6), 3000)
        << "the Ad mark";
    // Without the advert this point is the plain sprite's blue half, with blue at 255.
    EXPECT_EQ(world_at(s.get(), 1.5f, 3.2f).b < 200, true) << "the advert covers the whole game";

    // A press in the middle of the box closes the interstitial and leaves the banner, which is why
    // the strip is checked afterwards.
    ads.consume_press({cx, cy});
    ASSERT_FALSE(ads.interstitial_visible());
    s = p.picture();
    EXPECT_PRED3(near, world_at(s.get(), 1.75f, 3.2f), kBlue, 10) << "the game shows again";
    EXPECT_PRED3(near, world_at(s.get(), -2.7f, -4.9f), (Rgb{235, 203, 254}), 10) << "the banner strip";
    EXPECT_GT(count_near(s.get(), pixel_of(2.1f, -4.1f), pixel_of(2.8f, -4.5f), kMark, 6), 500)
        << "its Ad mark";
    // The two heights lie on either side of the strip's top edge: -4.0 must be untouched to the
    // last unit, and -4.2 must have changed.
    EXPECT_PRED3(near, world_at(s.get(), 0, -4.0f), world_at(without.get(), 0, -4.0f), 0)
        << "the game above it";
    EXPECT_FALSE(near(world_at(s.get(), 0, -4.2f), world_at(without.get(), 0, -4.2f), 20))
        << "covered by the strip";
}

TEST(RenderAdverts, AnInterstitialDrawnAheadABandAFrameIsTheOneDrawnAtOnce) {
    // Returns the picture of the first interstitial, either after a second of frames in which it
    // could be made ready or straight away.
    auto shown = [](bool ahead) {
        Player p("render_test");
        if (ahead) p.run(1.0);  // the next one is drawn ahead meanwhile
        auto& ads = dynamic_cast<HouseAds&>(p.engine().ads());
        // Read before the advert is shown, since showing it may move on to the next one.
        int next = ads.next_promotion();
        ads.update(to_ticks(HouseAds::kQuietStart + 1));
        ads.show_interstitial();
        EXPECT_EQ(ads.promotion(), next) << "the one drawn ahead is the one shown";
        return p.picture();
    };
    // The two players differ in game time by a second, but the advert covers the whole view, so
    // just the advert itself is compared.
    SurfacePtr ahead = shown(true), at_once = shown(false);
    ASSERT_EQ(ahead->h, at_once->h);
    int differ = 0;
    for (int y = 0; y < ahead->h; ++y)
        for (int x = 0; x < ahead->w; ++x) differ += !near(at(ahead.get(), x, y), at(at_once.get(), x, y), 2);
    EXPECT_EQ(differ, 0) << "no seams between the bands";
}

TEST(RenderAdverts, OnATallScreenTheBannerLiesInTheBarBelowTheGame) {
    constexpr int kW = 1170, kH = 2532;  // a 390 x 844 phone at 3x
    Player p("render_test", offscreen(kW, kH));
    auto& ads = dynamic_cast<HouseAds&>(p.engine().ads());
    ads.initialise();
    p.driver->draw();
    // The whole output is read, so coordinates here are window pixels and the bar below the view
    // is included.
    SurfacePtr without = p.driver->window().read_pixels({0, 0, kW, kH});
    ads.show_banner();
    p.driver->draw();
    SurfacePtr with = p.driver->window().read_pixels({0, 0, kW, kH});

    GameView view = p.driver->window().view();
    // An empty rectangle would mean that the bar has no room for the banner, which is checked
    // before its pixels are read.
    SDL_Rect bar = view.banner_bar(kH);
    ASSERT_FALSE(SDL_RectEmpty(&bar));
    EXPECT_EQ(bar.y, view.y + view.h);
    EXPECT_LE(bar.y + bar.h, kH);
    EXPECT_PRED3(near, at(with.get(), bar.x + 20, bar.y + bar.h - 6), (Rgb{235, 203, 254}), 10)
        << "the strip";
    EXPECT_PRED3(near, at(without.get(), bar.x + 20, bar.y + bar.h - 6), kBlack, 0) << "a black bar before";
    // Each seventh row down the middle of the view must be exactly the same with and without the
    // banner.
    for (int y = view.y; y < view.y + view.h; y += 7)
        ASSERT_PRED3(near, at(with.get(), view.x + view.w / 2, y), at(without.get(), view.x + view.w / 2, y),
                     0)
            << "the game itself is not covered, at y " << y;

    ads.set_dimmed(true);  // the game dims behind a popup: the banner in its bar dims with it
    p.driver->draw();
    SurfacePtr dimmed = p.driver->window().read_pixels({0, 0, kW, kH});
    Rgb lit = at(with.get(), bar.x + 20, bar.y + bar.h - 6),
        dim = at(dimmed.get(), bar.x + 20, bar.y + bar.h - 6);
    // The sum of the three channels has to fall below three quarters, which proves the dimming
    // without fixing how strong it is.
    EXPECT_LT(dim.r + dim.g + dim.b, (lit.r + lit.g + lit.b) * 3 / 4) << dim << " against " << lit;
}

TEST(RenderAdverts, EachDrawingIsItsOwnAndAnyOtherCosmeticGetsAPlainOne) {
    Player p("render_test");
    SDL_Renderer* r = p.driver->window().renderer();
    std::set<std::vector<Uint8>> drawings;
    std::vector<std::string> names = AdvertRenderer::drawn_cosmetics();
    // A name that is in no list must still get a drawing, and one that differs from all the
    // others.
    names.push_back("something new");
    for (const std::string& name : names) {
        Canvas canvas(r, kView);
        // Covers the whole view in white, so nothing of the drawing before it remains and the
        // pixels compared come from this cosmetic alone.
        canvas.rect(-3, 5, 3, -5, {255, 255, 255, 255});
        AdvertRenderer::draw_cosmetic(canvas, name, 0, 0, 1.6f);
        // Read before anything is presented, because the content of the back buffer is not
        // guaranteed afterwards.
        SurfacePtr s = p.driver->window().read_pixels(kView.rect());
        std::set<Rgb> colours;
        std::vector<Uint8> pixels;
        for (int y = 0; y < s->h; y += 8)
            for (int x = 0; x < s->w; x += 8) {
                Rgb c = at(s.get(), x, y);
                colours.insert(c);
                pixels.insert(pixels.end(),
                              {static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b)});
            }
        // White counts as one of the four, so a drawing needs at least three shades of its own,
        // edge pixels included.
        EXPECT_GE(colours.size(), 4u) << name;
        drawings.insert(pixels);
    }
    // Equal drawings fall together in the set, so a smaller count means that two names share one
    // picture.
    EXPECT_EQ(drawings.size(), names.size());
}

}  // namespace
}  // namespace mk
