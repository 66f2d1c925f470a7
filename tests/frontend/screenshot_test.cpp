/*
 * Writes screenshots to PNG files and reads them back with cairo, checking their size and how many
 * colours they hold. Two tests call the writer in this process on a scene of their own; the last
 * runs the built game as a child process with a script and looks at the file it leaves. Files go
 * into a directory made for each test and removed after it.
 */
#include "frontend/screenshot.h"

#include "frontend/demo_tree.h"
#include "frontend_fixture.h"

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using frontend_test::scene_holder;

// Stays all zero when the file cannot be read, so a missing PNG shows up as a wrong size.
struct png_info {
    int width = 0, height = 0;
    std::size_t colours = 0;
};

png_info read_png(const fs::path& path)
{
    png_info info;
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        info.width = cairo_image_surface_get_width(s);
        info.height = cairo_image_surface_get_height(s);
        std::set<std::uint32_t> seen;
        auto* data = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < info.height; y += 3)
            for (int x = 0; x < info.width; x += 3)
                seen.insert(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xffffff);
        info.colours = seen.size();
    }
    cairo_surface_destroy(s);
    return info;
}

class FrontendScreenshot : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's files.
        dir = fs::temp_directory_path() / ("komorebi_shot_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FrontendScreenshot, ADemoTreeIsWrittenAsAFullCanvasPng)
{
    if (!frontend_test::japanese_font())
        GTEST_SKIP() << "no Japanese font installed (fonts-noto-cjk)";
    scene_holder h;
    frontend::build_demo_title(h.scene);
    h.scene.run_frame();
    auto path = dir / "title.png";
    ASSERT_EQ(frontend::write_screenshot(h.scene, path.string(), std::nullopt), "");
    auto info = read_png(path);
    EXPECT_EQ(info.width, 720);
    EXPECT_EQ(info.height, 1280);
    EXPECT_GT(info.colours, 500u) << "painted art, not flat boxes";
}

TEST_F(FrontendScreenshot, AnUnwritablePathIsReported)
{
    if (!frontend_test::japanese_font())
        GTEST_SKIP() << "no Japanese font installed (fonts-noto-cjk)";
    scene_holder h;
    auto error = frontend::write_screenshot(h.scene, (dir / "no" / "such" / "dir.png").string(), std::nullopt);
    EXPECT_NE(error, "");
}

TEST_F(FrontendScreenshot, TheHeadlessDriverShootsTheTitleScreenWithoutADisplay)
{
    if (!frontend_test::japanese_font())
        GTEST_SKIP() << "no Japanese font installed (fonts-noto-cjk)";
    auto script = dir / "shot.txt";
    auto png = dir / "frame.png";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game starts.
    std::ofstream(script) << "frames 3\nscreenshot " << png.string() << "\nquit\n";
    // No display at all: the screenshot needs none.
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
        + std::string(KOMOREBI_BINARY) + " --headless --seed 1 --save " + (dir / "save.db").string() + " --script "
        + script.string() + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    // The exit code can only be read from the status after a normal exit, hence this check first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    auto info = read_png(png);
    EXPECT_EQ(info.width, 720);
    EXPECT_EQ(info.height, 1280);
    EXPECT_GT(info.colours, 500u) << "the game's title screen, drawn, not blank";
}

}
