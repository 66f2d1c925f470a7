#include "frontend/letterbox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using frontend::letterbox;
using frontend::pixel_rect;

struct fit_case {
    int w, h;
    pixel_rect viewport;
    float scale;
};

TEST(FrontendLetterbox, FitsTheCanvasCentredWithBars)
{
    const fit_case cases[] = {
        { 720, 1280, { 0, 0, 720, 1280 }, 1.0f },                // exact
        { 360, 640, { 0, 0, 360, 640 }, 0.5f },                  // half size
        { 1440, 2560, { 0, 0, 1440, 2560 }, 2.0f },              // HiDPI
        { 1920, 1080, { 656, 0, 608, 1080 }, 1080 / 1280.0f },   // landscape: bars left and right
        { 720, 1600, { 0, 160, 720, 1280 }, 1.0f },              // tall: bars above and below
        { 541, 961, { 0, 0, 541, 961 }, 961 / 1280.0f },         // odd sizes round to whole pixels
    };
    for (auto& c : cases) {
        letterbox box(c.w, c.h);
        EXPECT_NEAR(box.scale(), c.scale, 1e-6) << c.w << "x" << c.h;
        EXPECT_EQ(box.viewport(), c.viewport) << c.w << "x" << c.h;
    }
}

TEST(FrontendLetterbox, KeepsTheCanvasInsideThePhonesSafeArea)
{
    struct safe_case {
        int w, h;
        frontend::safe_insets safe;
        pixel_rect viewport;
    };
    const safe_case cases[] = {
        // A notched phone in portrait at 3 pixels a point: 47 points of notch, 34 of home bar.
        { 1170, 2532, { 141, 0, 102, 0 }, { 0, 245, 1170, 2080 } },
        // The same phone turned: the notch and the home bar's corner at the sides.
        { 2532, 1170, { 0, 141, 63, 141 }, { 954, 0, 623, 1107 } },
        // Insets that would leave no room are ignored.
        { 720, 1280, { 700, 0, 700, 0 }, { 0, 0, 720, 1280 } },
        { 720, 1280, { 0, 400, 0, 400 }, { 0, 0, 720, 1280 } },
    };
    for (auto& c : cases) {
        letterbox box(c.w, c.h, c.safe);
        EXPECT_EQ(box.viewport(), c.viewport) << c.w << "x" << c.h;
        EXPECT_EQ(box.bounds(), (pixel_rect { 0, 0, c.w, c.h }));
    }
}

TEST(FrontendLetterbox, WindowPixelsAndCanvasRoundTrip)
{
    const int sizes[][2] = { { 720, 1280 }, { 540, 960 }, { 1920, 1080 }, { 1000, 1000 }, { 333, 2000 },
        { 2880, 5120 } };
    const engine::vec2 points[] = { { 0, 0 }, { -360, 640 }, { 360, -640 }, { 123.5f, -77.25f }, { -359, -639 } };
    for (auto& s : sizes) {
        letterbox box(s[0], s[1]);
        for (auto p : points) {
            engine::vec2 px = box.to_pixels(p);
            engine::vec2 back = box.to_canvas(px.x, px.y);
            EXPECT_NEAR(back.x, p.x, 1e-3) << s[0] << "x" << s[1];
            EXPECT_NEAR(back.y, p.y, 1e-3) << s[0] << "x" << s[1];
        }
        // The viewport's corners are the canvas corners, y up.
        auto& v = box.viewport();
        engine::vec2 top_left = box.to_canvas(static_cast<float>(v.x), static_cast<float>(v.y));
        EXPECT_NEAR(top_left.x, -360, 1);
        EXPECT_NEAR(top_left.y, 640, 1);
        engine::vec2 bottom_right = box.to_canvas(static_cast<float>(v.x + v.w), static_cast<float>(v.y + v.h));
        EXPECT_NEAR(bottom_right.x, 360, 1);
        EXPECT_NEAR(bottom_right.y, -640, 1);
    }
}

TEST(FrontendLetterbox, NeighbouringRectanglesShareTheirEdges)
{
    letterbox box(541, 961);
    engine::rect left { { -50, 0 }, { 100, 100 } }, right { { 50, 0 }, { 100, 100 } };
    pixel_rect a = box.to_pixels(left), b = box.to_pixels(right);
    EXPECT_EQ(a.x + a.w, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.h, b.h);
}

TEST(FrontendLetterbox, DegenerateWindowsStillMap)
{
    letterbox box(0, 0);
    EXPECT_GT(box.scale(), 0);
    engine::vec2 c = box.to_canvas(0, 0);
    EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y));
}

}
