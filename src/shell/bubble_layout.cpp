#include "shell/bubble_layout.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text.h"
#include "engine/text_layout.h"
#include "shell/bubble_fit.h"
#include "shell/shell_animations.h"
#include "shell/textcon.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace game {

namespace {

namespace estimate = engine::text_estimate;

// The first text widget in the frame: the bubble's text, the one textcon writes.
engine::text* text_of(engine::game_object& frame)
{
    return frame.get_in_children<engine::text>();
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

engine::rect canvas_rect()
{
    return { {}, engine::canvas_size };
}

// How much of an object's width is on the canvas, 0 to 1.
float share_in_view(const engine::scene& scene, const engine::game_object& o)
{
    auto r = scene.world_rect(o);
    if (r.size.x <= 0)
        return 0;
    float half = engine::canvas_size.x / 2;
    float seen = std::min(r.right(), half) - std::max(r.left(), -half);
    float height_seen = std::min(r.top(), engine::canvas_size.y / 2) - std::max(r.bottom(), -engine::canvas_size.y / 2);
    return height_seen <= 0 ? 0 : std::clamp(seen / r.size.x, 0.0f, 1.0f);
}

void collect_layouts(engine::game_object& o, std::vector<bubble_layout*>& out)
{
    if (!o.shown_self() || o.marked_for_removal())
        return;
    if (auto* l = o.get<bubble_layout>())
        out.push_back(l);
    for (std::size_t i = 0; i < o.child_count(); ++i)
        collect_layouts(o.child(i), out);
}

// A bubble shown when it is less than this share of its speaker is in view is left unseen.
constexpr float speaker_in_view = 0.5f;

}

engine::rect bubble_open_rect(const engine::scene& scene, const engine::game_object& bubble)
{
    // The root's own scale is its opening animation's; its children are placed in it.
    auto* parent = bubble.parent();
    engine::vec2 ps = parent ? scene.world_scale(*parent) : engine::vec2 { 1, 1 };
    ps = { std::fabs(ps.x), std::fabs(ps.y) };
    auto root = scene.world_rect(bubble);
    const engine::game_object* frame = &bubble;
    if (!bubble.get<engine::image>())
        for (std::size_t i = 0; i < bubble.child_count(); ++i)
            if (bubble.child(i).get<engine::image>()) {
                frame = &bubble.child(i);
                break;
            }
    engine::vec2 at = root.centre;
    if (frame != &bubble) {
        auto mirror = parent ? scene.world_scale(*parent).x : 1.0f;
        at.x += frame->position.x * ps.x * (mirror < 0 ? -1 : 1);
        at.y += frame->position.y * ps.y;
    }
    return { at, { frame->size.x * ps.x, frame->size.y * ps.y } };
}

void bubble_layout::check_partners() const
{
    need_beside<textcon>("a textcon on its bubble");
    engine::need(*this, text_of(frame_object()) != nullptr, "a text in its frame");
    engine::need(*this, room == bubble_room::canvas || static_cast<bool>(region),
        "a region to stay within (its room is part of the screen)");
}

engine::game_object& bubble_layout::frame_object() const
{
    auto& self = object();
    if (self.get<engine::image>())
        return self;
    for (std::size_t i = 0; i < self.child_count(); ++i)
        if (self.child(i).get<engine::image>())
            return self.child(i);
    return self;
}

void bubble_layout::fit(std::string_view text)
{
    auto& frame = frame_object();
    auto* widget = text_of(frame);
    if (!widget)
        return;
    auto& box = widget->object();
    // The template's own geometry, taken once: the first fit sees it as built.
    if (m_font == 0) {
        m_design_frame = frame.size;
        m_design_text = box.size;
        m_design_text_at = box.position;
        m_design_font = widget->font_size();
    }
    const engine::vec2 border_low { m_design_frame.x / 2 + (m_design_text_at.x - m_design_text.x / 2),
        m_design_frame.y / 2 + (m_design_text_at.y - m_design_text.y / 2) };
    const engine::vec2 border_high { m_design_frame.x / 2 - (m_design_text_at.x + m_design_text.x / 2),
        m_design_frame.y / 2 - (m_design_text_at.y + m_design_text.y / 2) };
    const float room_w = widest > 0 ? widest : m_design_text.x;
    const float room_h = tallest > 0 ? tallest : m_design_text.y;
    const float wrap = fixed_width ? m_design_text.x : room_w;

    // The largest font, from the template's down to the smallest allowed, at which every
    // authored line stands whole; else the largest at which the wrapped text fits its height;
    // else the smallest.
    const float top_font = m_design_font;
    const float least_font = smallest_font > 0 ? std::min(smallest_font, top_font) : top_font;
    const std::size_t authored = estimate::authored_lines(text);
    float chosen = least_font;
    estimate::block laid = estimate::lay_out(text, least_font, wrap);
    bool found = false;
    for (int pass = 0; pass < 2 && !found; ++pass)
        for (float f = top_font; f >= least_font - 0.01f; f -= 1) {
            auto b = estimate::lay_out(text, f, wrap);
            if (b.size.y <= room_h + 0.01f && (pass == 1 || b.lines.size() == authored)) {
                chosen = f;
                laid = std::move(b);
                found = true;
                break;
            }
        }

    engine::vec2 text_size = fixed_width ? engine::vec2 { m_design_text.x, std::max(m_design_text.y, laid.size.y) }
                                         : engine::vec2 { std::max(narrowest, laid.size.x), laid.size.y };
    engine::vec2 frame_size = { fixed_width ? m_design_frame.x : border_low.x + text_size.x + border_high.x,
        border_low.y + text_size.y + border_high.y };
    // The frame's bottom edge stays: the tail's tip, or the window's foot over the main buttons.
    float bottom = frame.position.y - frame.size.y / 2;
    frame.position.y = bottom + frame_size.y / 2;
    frame.size = frame_size;
    box.size = text_size;
    box.position = { -frame_size.x / 2 + border_low.x + text_size.x / 2,
        -frame_size.y / 2 + border_low.y + text_size.y / 2 };
    if (widget->font_size() != chosen)
        widget->set_font_size(chosen);
    m_text_size = text_size;
    m_font = chosen;
}

engine::game_object* bubble_layout::speaking() const
{
    if (parent_speaks)
        return object().parent();
    return speaker.get();
}

engine::rect bubble_layout::room_rect(const engine::game_object* who) const
{
    if (room == bubble_room::canvas || !region)
        return canvas_rect();
    auto r = scene().world_rect(*region);
    if (room == bubble_room::speakers_half && who) {
        bool left = scene().world_rect(*who).centre.x < r.centre.x;
        r.size.x /= 2;
        r.centre.x += left ? -r.size.x / 2 : r.size.x / 2;
    }
    return r;
}

std::vector<engine::rect> bubble_layout::others_open(bool passing_too) const
{
    std::vector<engine::rect> out;
    engine::game_object* root = group.get();
    if (!root) {
        auto* who = speaking();
        root = who && who->parent() ? who->parent() : object().parent() ? object().parent()->parent() : nullptr;
    }
    if (!root)
        return out;
    std::vector<bubble_layout*> all;
    collect_layouts(*root, all);
    for (auto* l : all)
        if (l != this && l->m_laid_out && !l->m_covered && (passing_too || !l->passing))
            out.push_back(bubble_open_rect(scene(), l->object()));
    return out;
}

void bubble_layout::place()
{
    auto* parent = object().parent();
    if (!parent)
        return;
    auto ps = scene().world_scale(*parent);
    if (ps.x == 0 || ps.y == 0)
        return;
    auto* who = speaking();
    const auto meant = bubble_open_rect(scene(), object());
    const float w = meant.size.x, h = meant.size.y;
    engine::rect best = meant;
    float head_x = meant.centre.x;
    if (who) {
        auto body = scene().world_rect(*who);
        head_x = body.centre.x;
        float head = body.top();
        if (figure_aspect > 0)
            head = std::min(head, body.bottom() + body.size.x / figure_aspect);
        // Over his head, leaning as the template asks, the tail's tip just above him.
        best.centre = { head_x + lean * 0.3f * w, head + above_head + h / 2 };
    }

    // Inside its room, now and wherever the speaker carries it before it closes.
    const auto r = room_rect(who);
    float travel = 0;
    if (speaker_speed != 0)
        if (auto* t = object().get<textcon>())
            travel = speaker_speed * (t->closetime + bubble_close_time);
    auto inside_x = [&](float cx) {
        float lo = r.left() + bubble_margin + w / 2 - std::min(travel, 0.0f);
        float hi = r.right() - bubble_margin - w / 2 - std::max(travel, 0.0f);
        return lo > hi ? (lo + hi) / 2 : std::clamp(cx, lo, hi);
    };
    auto inside_y = [&](float cy) {
        float lo = r.bottom() + bubble_margin + h / 2, hi = r.top() - bubble_margin - h / 2;
        return lo > hi ? hi : std::clamp(cy, lo, hi);
    };
    best.centre = { inside_x(best.centre.x), inside_y(best.centre.y) };

    // Clear of the bubbles already open there: beside them while the tail can still reach the
    // speaker, else above them. A passing line keeps clear of every line; a line that matters
    // only of the others that matter (the passing ones yield to it). A bubble nobody speaks (a
    // window, an announcement) keeps its place.
    auto others = who ? others_open(passing) : std::vector<engine::rect> {};
    if (!clear_of(best, others)) {
        const float reach = 0.35f * w;
        std::optional<engine::rect> side;
        for (auto& o : others)
            for (float cx : { o.left() - bubble_margin - w / 2 - 0.5f, o.right() + bubble_margin + w / 2 + 0.5f }) {
                auto at = best;
                at.centre.x = cx;
                if (inside_x(cx) != cx || std::fabs(cx - head_x) > reach + 0.2f * w || !clear_of(at, others))
                    continue;
                if (!side || std::fabs(cx - best.centre.x) < std::fabs(side->centre.x - best.centre.x))
                    side = at;
            }
        if (side) {
            best = *side;
        } else {
            for (int guard = 0; guard < 8 && !clear_of(best, others); ++guard) {
                float top = best.top();
                for (auto& o : others)
                    if (overlap(best, o))
                        top = std::max(top, o.top());
                best.centre.y = top + bubble_margin + 0.5f + h / 2;
            }
        }
    }

    // A world move in the parent's space: a mirrored parent turns it round.
    object().position.x += (best.centre.x - meant.centre.x) / ps.x;
    object().position.y += (best.centre.y - meant.centre.y) / ps.y;

    // The tail on the speaker, kept off the rounded corners. A mirrored bubble is drawn
    // mirrored, its tail with it.
    if (who && w > 0)
        if (auto* img = frame_object().get<engine::image>(); img && img->picture.starts_with("bubble")) {
            float along = std::clamp(0.5f + (head_x - best.centre.x) / w, 0.15f, 0.85f);
            img->picture = bubble_picture(ps.x < 0 ? 1 - along : along);
        }
}

void bubble_layout::set_drawn(bool drawn)
{
    if (drawn == m_drawn)
        return;
    m_drawn = drawn;
    // Neither the bubble nor its text is drawn; both stay, so that the bubble goes on revealing
    // and closes on time.
    std::vector<engine::game_object*> stack { &object() };
    std::size_t text_index = 0;
    while (!stack.empty()) {
        auto* o = stack.back();
        stack.pop_back();
        if (auto* img = o->get<engine::image>())
            img->visible = drawn;
        for (auto& c : o->components())
            if (auto* t = dynamic_cast<engine::text*>(c.get())) {
                if (m_text_alphas.size() <= text_index)
                    m_text_alphas.push_back(t->colour().a);
                auto colour = t->colour();
                colour.a = drawn ? m_text_alphas[text_index] : 0;
                t->set_colour(colour);
                ++text_index;
            }
        for (std::size_t i = o->child_count(); i > 0; --i)
            stack.push_back(&o->child(i - 1));
    }
}

void bubble_layout::start()
{
    lay_out();
}

void bubble_layout::lay_out()
{
    if (m_laid_out)
        return;
    m_laid_out = true;
    if (covers_earlier)
        if (auto* parent = object().parent())
            for (std::size_t i = 0; i < object().sibling_index(); ++i) {
                auto& older = parent->child(i);
                if (older.name() != object().name())
                    continue;
                if (auto* l = older.get<bubble_layout>()) {
                    l->set_drawn(false);
                    l->m_covered = true;
                }
            }
    if (auto* t = object().get<textcon>())
        fit(t->talktext);
    place();
}

void bubble_layout::update()
{
    if (!passing || m_covered)
        return;
    bool seen = true;
    if (auto* who = speaking())
        seen = share_in_view(scene(), *who) >= speaker_in_view;
    if (seen) {
        auto mine = bubble_open_rect(scene(), object());
        seen = clear_of(mine, others_open(false));
    }
    set_drawn(seen);
}

}
