/*
 * Paints the cast's figures onto off-screen cairo images and judges the resulting pixels by
 * measurement instead of against stored reference pictures. The local paint() draws one moment of
 * a clip on a fresh canvas and copies the pixels into a frame. A frame then yields its coverage
 * and extent, while difference() and block_difference() compare two frames of the same size. The
 * limits are shares of the box or distances in pixels, so they leave room for small changes in
 * rasterising. Names come from the game's roster, so a figure missing for a roster entry shows up
 * here.
 */
#include "frontend/figure_painter.h"

#include "state/catalogue_data.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using frontend::figure_painter;

// The cast as the game's roster holds it, in comedian order (the placeholder has no figure).
const std::vector<game::charasta>& cast()
{
    // Built on the first call and kept for the rest of the run, so the returned reference and the
    // elements in it stay valid between tests.
    static const std::vector<game::charasta> members = [] {
        std::vector<game::charasta> out;
        for (game::charasta& c : game::build_roster())
            if (!c.canm.empty())
                out.push_back(std::move(c));
        return out;
    }();
    return members;
}

const std::vector<std::string>& figures()
{
    // Keeps the order of cast(), so figures()[i] is the name of cast()[i].
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const game::charasta& c : cast())
            out.push_back(c.canm);
        return out;
    }();
    return names;
}
const char* const states[] = { "stop", "walk", "run", "poke" };

constexpr int box_w = 200, box_h = 300;

// A transparent ARGB32 canvas, larger than the box when a margin is asked for, so that paint
// outside the box shows.
struct canvas {
    int w, h;
    // Must stay declared before cr: members are initialised in declaration order, and the context
    // is created from this surface.
    cairo_surface_t* surface;
    cairo_t* cr;

