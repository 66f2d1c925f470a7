/*
 * Paints pictures by name into memory and checks the pixels themselves, with no stored images to
 * compare against. Pixels are 32-bit values with alpha in the top byte, then red, green and blue,
 * and the tests take them apart by shifts. Since the exact art may change, most checks are about
 * measures such as painted share, brightness, number of shades or mean saturation, with limits
 * loose enough for a redrawn picture. Only the mirrored margins are compared with a full table of
 * expected values.
 */
#include "frontend/picture_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using frontend::picture_painter;
using frontend::picture_state;

// The names that must be known and paint something at several box shapes; a picture left out of
// this list is not covered by that test.
const char* const vocabulary[] = { "backdrop_title", "backdrop_apartment", "house", "room_built", "room_unbuilt",
    "panel", "panel_dark", "header", "button", "button_round", "button_close", "bubble", "msgwindow", "popup",
    "blocker", "coin", "leaf", "star", "curtain", "seat", "frame" };

// The share of pixels with an alpha above 16 of 255, so that the faintest edge pixels do not count
// as painted. An empty picture would divide zero by zero, which is why the caller asserts the
// pixel count first.
double coverage(const frontend::painted_picture& p)
{
    std::size_t seen = 0;
    for (auto px : p.pixels)
        seen += (px >> 24) > 16;
    return static_cast<double>(seen) / static_cast<double>(p.pixels.size());
}

TEST(FrontendPicturePainter, EveryPictureOfTheVocabularyPaintsSomething)
{
    for (const char* name : vocabulary) {
        ASSERT_TRUE(picture_painter::knows(name)) << name;
        // A wide box, a small square and a long strip. In the strip of 600 x 90 the limit of 0.04
        // asks for more than 2160 painted pixels out of 54000.
        for (auto [w, h] : { std::pair { 240, 160 }, std::pair { 40, 40 }, std::pair { 600, 90 } }) {
            auto p = picture_painter::paint(name, w, h, 1, {}, picture_state::normal);
            ASSERT_TRUE(p) << name;
            EXPECT_EQ(p->width, w);
            EXPECT_EQ(p->height, h);
            ASSERT_EQ(p->pixels.size(), static_cast<std::size_t>(w * h));
            // Icons keep their aspect in a wide box and the frame is a thin outline; still, each
            // shows a fair share of painted pixels.
            EXPECT_GT(coverage(*p), 0.04) << name << " " << w << "x" << h;
        }
    }
}

TEST(FrontendPicturePainter, BackdropsCoverTheirBoxAndAreOpaque)
{
    for (const char* name : { "backdrop_title", "backdrop_apartment" }) {
        // Both halves matter: the name is declared to fill its box, and the painted result is
        // flagged opaque. The panel below shows that the first answer is not simply true for each
        // name.
        EXPECT_TRUE(picture_painter::covers_box(name));
        auto p = picture_painter::paint(name, 180, 320, 0.25f, {}, picture_state::normal);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->opaque) << name;
    }
    EXPECT_FALSE(picture_painter::covers_box("panel"));
}

TEST(FrontendPicturePainter, ABleedMirrorsThePicturesEdgesIntoItsMargins)
{
    // A 3 x 2 picture whose pixels are their own coordinates, 0xYX.
    frontend::painted_picture p { 3, 2, { 0x00, 0x01, 0x02, 0x10, 0x11, 0x12 }, true };
    // The reflection repeats the edge pixel itself: one step outside shows column 0 again, two
    // steps outside shows column 1. The row 00 01 02 with two columns added on the left and one on
    // the right becomes 01 00, 00 01 02, 02. Rows are mirrored in the same way, so the corners are
    // reflected in both directions.
    auto b = picture_painter::with_bleed(p, { 2, 1, 1, 2 });
    ASSERT_EQ(b.width, 6);
    ASSERT_EQ(b.height, 5);
    EXPECT_TRUE(b.opaque);
    const std::vector<std::uint32_t> expected = {
        0x11, 0x10, 0x10, 0x11, 0x12, 0x12,   // two rows above: rows 1, 0 reflected
        0x01, 0x00, 0x00, 0x01, 0x02, 0x02,   //
        0x01, 0x00, 0x00, 0x01, 0x02, 0x02,   // the picture, with two columns left and one right
        0x11, 0x10, 0x10, 0x11, 0x12, 0x12,   //
        0x11, 0x10, 0x10, 0x11, 0x12, 0x12,   // one row below
    };
    EXPECT_EQ(b.pixels, expected);
    // Margins larger than the picture are cut to its size; none leave it as it is.
    auto wide = picture_painter::with_bleed(p, { 5, 0, 0, 9 });
    // The margins asked for are 5 and 9, but only 3 columns and 2 rows exist to mirror, so the
    // result is 3 + 3 wide and 2 + 2 high.
    EXPECT_EQ(wide.width, 6);
    EXPECT_EQ(wide.height, 4);
    EXPECT_EQ(picture_painter::with_bleed(p, {}).pixels, p.pixels);
}

