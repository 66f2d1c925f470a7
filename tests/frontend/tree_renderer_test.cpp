/*
 * Builds small object trees, draws them in software and judges the result by single pixels and by
 * the per-draw counters in stats(). A scene_holder keeps the scene; add() hangs boxes in it during
 * build, and tests hold raw pointers to some of them so that they can change the tree between two
 * draws. Tests that press a button or play a clip step the scene with run_frame before they draw
 * again. Canvas coordinates start in the middle with y upwards, while pixel() counts from the top
 * left: canvas (0, 50) is pixel (360, 590) on the default surface.
 */
#include "frontend_fixture.h"

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/slider.h"
#include "engine/text.h"

#include <vector>

namespace {

using frontend_test::scene_holder;
using frontend_test::software_target;

// What a canvas pixel reads as where nothing was drawn; equality with it stands for "no object
// left a mark here".
constexpr std::uint32_t canvas_colour = 0xFBF3E0;

// The picture's name doubles as the child's name. An empty name gives a bare box without an image
// component, for callers that add a text, slider or animator themselves or need only a parent.
engine::game_object& add(engine::game_object& parent, const std::string& picture, float x, float y, float w, float h,
    engine::color tint = {})
{
    auto& o = parent.add_child(picture);
    o.position = { x, y };
    o.size = { w, h };
    if (!picture.empty())
        o.add<engine::image>(picture, tint);
    return o;
}

TEST(FrontendTreeRenderer, OddTreesDrawWithoutCrashing)
{
    FRONTEND_REQUIRE_FONT(face);
    scene_holder h;
    h.scene.build([](engine::game_object& root) {
        add(root, "no_such_picture", 0, 0, 200, 200);
        add(root, "", 0, 0, 100, 100).add<engine::text>("");
        add(root, "panel", 0, 0, 0, 0).add<engine::text>("箱なし", 20);
        add(root, "button", 0, 0, 100, 40).add<engine::text>("小さすぎる", 0);
        // A scale of zero on one axis has no inverse, which would trip code that maps pixels back
        // into the box by dividing; the coin puts a child under the same scale.
        auto& flat = add(root, "panel", 0, 0, 100, 100);
        flat.scale = { 0, 1 };
        add(flat, "coin", 0, 0, 50, 50);
        auto& huge = add(root, "panel", 0, 0, 100000, 100000);
        add(huge, "leaf", 5000, 5000, 10, 10);
        auto& nested = add(root, "", 0, 0, 10, 10);
        engine::game_object* at = &nested;
        for (int i = 0; i < 50; ++i)
            at = &add(*at, "star", 1, 1, 10, 10);
    });
    // Two draws, so that the second also runs over whatever the target kept from the first. The
    // nested chain alone is 51 objects, the outer box and the fifty below it, which already passes
    // the bound of 50.
    software_target target(face);
    target.draw(h.scene);
    target.draw(h.scene);
    EXPECT_GT(target.stats().objects, 50);
}

TEST(FrontendTreeRenderer, DrawOrderHiddenObjectsAndClipping)
{
    FRONTEND_REQUIRE_FONT(face);
    scene_holder h;
    engine::game_object *clipper = nullptr, *hidden = nullptr;
    engine::image* invisible = nullptr;
    h.scene.build([&](engine::game_object& root) {
        // Later siblings on top: red under green.
        add(root, "blocker", -200, 400, 100, 100, { 1, 0, 0, 1 });
        add(root, "blocker", -200, 400, 50, 50, { 0, 1, 0, 1 });
        // A clipping parent keeps its child's overhang from showing.
        clipper = &add(root, "", 0, 0, 200, 200);
        // The clip box spans -100 to 100 on both axes and its child -200 to 200. So (50, 50) must
        // show blue, while (120, 120) and (0, 150) lie in the child's overhang and must stay bare.
        clipper->clip_children = true;
        add(*clipper, "blocker", 0, 0, 400, 400, { 0, 0, 1, 1 });
        // A sibling after the clipped subtree draws unclipped again.
        add(root, "blocker", 150, 0, 40, 40, { 0, 1, 0, 1 });
        // This box has no picture of its own; the child has. Hiding the box must therefore take
        // its whole subtree out of the drawing for the sample at its centre to stay bare.
        hidden = &add(root, "", 200, -400, 100, 100);
        add(*hidden, "blocker", 0, 0, 100, 100);
        auto& inv = add(root, "blocker", -200, -400, 100, 100);
        invisible = inv.get<engine::image>();
        invisible->visible = false;
        add(root, "blocker", 0, -400, 100, 100, { 1, 1, 1, 0 });   // no alpha: nothing
    });
    hidden->set_shown(false);
    software_target target(face);
    target.draw(h.scene);
    // Red spans x -250 to -150 and green -225 to -175, so x -240 is red alone and x -200 is where
    // they overlap. Pixels read as 0xRRGGBB, hence the masks.
    auto red = target.canvas_pixel(-240, 400), green = target.canvas_pixel(-200, 400);
    EXPECT_EQ(red & 0x00ff00, 0u);
    EXPECT_GT(red >> 16, 0u);
    EXPECT_EQ(green & 0xff0000, 0u);
    EXPECT_GT(green & 0x00ff00, 0u);
    EXPECT_NE(target.canvas_pixel(50, 50), canvas_colour) << "inside the clip";
    EXPECT_EQ(target.canvas_pixel(120, 120), canvas_colour) << "outside the clip";
    EXPECT_EQ(target.canvas_pixel(0, 150), canvas_colour) << "outside the clip";
    EXPECT_GT(target.canvas_pixel(160, 0) & 0x00ff00, 0u) << "the sibling after the clipped subtree";
    EXPECT_EQ(target.canvas_pixel(200, -400), canvas_colour) << "hidden parent";
    EXPECT_EQ(target.canvas_pixel(-200, -400), canvas_colour) << "invisible image";
    EXPECT_EQ(target.canvas_pixel(0, -400), canvas_colour) << "zero alpha";

    // The counter-check: without the clip the same point does show the child, so it was the clip
    // that kept it bare before.
    clipper->clip_children = false;
    target.draw(h.scene);
    EXPECT_NE(target.canvas_pixel(120, 120), canvas_colour);
}

// The pixels of a square block of the surface, row by row.
std::vector<std::uint32_t> block(const software_target& t, int x0, int y0, int n)
{
    // Pixel (dx, dy) of the block lands at index dy * n + dx; the mirror comparison relies on this
    // order.
    std::vector<std::uint32_t> out;
    for (int y = y0; y < y0 + n; ++y)
        for (int x = x0; x < x0 + n; ++x)
            out.push_back(t.pixel(x, y));
    return out;
}

TEST(FrontendTreeRenderer, ANegativeXScaleMirrorsThePicture)
{
    FRONTEND_REQUIRE_FONT(face);
    scene_holder h;
    engine::game_object* leaf = nullptr;
    h.scene.build([&](engine::game_object& root) { leaf = &add(root, "leaf", 0, 0, 100, 100); });
    software_target target(face);
    target.draw(h.scene);
    // The leaf's own box: 100 pixels square around (360, 640), so columns 310 to 409 and rows 590
    // to 689. A block off centre would not line up with its own mirror image.
    auto plain = block(target, 310, 590, 100);
    leaf->scale = { -1, 1 };
    target.draw(h.scene);
    auto mirrored = block(target, 310, 590, 100);
    int same = 0, differs_from_plain = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            // Column x of the mirrored row is held against column 99 - x of the plain one: 0
            // against 99, 49 against 50.
            same +=
                mirrored[static_cast<std::size_t>(y * 100 + x)] == plain[static_cast<std::size_t>(y * 100 + 99 - x)];
            differs_from_plain +=
                mirrored[static_cast<std::size_t>(y * 100 + x)] != plain[static_cast<std::size_t>(y * 100 + x)];
        }
    // Of the 10000 pixels up to 99 may differ, which leaves room for rounding along the edges.
    EXPECT_GT(same, 9900);
    EXPECT_GT(differs_from_plain, 500) << "the leaf is not symmetric, so mirroring shows";
}

