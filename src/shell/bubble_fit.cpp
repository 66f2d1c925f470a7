#include "shell/bubble_fit.h"

#include "engine/image.h"
#include "shell/textcon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace game {

namespace {

// A bubble is made small and pops open to its template's size, so its rectangle at the moment
// it is made would understate what the player will see.
engine::rect open_rect(const engine::scene& scene, const engine::game_object& bubble)
{
    auto r = scene.world_rect(bubble);
    if (auto* p = bubble.parent()) {
        auto ps = scene.world_scale(*p);
        r.size = { std::fabs(bubble.size.x * ps.x), std::fabs(bubble.size.y * ps.y) };
    }
    return r;
}

bool overlap(const engine::rect& a, const engine::rect& b)
{
    return a.left() < b.right() + bubble_margin && b.left() < a.right() + bubble_margin
        && a.bottom() < b.top() + bubble_margin && b.bottom() < a.top() + bubble_margin;
}

bool clear_of(const engine::rect& r, const std::vector<engine::rect>& others)
{
    return std::none_of(others.begin(), others.end(), [&](const engine::rect& o) { return overlap(r, o); });
}

}

std::string bubble_picture(float fraction)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "bubble:%.2f", static_cast<double>(fraction));
    return buf;
}

void place_bubble(engine::scene& scene, engine::game_object& bubble, const std::vector<engine::rect>& others,
    float travel)
{
    auto* parent = bubble.parent();
    if (!parent)
        return;
    auto ps = scene.world_scale(*parent);
    if (ps.x == 0 || ps.y == 0)
        return;
    const auto meant = open_rect(scene, bubble);
    const float half = engine::canvas_size.x / 2 - bubble_margin;
    const float w = meant.size.x;
    // The centre's range that keeps the bubble on the canvas now and where its speaker takes it.
    const float lo = -half + w / 2 - std::min(travel, 0.0f);
    const float hi = half - w / 2 - std::max(travel, 0.0f);
    auto inside = [&](float cx) { return lo > hi ? (lo + hi) / 2 : std::clamp(cx, lo, hi); };
    auto at = [&](float cx, float cy) {
        auto r = meant;
        r.centre = { cx, cy };
        return r;
    };

    engine::rect best = at(inside(meant.centre.x), meant.centre.y);
    if (!clear_of(best, others)) {
        // Sideways, just beside a bubble in the way, if the tail can still reach its speaker.
        const float reach = 0.35f * w;
        std::optional<engine::rect> side;
        for (auto& o : others) {
            for (float cx : { o.left() - bubble_margin - w / 2 - 0.5f, o.right() + bubble_margin + w / 2 + 0.5f }) {
                auto r = at(cx, meant.centre.y);
                if (inside(cx) != cx || std::fabs(cx - best.centre.x) > reach || !clear_of(r, others))
                    continue;
                if (!side || std::fabs(cx - best.centre.x) < std::fabs(side->centre.x - best.centre.x))
                    side = r;
            }
        }
        if (side) {
            best = *side;
        } else {
            // No room beside them: above them.
            for (int guard = 0; guard < 8 && !clear_of(best, others); ++guard) {
                float top = best.top();
                for (auto& o : others)
                    if (overlap(best, o))
                        top = std::max(top, o.top());
                best.centre.y = top + bubble_margin + 0.5f + best.size.y / 2;
            }
        }
    }

    // A world move in the parent's space: a mirrored parent turns it round.
    bubble.position.x += (best.centre.x - meant.centre.x) / ps.x;
    bubble.position.y += (best.centre.y - meant.centre.y) / ps.y;

    // The tail where the bubble's centre was meant to be, kept off the rounded corners. A
    // mirrored bubble is drawn mirrored, its tail with it.
    if (best.centre.x != meant.centre.x && w > 0)
        if (auto* img = bubble.get<engine::image>()) {
            float world = std::clamp(0.5f + (meant.centre.x - best.centre.x) / w, 0.15f, 0.85f);
            img->picture = bubble_picture(ps.x < 0 ? 1 - world : world);
        }
}

std::vector<engine::rect> sibling_bubbles(const engine::scene& scene, const engine::game_object& speaker)
{
    std::vector<engine::rect> out;
    auto* parent = speaker.parent();
    if (!parent)
        return out;
    for (std::size_t i = 0; i < parent->child_count(); ++i) {
        auto& other = parent->child(i);
        if (&other == &speaker || other.marked_for_removal() || !other.shown())
            continue;
        for (std::size_t k = 0; k < other.child_count(); ++k) {
            auto& b = other.child(k);
            if (!b.marked_for_removal() && b.get<textcon>())
                out.push_back(open_rect(scene, b));
        }
    }
    return out;
}

bool in_canvas(const engine::scene& scene, const engine::game_object& object)
{
    auto r = scene.world_rect(object);
    float half_w = engine::canvas_size.x / 2, half_h = engine::canvas_size.y / 2;
    return r.right() > -half_w && r.left() < half_w && r.top() > -half_h && r.bottom() < half_h;
}

bool past_left_edge(const engine::scene& scene, const engine::game_object& object)
{
    return scene.world_rect(object).right() <= -engine::canvas_size.x / 2;
}

}
