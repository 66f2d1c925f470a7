#pragma once
// The game's interface pictures: cards, ribbons, buttons, bubbles, the guide's message window,
// notices, frames and the parts of a slider. Each paints into the whole sheet it is given and
// leaves room inside it for its shadow.
//
// Layout notes for whoever places text on them: a "header" ribbon centres its band a little
// above the middle of its box; a "bubble" keeps its tail in the bottom fifth; the "msgwindow"
// keeps the guide's portrait in the square at its left end (as wide as the box is tall), so its
// text belongs to the right of that; a "popup" wears its ribbon across the top edge.

#include "frontend/art_tools.h"

namespace frontend::art {

void paint_panel(cairo_t* cr, const sheet& s);
void paint_panel_dark(cairo_t* cr, const sheet& s);
void paint_header(cairo_t* cr, const sheet& s);
void paint_button(cairo_t* cr, const sheet& s);
void paint_button_round(cairo_t* cr, const sheet& s);
void paint_button_close(cairo_t* cr, const sheet& s);
void paint_bubble(cairo_t* cr, const sheet& s);
void paint_msgwindow(cairo_t* cr, const sheet& s);
void paint_popup(cairo_t* cr, const sheet& s);
void paint_frame(cairo_t* cr, const sheet& s);
void paint_blocker(cairo_t* cr, const sheet& s);

// A slot with nobody in it: the shape of a button, sunk, with a dashed rim.
void paint_button_empty(cairo_t* cr, const sheet& s);
// A window pane with its light out: dusky glass in its frame, for a lit window's light to go
// out for a while.
void paint_window_unlit(cairo_t* cr, const sheet& s);
// A scrolling list's bar and its thumb, upright and slender.
void paint_scroll_track(cairo_t* cr, const sheet& s);
void paint_scroll_thumb(cairo_t* cr, const sheet& s);

// Slider parts: the groove, its filled part (painted at full length; the renderer shows the
// share the value asks for) and the knob.
void paint_slider_track(cairo_t* cr, const sheet& s);
void paint_slider_fill(cairo_t* cr, const sheet& s);
void paint_slider_knob(cairo_t* cr, const sheet& s);

}