TEST(FrontendTreeRenderer, AHeldButtonSinksWithItsLabel)
{
    FRONTEND_REQUIRE_FONT(face);
    scene_holder h;
    engine::game_object* b = nullptr;
    h.scene.build([&](engine::game_object& root) {
        b = &add(root, "blocker", 0, 0, 200, 100);
        b->get<engine::image>()->tap_response = true;
        b->add<engine::button>("startb", [] {});
    });
    software_target target(face);
    target.draw(h.scene);
    // Top edge at canvas y 50 is pixel row 590; the bottom edge is row 690.
    EXPECT_NE(target.pixel(360, 590), canvas_colour);
    EXPECT_EQ(target.pixel(360, 690), canvas_colour);
    h.scene.pointer_down({ 0, 0 });
    h.scene.run_frame();
    // Settles that the press was taken before any pixel is judged, so a failure further down
    // points at the drawing and not at the input.
    ASSERT_EQ(h.scene.held_button(), b);
    target.draw(h.scene);
    // Unpressed, the box fills rows 590 to 689. Held, it moves as a whole to rows 592 to 691: row
    // 591 is bared at the top and row 691 is covered at the bottom.
    EXPECT_EQ(target.pixel(360, 591), canvas_colour) << "two pixels lower";
    EXPECT_NE(target.pixel(360, 592), canvas_colour);
    EXPECT_NE(target.pixel(360, 691), canvas_colour);
    h.scene.pointer_up({ 0, 0 });
    h.scene.run_frame();
    target.draw(h.scene);
    EXPECT_NE(target.pixel(360, 590), canvas_colour);
}