TEST(FrontendPicturePainter, UnknownNamesAndEmptySizesPaintNothing)
{
    EXPECT_FALSE(picture_painter::knows("no_such_picture"));
    EXPECT_FALSE(picture_painter::paint("no_such_picture", 100, 100, 1, {}, picture_state::normal));
    EXPECT_FALSE(picture_painter::paint("", 100, 100, 1, {}, picture_state::normal));
    EXPECT_FALSE(picture_painter::paint("panel", 0, 100, 1, {}, picture_state::normal));
    EXPECT_FALSE(picture_painter::paint("panel", 100, -5, 1, {}, picture_state::normal));
    // One side over the limit is enough to be refused, even with the other as small as 10.
    EXPECT_FALSE(picture_painter::paint("panel", picture_painter::max_side + 1, 10, 1, {}, picture_state::normal));
}

TEST(FrontendPicturePainter, TheTintMultipliesTheColours)
{
    auto plain = picture_painter::paint("panel", 200, 150, 1, {}, picture_state::normal);
    // The tint's own alpha of 0.3 must leave no trace in the pixels, which the comparison of the
    // top bytes below checks.
    auto tinted = picture_painter::paint("panel", 200, 150, 1, { 1, 0.5f, 0.25f, 0.3f }, picture_state::normal);
    ASSERT_TRUE(plain && tinted);
    int checked = 0;
    for (std::size_t i = 0; i < plain->pixels.size(); ++i) {
        std::uint32_t a = plain->pixels[i], b = tinted->pixels[i];
        if ((a >> 24) < 128)
            continue;   // straight alpha is coarse where coverage is low
        ++checked;
        ASSERT_EQ(a >> 24, b >> 24) << "alpha is left to the renderer";
        EXPECT_NEAR(static_cast<int>((b >> 16) & 255), static_cast<int>((a >> 16) & 255), 1);
        // Halving an odd value falls between two integers, for instance 201 to 100.5, so the
        // tolerance has to leave room for rounding.
        EXPECT_NEAR(static_cast<int>((b >> 8) & 255), ((a >> 8) & 255) * 0.5, 1.5);
        EXPECT_NEAR(static_cast<int>(b & 255), (a & 255) * 0.25, 1.5);
    }
    // Guards against passing on skipped pixels alone: over a third of the 30000 must have been
    // compared.
    EXPECT_GT(checked, 10000);
}

// A performer under the dark stage's blue tint reads as a figure in the dark: dim, with its
// shading and a trace of its own colours, not a bright cut-out of the tint's colour.
TEST(FrontendPicturePainter, AFigureUnderATintStandsInTheDark)
{
    const std::string name = picture_painter::figure_picture("1_poporo", "walk", 0);
    auto plain = picture_painter::paint(name, 200, 300, 1, {}, picture_state::normal);
    // Plain multiplication by this tint would make red 0 everywhere and let blue reach 0.753 * 255
    // = 192. The limits below rule out both, so a figure has to be tinted differently from the
    // panel above.
    auto dark = picture_painter::paint(name, 200, 300, 1, { 0, 0, 0.7529412f, 1 }, picture_state::normal);
    ASSERT_TRUE(plain && dark);
    int brightest = 0, with_red = 0, checked = 0;
    std::vector<bool> shades(256);
    for (std::size_t i = 0; i < plain->pixels.size(); ++i) {
        std::uint32_t a = plain->pixels[i], b = dark->pixels[i];
        if ((a >> 24) < 250)
            continue;
        ++checked;
        ASSERT_EQ(a >> 24, b >> 24);
        int blue = static_cast<int>(b & 255);
        brightest = std::max(brightest, blue);
        // One flag for each blue level that occurs, so the count afterwards is the number of
        // distinct shades; a flat silhouette would set a single one.
        shades[static_cast<std::size_t>(blue)] = true;
        with_red += ((b >> 16) & 255) > 0;
        // Bites on dark pixels: a plain blue of 20 may become at most 100. From 78 upwards the
        // overall limit on the brightest pixel is the tighter one.
        EXPECT_LE(blue, static_cast<int>(a & 255) / 2 + 90) << "no brighter than a dim light makes it";
    }
    ASSERT_GT(checked, 1000);
    EXPECT_LT(brightest, 130) << "the brightest part of the figure stays dim";
    EXPECT_GT(std::count(shades.begin(), shades.end(), true), 40) << "its shading is kept";
    EXPECT_GT(with_red, checked / 4) << "a trace of its own colours is kept";
}

// The mean gap between the strongest and weakest colour channel, over pixels at least about half
// opaque. A grey pixel counts 0 and (200, 100, 50) counts 150. With no such pixel the result is 0.
double mean_saturation(const frontend::painted_picture& p)
{
    double sum = 0;
    int n = 0;
    for (auto px : p.pixels) {
        if ((px >> 24) < 128)
            continue;
        int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
        sum += std::max({ r, g, b }) - std::min({ r, g, b });
        ++n;
    }
    return n ? sum / n : 0;
}

TEST(FrontendPicturePainter, ButtonsShowTheirState)
{
    auto normal = picture_painter::paint("button", 300, 90, 1, {}, picture_state::normal);
    auto held = picture_painter::paint("button", 300, 90, 1, {}, picture_state::held);
    auto disabled = picture_painter::paint("button", 300, 90, 1, {}, picture_state::disabled);
    ASSERT_TRUE(normal && held && disabled);
    EXPECT_NE(normal->pixels, held->pixels);
    EXPECT_LT(mean_saturation(*disabled), mean_saturation(*normal) * 0.4) << "greyed out";
}

}
