#pragma once
// Small building blocks every part of the scene uses: the game's palette, the shared places of
// the hub's panels, pictures, labels, buttons bound to operations, panels with their ribbon and
// close button, and stacks of rows. Positions and sizes are canvas pixels, local to the
// parent's centre.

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

// Rows one under another: row i sits `pitch` lower than row i - 1, the first at `top`.
struct row_stack {
    float top;
    float pitch;
    constexpr float y(std::size_t i) const { return top - pitch * static_cast<float>(i); }
};

// Columns side by side: column i sits `pitch` right of column i - 1, the first at `left`.
struct column_stack {
    float left;
    float pitch;
    constexpr float x(std::size_t i) const { return left + pitch * static_cast<float>(i); }
};

// ---- pieces -------------------------------------------------------------------------------

// Whether a picture is a tap target (alone, an input blocker) or lets taps through.
enum class taps { ignored, taken };

engine::game_object& picture(engine::game_object& parent, std::string name, std::string pic, engine::vec2 at,
    engine::vec2 size, engine::color tint = white, taps t = taps::ignored);
engine::game_object& picture(engine::game_object& parent, std::string name, std::string pic, engine::vec2 at,
    engine::vec2 size, taps t);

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

engine::text& label(engine::game_object& parent, std::string name, std::string words, float font, engine::vec2 at,
    engine::vec2 box, engine::color colour = ink, engine::text_align align = engine::text_align::centre);

// A tappable picture bound to an operation, with its label as its child.
engine::game_object& push_button(engine::game_object& parent, std::string name, std::string pic, engine::vec2 at,
    engine::vec2 size, std::string words, float font, std::string operation, std::function<void()> on_click);

// ---- panels -------------------------------------------------------------------------------

// A ribbon across the top of a panel, with its title.
void header(engine::game_object& panel, std::string words, float y);

// A panel picture with its ribbon title as its first child. By default it takes the taps on it,
// so that nothing beneath a panel answers them.
engine::game_object& panel(engine::game_object& parent, std::string name, engine::vec2 at, engine::vec2 size,
    std::string title, float title_y, taps t = taps::taken);

// Marks a panel, chooser or dialog as one the back key closes by tapping its way out (its いいえ
// button, the hub button that toggles it; engine/cancel_target.h). Returns the way out.
engine::game_object& cancels(engine::game_object& panel, engine::game_object& way_out);
// The same for an object that is its own way out (a veil that closes at any tap).
engine::game_object& cancels(engine::game_object& way_out);

// The round close button of a panel or card, named "close"; the back key taps it.
engine::game_object& close_button(engine::game_object& panel, engine::vec2 at, float side, std::string operation,
    std::function<void()> on_click);

}
