// The layout vocabulary the screens are written in: where an anchored child lands in each corner
// and along each edge, a panel's content box, and the stacks' rows and columns.

#include "scene/scene_kit.h"

#include <gtest/gtest.h>

using namespace game::kit;
using engine::vec2;

TEST(SceneKit, AnAnchoredChildTouchesItsEdgesLessTheMarginAndCentresAlongTheOthers)
{
    constexpr vec2 parent { 620, 700 };
    constexpr vec2 child { 84, 84 };
    constexpr vec2 margin { 6, 12 };
    struct row {
        edge e;
        vec2 at;
    };
    const row rows[] = {
        { edge::top, { 0, 296 } },
        { edge::bottom, { 0, -296 } },
        { edge::left, { -262, 0 } },
        { edge::right, { 262, 0 } },
        { edge::top_left, { -262, 296 } },
        { edge::top_right, { 262, 296 } },   // the settings panel's close button
        { edge::bottom_left, { -262, -296 } },
        { edge::bottom_right, { 262, -296 } },
    };
    for (auto& r : rows) {
        auto f = anchored(parent, child, r.e, margin);
        EXPECT_EQ(f.at, r.at) << static_cast<int>(r.e);
        EXPECT_EQ(f.size, child);
    }
    // Without a margin the child's edge is the parent's: the banner along the canvas's top.
    auto banner = anchored(engine::canvas_size, { 720, 100 }, edge::top);
    EXPECT_EQ(banner.at, (vec2 { 0, 590 }));
    EXPECT_FLOAT_EQ(banner.top(), engine::canvas_size.y / 2);
}

TEST(SceneKit, AContentBoxLeavesTheBorderAndTheTopBandAndStacksPlaceTheirRows)
{
    auto inside = content_box({ 620, 680 }, 10);
    EXPECT_EQ(inside.at, (vec2 { 0, 0 }));
    EXPECT_EQ(inside.size, (vec2 { 600, 660 }));
    auto under_ribbon = content_box({ 640, 690 }, 20, 100);
    EXPECT_EQ(under_ribbon.size, (vec2 { 600, 550 }));
    EXPECT_FLOAT_EQ(under_ribbon.top(), 690.0f / 2 - 20 - 100) << "its top is under the band";
    EXPECT_FLOAT_EQ(under_ribbon.bottom(), -690.0f / 2 + 20);

    constexpr auto rows = row_stack::spaced(106, 48, 5);
    EXPECT_FLOAT_EQ(rows.y(0), 106);
    EXPECT_FLOAT_EQ(rows.y(4), 106 - 4 * 53);
    EXPECT_FLOAT_EQ(rows.row(1, { 300, 48 }).top() - rows.row(2, { 300, 48 }).top(), 53);
    constexpr auto three = column_stack::centred(3, 230);
    EXPECT_FLOAT_EQ(three.x(0), -230);
    EXPECT_FLOAT_EQ(three.x(1), 0);
    EXPECT_FLOAT_EQ(three.x(2), 230);
    EXPECT_FLOAT_EQ(column_stack::centred(2, 330).x(0), -165);
    EXPECT_EQ(inset({ 214, 104 }, 12, 8), (vec2 { 190, 88 }));
}
