#include "frontend/desktop.h"

#include <gtest/gtest.h>

namespace {

TEST(FrontendDesktop, TheDefaultWindowIsPortraitAndFitsTheScreen)
{
    const int screens[][2] = { { 1920, 1080 }, { 1366, 768 }, { 2560, 1440 }, { 1080, 1920 }, { 3840, 2160 },
        { 800, 600 } };
    for (auto& s : screens) {
        auto [w, h] = frontend::default_window_size(s[0], s[1]);
        EXPECT_LE(h, s[1]) << s[0] << "x" << s[1];
        EXPECT_LE(w, s[0]) << s[0] << "x" << s[1];
        EXPECT_NEAR(static_cast<double>(w) / h, 9.0 / 16.0, 0.01) << s[0] << "x" << s[1];
        EXPECT_GE(h, s[1] * 0.8) << "as tall as fits, with room for the panels";
    }
    // A narrow, short screen still gets a usable window.
    auto [w, h] = frontend::default_window_size(300, 400);
    EXPECT_GE(w, 270);
    EXPECT_GE(h, 480);
}

}
