// How frames reach a window: the choice of --renderer, the GL drivers that draw on the processor,
// and the window framebuffer receiving exactly the drawn frame, in whole or in its changed
// rectangles. Played on SDL's dummy video driver (the tests run with SDL_VIDEODRIVER=dummy),
// which has a framebuffer but no GPU.

#include "frontend_fixture.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "frontend/window_presenter.h"

#include <SDL.h>

#include <cstring>

namespace {

using frontend::renderer_choice;

// Names match exactly: another case, a trailing space or an empty string gives a result that tests
// false, so the caller can tell a wrong name from a choice.
TEST(FrontendWindowPresenter, RendererNamesAndProcessorDrivers)
{
    EXPECT_EQ(frontend::renderer_named("auto"), renderer_choice::automatic);
    EXPECT_EQ(frontend::renderer_named("software"), renderer_choice::software);
    EXPECT_EQ(frontend::renderer_named("gl"), renderer_choice::gl);
    for (const char* wrong : { "", "GL", "opengl", "auto ", "vulkan" })
        EXPECT_FALSE(frontend::renderer_named(wrong)) << wrong;

    struct case_ {
        const char* gl_renderer;
        bool processor;
    };
    // One of the hardware names carries "LLVM" too, so that word alone cannot mark a driver as
    // drawing on the processor. An empty name counts as not software.
    const case_ drivers[] = {
        { "llvmpipe (LLVM 15.0.6, 256 bits)", true },
        { "softpipe", true },
        { "Mesa X11 swrast", true },
        { "Google SwiftShader", true },
        { "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true },
        { "Apple Software Renderer", true },
        { "Microsoft Basic Render Driver", true },
        { "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false },
        { "NVIDIA GeForce RTX 3060/PCIe/SSE2", false },
        { "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false },
        { "", false },
    };
    for (auto& d : drivers)
        EXPECT_EQ(frontend::is_software_gl(d.gl_renderer), d.processor) << d.gl_renderer;
}

// Gives each test a fresh window and shuts SDL down after it. A skip or a fatal failure in SetUp
// keeps the test body from running, but TearDown still runs, so it has to cope with a window that
// was never made.
class FrontendWindowPresenterOnAWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no video driver: " << SDL_GetError();
        // A quarter of the 720 by 1280 canvas on each axis, so the canvas fills the window without
        // bars.
        window = SDL_CreateWindow("presenter", 0, 0, 180, 320, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    void TearDown() override
    {
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
    }
    SDL_Window* window = nullptr;
};

TEST_F(FrontendWindowPresenterOnAWindow, WithoutAGpuTheFramebufferTakesTheFrameAndItsChanges)
{
    FRONTEND_REQUIRE_FONT(face);
    std::string error;
    auto presenter = frontend::window_presenter::open(window, renderer_choice::automatic, error);
    ASSERT_NE(presenter, nullptr) << error;
    EXPECT_EQ(presenter->name(), "software");
    auto [w, h] = presenter->output_size();
    ASSERT_EQ(w, 180);
    ASSERT_EQ(h, 320);

    frontend_test::scene_holder holder;
    engine::game_object* box = nullptr;
    holder.scene.build([&](engine::game_object& root) {
        box = &root.add_child("box");
        box->size = { 200, 200 };
        box->add<engine::image>("blocker", engine::color { 1, 1, 1, 0.5f });
    });
    frontend::tree_renderer tree(face);
    ASSERT_EQ(tree.open(), "");
    // Compares the window's surface with the tree's pixels one by one. The pitch counts bytes and
    // may exceed the row's width, so each row is found in bytes before it is read as 32-bit
    // pixels. The top byte is masked off because it carries no colour.
    auto shown_equals_drawn = [&] {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                auto shown = reinterpret_cast<const std::uint32_t*>(
                    static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch)[x];
                if ((shown & 0xffffff) != (tree.pixel(x, y) & 0xffffff))
                    return false;
            }
        return true;
    };
    // Draw comes before present, since changed() speaks of the latest draw. The last argument is
    // false here, and still every pixel of the window has to match.
    tree.draw(holder.scene, w, h);
    presenter->present(tree, tree.changed(), false);
    EXPECT_TRUE(shown_equals_drawn()) << "the first frame is sent whole";

    // The box is 50 pixels wide in the window and moves from around (90, 160) to around (115,
    // 235). The rectangles must cover the place it left as well as the new one, or the old box
    // would stay on screen.
    box->position = { 100, -300 };
    tree.draw(holder.scene, w, h);
    EXPECT_FALSE(tree.changed().empty());
    presenter->present(tree, tree.changed(), false);
    EXPECT_TRUE(shown_equals_drawn()) << "the changed rectangles are sent";

    // Nothing changed: nothing to send; an uncovered window gets the whole frame again.
    tree.draw(holder.scene, w, h);
    EXPECT_TRUE(tree.changed().empty());
    // Wiping the surface plays the uncovered window. With no changed rectangles, only the last
    // argument, now true, can bring the frame back.
    std::memset(SDL_GetWindowSurface(window)->pixels, 0,
        static_cast<std::size_t>(SDL_GetWindowSurface(window)->pitch) * h);
    presenter->present(tree, tree.changed(), true);
    EXPECT_TRUE(shown_equals_drawn());
}

TEST_F(FrontendWindowPresenterOnAWindow, AskingForTheGpuWhereThereIsNoneIsToldNotGuessedAround)
{
    std::string error;
    auto presenter = frontend::window_presenter::open(window, renderer_choice::gl, error);
    // A null presenter is the expected result: an explicit choice of the GPU ends in an error that
    // names the option, not in a quiet fall back to the framebuffer.
    if (presenter)
        GTEST_SKIP() << "this video driver has an accelerated renderer: " << presenter->name();
    EXPECT_NE(error.find("--renderer gl"), std::string::npos) << error;
}

// Runs without the fixture, so no window exists yet. Only the automatic choice is resolved; an
// explicit one passes through unchanged, even gl where no GPU is found, which leaves the refusal
// to open().
TEST(FrontendWindowPresenter, AutomaticIsDecidedBeforeTheVideoStarts)
{
    // On the dummy driver the child process finds no GPU renderer: the framebuffer it is.
    EXPECT_EQ(frontend::resolve_renderer(renderer_choice::automatic), renderer_choice::software);
    EXPECT_EQ(frontend::resolve_renderer(renderer_choice::gl), renderer_choice::gl);
    EXPECT_EQ(frontend::resolve_renderer(renderer_choice::software), renderer_choice::software);
}

}
