#pragma once
// Small building blocks every part of the scene uses: the game's palette, the shared places of
// the hub's panels, the vocabulary a layout is written in, and the pieces: pictures, labels,
// buttons bound to operations, panels with their ribbon and close button. Positions and sizes
// are canvas pixels, local to the parent's centre, y up.
//
// Writing a screen: describe a panel by its structure where it has one (rows and columns with
// their spacing, a child anchored to an edge or a corner, a label inset in its button, the
// panel's content box), and name every other place: a `frame` constant per element, grouped by
// the part of the screen it belongs to, with a word on why it sits there. A place the game's
// rules fix (where a component puts a bubble, where a chooser opens) lives in the component's own
// folder, in the header of places the component and the layout tests share. A number written
// inline in a builder is for a reason given beside it.

#include "engine/game_object.h"
#include "engine/text.h"

#include <cstddef>
#include <functional>
#include <string>

namespace game::kit {

// ---- palette ------------------------------------------------------------------------------

inline constexpr engine::color white { 1, 1, 1, 1 };
inline constexpr engine::color ink { 0.29f, 0.2f, 0.14f, 1 };
inline constexpr engine::color wood_dark { 0.37f, 0.23f, 0.14f, 1 };
inline constexpr engine::color faded_ink { 0.45f, 0.36f, 0.27f, 1 };
inline constexpr engine::color link_green { 0.2f, 0.42f, 0.21f, 1 };
inline constexpr engine::color cream { 1, 0.97f, 0.88f, 1 };

// ---- shared geometry ----------------------------------------------------------------------

// The hub's big panels (the apartment, the live) take one place between the top bar and the
// main buttons, above the guide's message window, with their ribbon along the top.
inline constexpr engine::vec2 hub_panel_at { 0, 70 };
inline constexpr engine::vec2 hub_panel_size { 680, 860 };
inline constexpr float hub_panel_title_y = 385;
// The guide's message window, between the panels and the main buttons.
inline constexpr engine::vec2 guide_window_at { 0, -443 };
inline constexpr engine::vec2 guide_window_size { 660, 170 };
// The hub's main buttons along the bottom of the screen.
inline constexpr engine::vec2 main_buttons_at { 0, -585 };
inline constexpr engine::vec2 main_button_size { 214, 104 };
// The live panel's pages (the proposal, the overview) under its ribbon.
inline constexpr engine::vec2 live_page_at { 0, -40 };
inline constexpr engine::vec2 live_page_size { 640, 760 };

// The comedians' figures are drawn this wide for their height, standing on the foot of their
// box and centred in it: a bubble over a figure's head finds the head there.
inline constexpr float figure_aspect = 96.0f / 134.0f;

// ---- the layout vocabulary ----------------------------------------------------------------

// The parent's centre: where a child that fills its parent, or centres on it, sits.
inline constexpr engine::vec2 centre {};

constexpr engine::vec2 square(float side)
{
    return { side, side };
}

// `size` less `x` at the left and at the right and `y` at the top and at the bottom: the box of
// a label inside its button or card.
constexpr engine::vec2 inset(engine::vec2 size, float x, float y)
{
    return { size.x - 2 * x, size.y - 2 * y };
}

// A child's place in its parent: its centre (local to the parent's centre) and its size.
struct frame {
    engine::vec2 at;
    engine::vec2 size;

    // Written as { { x, y }, { width, height } }; never from two bare numbers, so that a frame
    // and a plain place stay apart.
    constexpr frame() = default;
    constexpr frame(engine::vec2 at_, engine::vec2 size_)
        : at(at_)
        , size(size_)
    {
    }