    canvas(int width, int height)
        : w(width)
        , h(height)
        , surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))
        , cr(cairo_create(surface))
    {
    }
    ~canvas()
    {
        // The context holds its own reference to the surface, so the pixel memory is freed once
        // both have been released.
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // A copy would hold the same two pointers and release them a second time.
    canvas(const canvas&) = delete;
    canvas& operator=(const canvas&) = delete;

    std::uint32_t at(int x, int y)
    {
        // Cairo may still hold back drawing, so the surface must be flushed before its memory is
        // read directly.
        cairo_surface_flush(surface);
        // The stride counts bytes and may be larger than 4 * w, so the row is found in bytes first
        // and only then read as 32-bit pixels.
        auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
    std::vector<std::uint32_t> pixels()
    {
        // Row by row, so pixel (x, y) sits at index y * w + x. The copy outlives the canvas.
        std::vector<std::uint32_t> out;
        out.reserve(static_cast<std::size_t>(w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out.push_back(at(x, y));
        return out;
    }
};

int alpha(std::uint32_t px)
{
    // ARGB32 keeps alpha in the top eight bits of the native-endian word, whatever the machine's
    // byte order.
    return static_cast<int>(px >> 24);
}

struct bounds {
    // The starting values lose to the first painted pixel inside the box. If nothing is painted,
    // right stays at -1, which is what empty() looks for.
    int left = std::numeric_limits<int>::max(), top = std::numeric_limits<int>::max();
    int right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

// One painted frame of a figure in a box of box_w x box_h at (margin, margin).
struct frame {
    // Row by row at w pixels a row, with the margin included in w and h.
    std::vector<std::uint32_t> px;
    int w = 0, h = 0, margin = 0;

    double coverage() const
    {
        // Alpha of 16 or less is taken as faint edge smoothing and not counted. The divisor is the
        // box alone, so paint in the margin adds to the share as well.
        std::size_t seen = 0;
        for (auto p : px)
            seen += alpha(p) > 16;
        return static_cast<double>(seen) / static_cast<double>(box_w * box_h);
    }
    // The painted pixels' extent, in the box's coordinates.
    bounds extent() const
    {
        bounds b;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (alpha(px[static_cast<std::size_t>(y * w + x)]) > 16) {
                    // Taking off the margin puts the box's corner at 0: with a margin of 40,
                    // canvas column 38 becomes -2, just outside the left edge.
                    b.left = std::min(b.left, x - margin);
                    b.right = std::max(b.right, x - margin);
                    b.top = std::min(b.top, y - margin);
                    b.bottom = std::max(b.bottom, y - margin);
                }
        return b;
    }
};

frame paint(std::string_view name, std::string_view state, float t, int margin = 0, engine::color tint = {})
{
    // The margin is added on both sides, so 40 gives a canvas of 280 x 380. Without a margin the
    // canvas ends at the box and cuts off anything painted beyond it.
    canvas c(box_w + 2 * margin, box_h + 2 * margin);
    cairo_translate(c.cr, margin, margin);
    figure_painter::paint(c.cr, name, state, t, box_w, box_h, tint);
    return { c.pixels(), c.w, c.h, margin };
}

// The share of the box's pixels where two frames differ noticeably.
double difference(const frame& a, const frame& b)
{
    // A pixel counts when its most changed channel, alpha included, moves by more than 24 of 255.
    // The loop runs over a's pixels, so b must have at least as many.
    std::size_t differ = 0;
    for (std::size_t i = 0; i < a.px.size(); ++i) {
        int d = 0;
        for (int shift = 0; shift < 32; shift += 8)
            d = std::max(d,
                std::abs(static_cast<int>((a.px[i] >> shift) & 255) - static_cast<int>((b.px[i] >> shift) & 255)));
        differ += d > 24;
    }
    return static_cast<double>(differ) / static_cast<double>(box_w * box_h);
}

// Like difference, on 4 x 4 blocks of alpha: blind to how single edge pixels are rasterised.
double block_difference(const frame& a, const frame& b)
{
    // Alpha is summed over the 16 pixels of a block, and the sums must differ by more than 384, an
    // average of 24 a pixel. One edge pixel going from clear to opaque adds 255 and is ignored;
    // two add 510 and count. The indexing uses box_w as the row length, so both frames must be
    // painted without a margin. There are 50 * 75 = 3750 blocks.
    std::size_t differ = 0, blocks = 0;
    for (int by = 0; by + 4 <= box_h; by += 4)
        for (int bx = 0; bx + 4 <= box_w; bx += 4) {
            int sa = 0, sb = 0;
            for (int y = by; y < by + 4; ++y)
                for (int x = bx; x < bx + 4; ++x) {
                    sa += alpha(a.px[static_cast<std::size_t>(y * box_w + x)]);
                    sb += alpha(b.px[static_cast<std::size_t>(y * box_w + x)]);
                }
            differ += std::abs(sa - sb) > 16 * 24;
            ++blocks;
        }
    return static_cast<double>(differ) / static_cast<double>(blocks);
}

TEST(FrontendFigurePainter, KnowsExactlyTheNineteenComedians)
{
    EXPECT_EQ(figures().size(), 19u);
    for (const std::string& name : figures())
        EXPECT_TRUE(figure_painter::is_figure(name)) << name;
    // Near misses are included because names must match exactly: a capital letter, a trailing
    // space or a missing number prefix is enough to be refused.
    for (const char* name : { "", "0", "1", "poporo", "1_Poporo", "1_poporo ", "20_nobody", "bubble", "monthtext" })
        EXPECT_FALSE(figure_painter::is_figure(name)) << '"' << name << '"';
}

TEST(FrontendFigurePainter, EveryFigurePaintsInEveryStateStandingInItsBox)
{
    // Times at the start, inside and past the end of each clip (a poke holds its last pose).
    const float times[] = { 0.0f, 0.13f, 0.3f, 0.77f, 1.2f, 4.5f };
    // Wide enough to measure paint that leaves the box, which a canvas of the box's own size would
    // hide.
    const int margin = 40;
    for (const std::string& name : figures())
        for (const char* state : states)
            for (float t : times) {
                frame f = paint(name, state, t, margin);
                SCOPED_TRACE(std::string(name) + " " + state + " " + std::to_string(t));
                EXPECT_GT(f.coverage(), 0.12);
                bounds b = f.extent();
                // Stops here for an unpainted frame, whose extent still holds the starting values
                // and would make the checks below meaningless.
                ASSERT_FALSE(b.empty());
                // Inside the box, give or take an outline; the retort's smack may reach the edge.
                EXPECT_GE(b.left, -2);
                // Columns are compared with box_w = 200, so a poke may reach column 212 and the
                // other states column 202.
                EXPECT_LE(b.right, box_w + (std::string(state) == "poke" ? 12 : 2));
                EXPECT_GE(b.top, -2);
                EXPECT_LE(b.bottom, box_h + 1);
                // On the ground: the feet reach the bottom edge, except in a running stride's
                // flight.
                EXPECT_GE(b.bottom, box_h - (std::string(state) == "run" ? 16 : 4));
                // Chibi: the figure is tall in its box, and standing it is centred.
                EXPECT_LT(b.top, box_h * 0.4);
                if (std::string(state) == "stop") {
                    double centre = (b.left + b.right) / 2.0;
                    // The middle may lie up to 24 pixels from column 100.
                    EXPECT_NEAR(centre, box_w / 2.0, box_w * 0.12);
                }
            }
}

TEST(FrontendFigurePainter, EveryComedianLooksDifferent)
{
    std::vector<frame> standing;
    for (const std::string& name : figures())
        standing.push_back(paint(name, "stop", 0.3f));
    // Starting j at i + 1 compares each pair once and no figure with itself: 19 figures give 171
    // pairs, each of which must differ in more than 3600 pixels.
    for (std::size_t i = 0; i < standing.size(); ++i)
        for (std::size_t j = i + 1; j < standing.size(); ++j)
            EXPECT_GT(difference(standing[i], standing[j]), 0.06) << figures()[i] << " vs " << figures()[j];
}

TEST(FrontendFigurePainter, WalkingAndRunningMoveTheLimbsAndBob)
{
    for (const std::string& name : figures())
        for (const char* state : { "walk", "run" }) {
            SCOPED_TRACE(std::string(name) + " " + state);
            // Length of one loop in seconds; the last check of this test holds the painter to it.
            float period = std::string(state) == "walk" ? 0.8f : 0.4f;
            std::vector<frame> cycle;
            // Eight evenly spaced moments of one loop, 0.1 s apart for a walk and 0.05 s for a
            // run, so two entries further on is a quarter of the loop.
            for (int k = 0; k < 8; ++k)
                cycle.push_back(paint(name, state, period * k / 8));
            // A quarter cycle apart the legs and arms are elsewhere.
            EXPECT_GT(difference(cycle[0], cycle[2]), 0.02);
            EXPECT_GT(difference(cycle[2], cycle[4]), 0.02);
            // The head rises and falls over the steps.
            int highest = box_h, lowest = 0;
            for (auto& f : cycle) {
                // Rows count downwards, so the head is highest where top is smallest.
                highest = std::min(highest, f.extent().top);
                lowest = std::max(lowest, f.extent().top);
            }
            EXPECT_GE(lowest - highest, 1);
            // The clip loops.
            EXPECT_LT(difference(cycle[0], paint(name, state, period)), 0.002);
        }
}

TEST(FrontendFigurePainter, RunningIsWiderAndBouncierThanWalking)
{
    for (const std::string& name : figures()) {
        // Measures a gait at eight equal steps of its own period, so walk and run are compared at
        // the same phases. Returns the widest extent and how far the top of the figure travels.
        auto spread = [&](const char* state, float period) {
            int widest = 0, rise = 0;
            int lowest_top = 0, highest_top = box_h;
            for (int k = 0; k < 8; ++k) {
                bounds b = paint(name, state, period * k / 8).extent();
                widest = std::max(widest, b.right - b.left);
                lowest_top = std::max(lowest_top, b.top);
                highest_top = std::min(highest_top, b.top);
            }
            rise = lowest_top - highest_top;
            return std::pair { widest, rise };
        };
        auto [walk_width, walk_bob] = spread("walk", 0.8f);
        auto [run_width, run_bob] = spread("run", 0.4f);
        EXPECT_GT(run_width, walk_width) << name;
        EXPECT_GT(run_bob, walk_bob) << name;
    }
}

TEST(FrontendFigurePainter, StandingBreathesSubtly)
{
    for (const std::string& name : figures()) {
        // The loop check below sets 0.4 s and 2.0 s equal, a loop of 1.6 s, so these two moments
        // lie half a loop apart.
        frame in = paint(name, "stop", 0.4f), out = paint(name, "stop", 1.2f);
        double d = difference(in, out);
        EXPECT_GT(d, 0.001) << name;   // it moves ...
        EXPECT_LT(d, 0.12) << name;    // ... but only a little
        EXPECT_LT(difference(paint(name, "stop", 0.4f), paint(name, "stop", 2.0f)), 0.002) << name;   // loops
    }
}

TEST(FrontendFigurePainter, TheRetortSwingsAnArmOutAndLeansIn)
{
    // Goes through cast() and not figures(), because the expected reach depends on cstyle as well
    // as on the name.
    for (const game::charasta& c : cast()) {
        const std::string& name = c.canm;
        // Painted without a margin, so neither extent can go past column 199, however far the arm
        // reaches.
        bounds standing = paint(name, "stop", 0.0f).extent();
        bounds strike = paint(name, "poke", 0.16f).extent();
        // The hand reaches out in front; the straight men's paper fan reaches further.
        bool straight = c.cstyle == 0;
        EXPECT_GT(strike.right - standing.right, straight ? 40 : 8) << name;
        // Winding up and slapping through are different poses; the clip holds its end.
        EXPECT_GT(difference(paint(name, "poke", 0.07f), paint(name, "poke", 0.16f)), 0.04) << name;
        // Both times lie past the end of the movement, so they must show the same held pose.
        EXPECT_LT(difference(paint(name, "poke", 0.35f), paint(name, "poke", 9.0f)), 0.002) << name;
    }
}

TEST(FrontendFigurePainter, UnknownStatesStandAndOddInputsAreHarmless)
{
    for (const char* name : { "1_poporo", "14_morikawa" }) {
        // Compared at 0.4 s and not at 0, so an unknown state has to follow the standing clip in
        // time too.
        EXPECT_LT(difference(paint(name, "dance", 0.4f), paint(name, "stop", 0.4f)), 0.002);
        EXPECT_LT(difference(paint(name, "walk", -3.0f), paint(name, "walk", 0.0f)), 0.002);
        EXPECT_LT(difference(paint(name, "walk", std::numeric_limits<float>::quiet_NaN()), paint(name, "walk", 0.0f)),
            0.002);
        // Floats near ten million are a whole second apart, so the phase of the stride is
        // arbitrary here; only a properly painted figure is asked for.
        EXPECT_GT(paint(name, "run", 1e7f).coverage(), 0.12);
    }
}

TEST(FrontendFigurePainter, UnknownNamesAndEmptyBoxesPaintNothing)
{
    // Demands exact zeros, unlike coverage(), so even the faintest paint fails. A new cairo image
    // surface starts out fully transparent.
    auto blank = [](const std::vector<std::uint32_t>& px) {
        return std::all_of(px.begin(), px.end(), [](std::uint32_t p) { return p == 0; });
    };
    for (const char* name : { "", "20_nobody", "0_error", "bubble" }) {
        frame f = paint(name, "walk", 0.3f);
        EXPECT_TRUE(blank(f.px)) << name;
    }
    // One canvas serves all four sizes; paint from any of them would still be there at the check.
    canvas c(50, 50);
    // NaN needs its own case because it compares false with everything, so a test such as w <= 0
    // does not catch it.
    for (auto [w, h] : { std::pair { 0.0, 100.0 }, std::pair { 100.0, 0.0 }, std::pair { -20.0, 40.0 },
             std::pair { std::nan(""), 10.0 } })
        figure_painter::paint(c.cr, "1_poporo", "stop", 0, w, h);
    EXPECT_TRUE(blank(c.pixels()));
    // Nothing is left to inspect without a context; the call only has to return.
    figure_painter::paint(nullptr, "1_poporo", "stop", 0, 100, 100);
}

TEST(FrontendFigurePainter, LeavesTheCallersContextAsItWas)
{
    canvas c(box_w, box_h);
    // The settings here differ from cairo's defaults, so a painter that reset them instead of
    // restoring them would be noticed.
    cairo_translate(c.cr, 7, 9);
    cairo_set_line_width(c.cr, 5);
    cairo_set_tolerance(c.cr, 0.05);
    cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_BEST);
    cairo_matrix_t before;
    cairo_get_matrix(c.cr, &before);
    figure_painter::paint(c.cr, "17_iwase", "poke", 0.2f, 150, 200);
    cairo_matrix_t after;
    cairo_get_matrix(c.cr, &after);
    EXPECT_EQ(before.x0, after.x0);
    EXPECT_EQ(before.y0, after.y0);
    EXPECT_EQ(before.xx, after.xx);
    EXPECT_EQ(cairo_get_line_width(c.cr), 5);
    EXPECT_EQ(cairo_get_tolerance(c.cr), 0.05);
    EXPECT_EQ(cairo_get_antialias(c.cr), CAIRO_ANTIALIAS_BEST);
    // The current path is not part of what cairo_save and cairo_restore keep, so a leftover point
    // has to be checked separately.
    EXPECT_FALSE(cairo_has_current_point(c.cr));
    // A cairo context keeps its first error, so this also covers the drawing calls made inside the
    // painter.
    EXPECT_EQ(cairo_status(c.cr), CAIRO_STATUS_SUCCESS);
}

TEST(FrontendFigurePainter, ANegativeXScaleMirrorsTheFigure)
{
    for (const char* name : { "5_chikuwan", "13_nejimaki" }) {
        frame plain = paint(name, "walk", 0.1f);
        canvas c(box_w, box_h);
        // With the scale below, x lands at 200 - x. Without the shift the mirrored figure would
        // fall left of the canvas.
        cairo_translate(c.cr, box_w, 0);
        cairo_scale(c.cr, -1, 1);
        figure_painter::paint(c.cr, name, "walk", 0.1f, box_w, box_h);
        frame mirrored { c.pixels(), box_w, box_h, 0 };
        // Only the target is overwritten; reading from plain keeps the columns already swapped
        // from being swapped back.
        frame flipped = plain;
        for (int y = 0; y < box_h; ++y)
            for (int x = 0; x < box_w; ++x)
                flipped.px[static_cast<std::size_t>(y * box_w + x)] =
                    plain.px[static_cast<std::size_t>(y * box_w + box_w - 1 - x)];
        // Compared by blocks because smoothed edges need not come out as exact mirror images.
        EXPECT_LT(block_difference(mirrored, flipped), 0.002) << name;
        // Guards against a figure so symmetrical that the check above would pass without any
        // mirroring.
        EXPECT_GT(block_difference(mirrored, plain), 0.05) << name;
    }
}

TEST(FrontendFigurePainter, TheTintDarkensEveryColour)
{
    // The stage with its lights down: red and green gone, blue at three quarters.
    frame dark = paint("6_peppe", "stop", 0.0f, 0, { 0, 0, 0.7529412f, 1 });
    frame lit = paint("6_peppe", "stop", 0.0f);
    // The tint may change colours but not the shape, so both frames must cover nearly the same
    // area.
    EXPECT_NEAR(dark.coverage(), lit.coverage(), 0.01);
    for (auto p : dark.px) {
        // Colours are stored multiplied by alpha, so only opaque pixels show the tinted value
        // itself.
        if (alpha(p) == 255) {
            EXPECT_EQ((p >> 16) & 255, 0u);
            EXPECT_EQ((p >> 8) & 255, 0u);
            // 0.7529412 * 255 is 192, and one more is allowed for rounding.
            EXPECT_LE(p & 255, 193u);
        }
    }
}

}

#include "frontend/picture_painter.h"

TEST(FrontendFigurePictures, FiguresArePaintedAsCachedPicturesOneFrameAtATime)
{
    using frontend::picture_painter;
    // Frames at 12 a second: times inside one frame share a picture, the next frame is another.
    EXPECT_EQ(picture_painter::figure_picture("1_poporo", "walk", 0.0f), "figure/1_poporo/walk/0");
    EXPECT_EQ(picture_painter::figure_picture("1_poporo", "walk", 0.05f), "figure/1_poporo/walk/0");
    // 0.09 * 12 = 1.08 falls in frame 1, while 0.05 * 12 = 0.6 above is still frame 0. Negative
    // times give frame 0.
    EXPECT_EQ(picture_painter::figure_picture("1_poporo", "walk", 0.09f), "figure/1_poporo/walk/1");
    EXPECT_EQ(picture_painter::figure_picture("2_marutan", "stop", -1.0f), "figure/2_marutan/stop/0");
    EXPECT_TRUE(picture_painter::knows("figure/19_mikan/poke/3"));
    // An unknown name, a frame that is no number, missing parts and an empty name.
    for (auto bad : { "figure/20_nobody/stop/0", "figure/1_poporo/stop/x", "figure/1_poporo", "figure//stop/0" })
        EXPECT_FALSE(picture_painter::knows(bad)) << bad;

    auto painted =
        picture_painter::paint("figure/3_nukumo/run/2", 120, 215, 1, engine::color {}, frontend::picture_state::normal);
    ASSERT_TRUE(painted.has_value());
    std::size_t covered = 0;
    for (auto p : painted->pixels)
        covered += (p >> 24) > 0;
    EXPECT_GT(covered, painted->pixels.size() / 10) << "the figure fills a good share of its box";
}