// A button at a bound (the rent at its lowest, the top grade) looks like one that cannot be
// pressed, label and all, while it still answers its tap.
TEST(FrontendTreeRenderer, AButtonThatOnlyLooksUnavailableIsDrawnGreyedAndStillClicks)
{
    FRONTEND_REQUIRE_FONT(face);
    scene_holder h;
    engine::button* kinds[3] = {};
    int clicks = 0;
    h.scene.build([&](engine::game_object& root) {
        // The three buttons differ only in the flags set after the build. They stand a whole 220
        // pixels apart, so equal looks give equal pixels without any shift in the sampling.
        for (int i = 0; i < 3; ++i) {
            auto& b = add(root, "button", -220 + 220.0f * i, 0, 200, 90);
            b.get<engine::image>()->tap_response = true;
            kinds[i] = &b.add<engine::button>("down", [&clicks] { ++clicks; });
            b.add_child("label").size = { 200, 90 };
            b.child(0).add<engine::text>("−", 40);
        }
    });
    kinds[1]->interactable = false;
    kinds[2]->looks_unavailable = true;
    software_target target(face);
    target.draw(h.scene);
    // Samples a grid of 61 by 21 points that stays inside the 200 by 90 button, so the face and
    // the label are both compared.
    auto strip = [&](int centre_x) {
        std::vector<std::uint32_t> px;
        for (int dx = -90; dx <= 90; dx += 3)
            for (int dy = -40; dy <= 40; dy += 4)
                px.push_back(target.pixel(centre_x + dx, 640 + dy));
        return px;
    };
    // Canvas x -220, 0, 220 are pixels 140, 360, 580.
    EXPECT_NE(strip(140), strip(360)) << "a button that cannot be pressed looks otherwise";
    EXPECT_EQ(strip(360), strip(580)) << "one that only looks so looks the same";
    // Only the third button's box, x 120 to 320, holds this point. All three share one counter, so
    // a count of 1 means that this button answered, and answered once.
    h.scene.pointer_down({ 220, 0 });
    h.scene.run_frame();
    h.scene.pointer_up({ 220, 0 });
    h.scene.run_frame();
    EXPECT_EQ(clicks, 1);
}

TEST(FrontendTreeRenderer, ASliderDrawsTrackFillAndKnob)
{
    FRONTEND_REQUIRE_FONT(face);
    scene_holder h;
    engine::slider* s = nullptr;
    h.scene.build(
        [&](engine::game_object& root) { s = &add(root, "", 0, 0, 300, 40).add<engine::slider>(0.0f, 10.0f, 5.0f); });
    software_target target(face);
    target.draw(h.scene);
    EXPECT_EQ(target.stats().pictures, 3);
    // The value 5 is half of the range 0 to 10, so the fill covers the left half of the bar, x
    // -150 to about 0, and -100 lies inside it. At value 0 the same point shows the track instead.
    auto filled = target.canvas_pixel(-100, 0);
    s->set_value(0);
    target.draw(h.scene);
    EXPECT_EQ(target.stats().pictures, 2) << "nothing filled at the minimum";
    EXPECT_NE(target.canvas_pixel(-100, 0), filled);
    EXPECT_EQ(target.stats().pictures_painted, 0u) << "moving the value needs no new painting";
}

TEST(FrontendTreeRenderer, ADisplayOnlyBarHasNoKnob)
{
    FRONTEND_REQUIRE_FONT(face);
    scene_holder h;
    h.scene.build([&](engine::game_object& root) {
        add(root, "", 0, 0, 300, 40).add<engine::slider>(0.0f, 10.0f, 5.0f, engine::slider_input::display_only);
    });
    software_target target(face);
    target.draw(h.scene);
    EXPECT_EQ(target.stats().pictures, 2) << "track and fill only";
}