    constexpr float left() const { return at.x - size.x / 2; }
    constexpr float right() const { return at.x + size.x / 2; }
    constexpr float top() const { return at.y + size.y / 2; }
    constexpr float bottom() const { return at.y - size.y / 2; }
    // The same box moved by `by`.
    constexpr frame moved(engine::vec2 by) const { return { { at.x + by.x, at.y + by.y }, size }; }
};

// A frame that fills a parent of `size`.
constexpr frame filling(engine::vec2 size)
{
    return { centre, size };
}

// The inside of a panel or card of `size`: less `border` on every side and, at the top, less the
// band its ribbon or title takes (`top_band`); centred on what is left.
constexpr frame content_box(engine::vec2 size, float border, float top_band = 0)
{
    return { { 0, -top_band / 2 }, { size.x - 2 * border, size.y - 2 * border - top_band } };
}

// The edges and corners a child can be anchored to.
enum class edge { top, bottom, left, right, top_left, top_right, bottom_left, bottom_right };

// A child of `size` against an edge or a corner of a parent of `parent`, `margin` in from each
// edge it touches (x from the side, y from the top or the bottom); centred along the others.
constexpr frame anchored(engine::vec2 parent, engine::vec2 size, edge e, engine::vec2 margin = {})
{
    const float x_room = (parent.x - size.x) / 2 - margin.x;
    const float y_room = (parent.y - size.y) / 2 - margin.y;
    const bool left = e == edge::left || e == edge::top_left || e == edge::bottom_left;
    const bool right = e == edge::right || e == edge::top_right || e == edge::bottom_right;
    const bool top = e == edge::top || e == edge::top_left || e == edge::top_right;
    const bool bottom = e == edge::bottom || e == edge::bottom_left || e == edge::bottom_right;
    return { { left ? -x_room : right ? x_room : 0, top ? y_room : bottom ? -y_room : 0 }, size };
}

// Rows one under another: row i sits `pitch` lower than row i - 1, the first at `top`.
struct row_stack {
    float top;
    float pitch;
    constexpr float y(std::size_t i) const { return top - pitch * static_cast<float>(i); }
    // Row i as a frame of `size`, at x.
    constexpr frame row(std::size_t i, engine::vec2 size, float x = 0) const { return { { x, y(i) }, size }; }
    // Rows of `height` with `gap` between one and the next, the first at `top`.
    static constexpr row_stack spaced(float top, float height, float gap) { return { top, height + gap }; }
};

// Columns side by side: column i sits `pitch` right of column i - 1, the first at `left`.
struct column_stack {
    float left;
    float pitch;
    constexpr float x(std::size_t i) const { return left + pitch * static_cast<float>(i); }
    // Column i as a frame of `size`, at y.
    constexpr frame column(std::size_t i, engine::vec2 size, float y = 0) const { return { { x(i), y }, size }; }
    // `count` columns `pitch` apart, centred on the parent's centre.
    static constexpr column_stack centred(std::size_t count, float pitch)
    {
        return { -pitch * static_cast<float>(count - 1) / 2, pitch };
    }
};

// ---- pieces -------------------------------------------------------------------------------

// Whether a picture is a tap target (alone, an input blocker) or lets taps through.
enum class taps { ignored, taken };

engine::game_object& picture(engine::game_object& parent, std::string name, std::string pic, engine::vec2 at,
    engine::vec2 size, engine::color tint = white, taps t = taps::ignored);
engine::game_object& picture(engine::game_object& parent, std::string name, std::string pic, engine::vec2 at,
    engine::vec2 size, taps t);
engine::game_object& picture(engine::game_object& parent, std::string name, std::string pic, const frame& f,
    engine::color tint = white, taps t = taps::ignored);
engine::game_object& picture(engine::game_object& parent, std::string name, std::string pic, const frame& f, taps t);

// An invisible tap target: a slider's hit area, the grip of a scrolling box.
engine::game_object& hit_area(engine::game_object& parent, std::string name, engine::vec2 at, engine::vec2 size);

// Takes every tap over its area (the whole canvas unless told), veiling what lies beneath in
// white of the given opacity.
engine::game_object& blocker(engine::game_object& parent, std::string name, float veil = 0,
    engine::vec2 size = engine::canvas_size, engine::vec2 at = {});

// A clipped box that lays its children out one under another and scrolls them by wheel and
// drag. Its invisible picture takes the presses between the rows, so a drag anywhere in the box
// scrolls it.
engine::game_object& scrolling_box(engine::game_object& parent, std::string name, engine::vec2 at, engine::vec2 size,
    float spacing, float padding);
engine::game_object& scrolling_box(engine::game_object& parent, std::string name, const frame& f, float spacing,
    float padding);

// The bar beside a scrolling box that shows it scrolls, at `f` (right of the box, as tall): drawn
// only while the box has more than it shows.
inline constexpr float scroll_bar_width = 8;
engine::game_object& scroll_bar(engine::game_object& parent, engine::game_object& box, const frame& f);
// A scrolling box with its bar along its right edge, inside it.
engine::game_object& scrolling_box_with_bar(engine::game_object& parent, std::string name, const frame& f,
    float spacing, float padding);

engine::text& label(engine::game_object& parent, std::string name, std::string words, float font, engine::vec2 at,
    engine::vec2 box, engine::color colour = ink, engine::text_align align = engine::text_align::centre);
engine::text& label(engine::game_object& parent, std::string name, std::string words, float font, const frame& f,
    engine::color colour = ink, engine::text_align align = engine::text_align::centre);

// A tappable picture bound to an operation, with its label as its child: inset in the button by
// button_label_inset, a little above the middle (button_label_lift) where the picture's face is.
inline constexpr engine::vec2 button_label_inset { 12, 8 };
inline constexpr engine::vec2 button_label_lift { 0, 4 };
engine::game_object& push_button(engine::game_object& parent, std::string name, std::string pic, engine::vec2 at,
    engine::vec2 size, std::string words, float font, std::string operation, std::function<void()> on_click);
engine::game_object& push_button(engine::game_object& parent, std::string name, std::string pic, const frame& f,
    std::string words, float font, std::string operation, std::function<void()> on_click);

// ---- panels -------------------------------------------------------------------------------

// A ribbon across the top of a panel, with its title.
void header(engine::game_object& panel, std::string words, float y);

// A panel picture with its ribbon title as its first child. By default it takes the taps on it,
// so that nothing beneath a panel answers them.
engine::game_object& panel(engine::game_object& parent, std::string name, engine::vec2 at, engine::vec2 size,
    std::string title, float title_y, taps t = taps::taken);
engine::game_object& panel(engine::game_object& parent, std::string name, const frame& f, std::string title,
    float title_y, taps t = taps::taken);

// A "popup" card wears its ribbon across its top edge: the band is the top sixth of the card, at
// most 46 tall, and the ribbon spans the middle three fifths of its width. The title on it, in
// dark ink (light letters read poorly on the coral), on the object given (the card, or the one
// child a bubble may have).
constexpr frame popup_ribbon(engine::vec2 card)
{
    const float band = card.y * 0.16f < 46 ? card.y * 0.16f : 46;
    return { { 0, card.y / 2 - band * 0.48f }, { card.x * 0.5f, band } };
}
engine::text& ribbon_title(engine::game_object& on, std::string words, const frame& ribbon, float font = 26);

// Marks a panel, chooser or dialog as one the back key closes by tapping its way out (its いいえ
// button, the hub button that toggles it; engine/cancel_target.h). Returns the way out.
engine::game_object& cancels(engine::game_object& panel, engine::game_object& way_out);
// The same for an object that is its own way out (a veil that closes at any tap).
engine::game_object& cancels(engine::game_object& way_out);

// The round close button of a panel or card, named "close"; the back key taps it.
engine::game_object& close_button(engine::game_object& panel, engine::vec2 at, float side, std::string operation,
    std::function<void()> on_click);

}
