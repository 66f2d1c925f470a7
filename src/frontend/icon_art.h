#pragma once
// Small pictures of the game's art: the gold coin, the decorative leaf, the star, and the guide
// fairy てんのこえ whose portrait sits in the message window. Each paints into the whole sheet
// (the icons keep their aspect and centre themselves); fairy() draws at any place and size.

#include "frontend/art_tools.h"

namespace frontend::art {

void paint_coin(cairo_t* cr, const sheet& s);
void paint_leaf(cairo_t* cr, const sheet& s);
void paint_star(cairo_t* cr, const sheet& s);

// The fairy, centred at (cx, cy), `size` tall from the leaf over her head to her hem.
void fairy(cairo_t* cr, double cx, double cy, double size);
// A four-pointed twinkle.
void sparkle(cairo_t* cr, double cx, double cy, double r, colour c, double alpha);

}