TEST(FrontendTreeRenderer, AnAnimatorStateShowsItsOwnPictureAndLiftsIt)
{
    FRONTEND_REQUIRE_FONT(face);
    // The animator is given the address of this set, so it is declared ahead of the scene and
    // outlives it.
    const engine::animation_set marks {
        "marks",
        "none",
        { engine::clip("none", 1).looping(), engine::clip("star", 1).looping().showing("star").rising(40) },
        { { "", "star", "star" } },
    };
    scene_holder h;
    engine::animator* a = nullptr;
    h.scene.build([&](engine::game_object& root) {
        auto& o = add(root, "", 0, 0, 100, 100);
        o.add<engine::image>("");
        a = &o.add<engine::animator>(&marks);
    });
    software_target target(face);
    target.draw(h.scene);
    EXPECT_EQ(target.stats().pictures, 0) << "an image without a picture shows nothing";
    a->set_trigger("star");
    for (int i = 0; i < 31; ++i)
        h.scene.run_frame();
    target.draw(h.scene);
    EXPECT_EQ(target.stats().pictures, 1);
    // Half-way through its clip the star has risen 20 of its 40 units: its box now reaches from
    // canvas y -30 to 70.
    EXPECT_NE(target.canvas_pixel(0, 60), canvas_colour);
    // Without the rise the box would span y -50 to 50: -45 would be inside it and 60 outside. The
    // two samples together tell a lifted star from one left in place.
    EXPECT_EQ(target.canvas_pixel(0, -45), canvas_colour);
    auto painted = target.stats().pictures_painted;
    h.scene.run_frame();
    target.draw(h.scene);
    EXPECT_EQ(target.stats().pictures_painted, 0u) << "moving it needs no new painting (was " << painted << ")";
}

}

namespace {

constexpr std::uint32_t bar_colour = 0x261C16;

TEST(FrontendTreeRenderer, ABackdropCoveringTheCanvasCarriesOnIntoTheBars)
{
    FRONTEND_REQUIRE_FONT(face);
    scene_holder h;
    engine::game_object *backdrop = nullptr, *veil = nullptr, *clipper = nullptr;
    h.scene.build([&](engine::game_object& root) {
        root.size = engine::canvas_size;
        backdrop = &add(root, "backdrop_title", 0, 0, 720, 1280);
        add(root, "panel", 0, 0, 600, 900);   // a panel is no backdrop: it stays inside
        veil = &add(root, "blocker", 0, 0, 720, 1280, { 1, 1, 1, 0.5f });
        veil->set_shown(false);
        clipper = &add(root, "", 0, 0, 720, 1280);
        clipper->clip_children = true;
        clipper->set_shown(false);
    });
    // A tall phone's shape at half size: the canvas is 360 x 640 with 70 pixels above and below.
    software_target tall(face, 360, 780);
    tall.draw(h.scene);
    for (int x : { 10, 180, 350 }) {
        // Row 69 - k of the bar answers to row 70 + k of the canvas. k = 0 is the seam itself and
        // k = 69 the outermost row of the surface, so the whole bar is spanned.
        for (int k : { 0, 7, 69 }) {
            EXPECT_EQ(tall.pixel(x, 69 - k), tall.pixel(x, 70 + k)) << "the top edge mirrored, " << x << "," << k;
            EXPECT_EQ(tall.pixel(x, 710 + k), tall.pixel(x, 709 - k)) << "the bottom edge mirrored, " << x << "," << k;
        }
        EXPECT_NE(tall.pixel(x, 5), bar_colour);
    }
    // A veil over everything dims the bars with the canvas.
    std::uint32_t sky = tall.pixel(180, 5);
    veil->set_shown(true);
    tall.draw(h.scene);
    EXPECT_NE(tall.pixel(180, 5), sky);
    EXPECT_EQ(tall.pixel(180, 5), tall.pixel(180, 134)) << "the same dim over the mirrored row";
    veil->set_shown(false);

    // Bars wider than a quarter of the picture keep their colour beyond that quarter.
    software_target wide(face, 1440, 640);
    // At this size the canvas is 360 pixels wide with 540 on either side, and a quarter of it is
    // 90. Column 490 is within that quarter and mirrors column 589; column 449 is the first one
    // beyond it.
    wide.draw(h.scene);
    EXPECT_NE(wide.pixel(540 - 50, 30), bar_colour);
    EXPECT_EQ(wide.pixel(540 - 91, 30), bar_colour);
    EXPECT_EQ(wide.pixel(540 - 50, 30), wide.pixel(540 + 49, 30));

    // A backdrop inside a clipping parent stays inside the canvas.
    h.scene.build([&](engine::game_object&) {});
    backdrop->set_shown(false);
    clipper->set_shown(true);
    // The unclipped backdrop is hidden by now, so the only backdrop on show is this one under the
    // clipping parent. Rows 5 and 775 lie in the upper and lower bar.
    add(*clipper, "backdrop_title", 0, 0, 720, 1280);
    tall.draw(h.scene);
    EXPECT_EQ(tall.pixel(180, 5), bar_colour);
    EXPECT_EQ(tall.pixel(180, 775), bar_colour);
}

}
