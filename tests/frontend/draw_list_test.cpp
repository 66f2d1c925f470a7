// The damage between two frames' draw lists: repainting only it over the old frame must give the
// new frame. Checked on a small canvas where each operation stamps its own value over its
// visible rectangle, so that any pixel drawn by the wrong operation, or in the wrong order, shows.

#include "frontend/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using frontend::damage;
using frontend::draw_op;
using frontend::list_differ;
using frontend::pixel_rect;

constexpr int side = 96;

using canvas = std::vector<std::uint64_t>;

draw_op op(std::uint64_t key, pixel_rect r, std::uint64_t look = 1)
{
    draw_op o;
    o.key = key;
    o.kind = frontend::op_kind::picture;
    o.serial = look;
    o.frame = r;
    o.visible = r;
    return o;
}

void paint(const std::vector<draw_op>& ops, canvas& c, const pixel_rect& area)
{
    for (auto& o : ops) {
        auto r = frontend::intersect(o.visible, area);
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                c[static_cast<std::size_t>(y * side + x)] = o.key * 1000 + o.serial;
    }
}

canvas whole(const std::vector<draw_op>& ops)
{
    canvas c(side * side, 0);
    paint(ops, c, { 0, 0, side, side });
    return c;
}

// The old frame with only the damage repainted (background first, as the renderer's own fills do).
canvas repainted(const std::vector<draw_op>& before, const std::vector<draw_op>& after, damage& d)
{
    canvas c = whole(before);
    d.reset(side, side);
    list_differ differ;
    differ.diff(before, after, d);
    for (auto& r : d.rects()) {
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                c[static_cast<std::size_t>(y * side + x)] = 0;
        paint(after, c, r);
    }
    return c;
}

struct change {
    const char* what;
    std::vector<draw_op> before, after;
    bool damages;
};

TEST(FrontendDrawList, RepaintingTheDamageGivesTheNewFrame)
{
    const pixel_rect a { 4, 4, 30, 30 }, b { 20, 20, 30, 30 }, c { 40, 8, 20, 60 }, d { 60, 60, 30, 30 };
    const change changes[] = {
        { "nothing changed", { op(1, a), op(2, b) }, { op(1, a), op(2, b) }, false },
        { "one moved", { op(1, a), op(2, b) }, { op(1, a), op(2, c) }, true },
        { "a new look in place", { op(1, a), op(2, b) }, { op(1, a), op(2, b, 7) }, true },
        { "one gone", { op(1, a), op(2, b), op(3, d) }, { op(1, a), op(3, d) }, true },
        { "one new in between", { op(1, a), op(3, d) }, { op(1, a), op(2, b), op(3, d) }, true },
        { "two overlapping swap places in the order", { op(1, a), op(2, b) }, { op(2, b), op(1, a) }, true },
        { "a rotation, which keeps every second neighbour", { op(1, a), op(2, b), op(3, c), op(4, d) },
            { op(3, c), op(4, d), op(1, a), op(2, b) }, true },
        { "one to the top past others", { op(1, a), op(2, b), op(3, c), op(4, d) },
            { op(2, b), op(3, c), op(4, d), op(1, a) }, true },
        { "all replaced", { op(1, a), op(2, b) }, { op(5, c), op(6, d) }, true },
        { "off the canvas", { op(1, a), op(2, { 200, 200, 10, 10 }) }, { op(1, a), op(2, { 300, 200, 10, 10 }) },
            false },
    };
    for (auto& ch : changes) {
        damage dmg;
        EXPECT_EQ(repainted(ch.before, ch.after, dmg), whole(ch.after)) << ch.what;
        EXPECT_EQ(!dmg.none(), ch.damages) << ch.what;
    }
}

TEST(FrontendDrawList, RandomEditsOfAListRepaintToTheNewFrame)
{
    std::mt19937 rng(20261226);
    auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto rect = [&] { return pixel_rect { any(-10, side), any(-10, side), any(0, 40), any(0, 40) }; };
    for (int round = 0; round < 400; ++round) {
        std::vector<draw_op> before;
        std::uint64_t next_key = 1;
        for (int i = any(0, 30); i > 0; --i)
            before.push_back(op(next_key++, rect(), static_cast<std::uint64_t>(any(1, 3))));
        std::vector<draw_op> after = before;
        for (int edits = any(0, 6); edits > 0 && !after.empty(); --edits) {
            auto at = static_cast<std::size_t>(any(0, static_cast<int>(after.size()) - 1));
            switch (any(0, 4)) {
            case 0:
                after[at].visible = after[at].frame = rect();
                break;
            case 1:
                after[at].serial += 10;
                break;
            case 2:
                after.erase(after.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            case 3:
                after.insert(after.begin() + static_cast<std::ptrdiff_t>(at), op(next_key++, rect()));
                break;
            case 4: {
                auto to = static_cast<std::size_t>(any(0, static_cast<int>(after.size()) - 1));
                auto moved = after[at];
                after.erase(after.begin() + static_cast<std::ptrdiff_t>(at));
                after.insert(after.begin() + static_cast<std::ptrdiff_t>(std::min(to, after.size())), moved);
                break;
            }
            }
        }
        damage dmg;
        ASSERT_EQ(repainted(before, after, dmg), whole(after)) << "round " << round;
    }
}

TEST(FrontendDrawList, TheDamageIsHandedOutAsFewRectanglesOfWholeTiles)
{
    damage d;
    d.reset(100, 70);
    EXPECT_TRUE(d.none());
    EXPECT_TRUE(d.rects().empty());
    // Two tiles side by side and the two below them make one rectangle; the frame's edge cuts it.
    d.add({ 90, 50, 8, 18 });
    d.add({ 80, 40, 20, 4 });
    ASSERT_EQ(d.rects().size(), 1u);
    EXPECT_EQ(d.rects()[0], (pixel_rect { 80, 32, 20, 38 }));
    // A rectangle apart is one of its own; one outside the frame is nothing.
    d.add({ 0, 0, 1, 1 });
    d.add({ 500, 500, 10, 10 });
    EXPECT_EQ(d.rects().size(), 2u);
    EXPECT_EQ(d.area(), 16 * 16 + 20 * 38);
    // Most of the frame changed: all of it is repainted at once.
    d.add({ 0, 0, 80, 60 });
    EXPECT_TRUE(d.whole());
    ASSERT_EQ(d.rects().size(), 1u);
    EXPECT_EQ(d.rects()[0], (pixel_rect { 0, 0, 100, 70 }));
}

}
