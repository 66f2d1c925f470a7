#pragma once
// The game's scenery: the two backdrops, the apartment house with its room cells, and the
// theatre's curtain and seats. Backdrops are composed on the 720 x 1280 canvas and stretched to
// their box; the rest lay themselves out in fractions of their box.
//
// Layout notes for whoever places things on them: the "house" keeps its roof in the top fifth
// of its box with the theatre sign board centred on it, its upper floor from 22 % to 56 % of the
// height and its ground floor from 59 % to 94 %; the room cells are meant to sit on those floors.

#include "frontend/art_tools.h"

namespace frontend::art {

void paint_backdrop_title(cairo_t* cr, const sheet& s);
// The game's icon: the title screen's house under its morning sky on a rounded square, kept
// square and centred in the sheet (transparent outside the square's rounded corners).
void paint_app_icon(cairo_t* cr, const sheet& s);
// The same house drawn plainly in whole pixels, for the 16 and 24 pixel icons.
void paint_app_icon_small(cairo_t* cr, const sheet& s);
// The same picture for a phone's home screen, which cuts the icon to a shape of its own: the sky
// and the ground fill the whole square, and the house keeps inside the middle four fifths.
void paint_app_icon_full_bleed(cairo_t* cr, const sheet& s);
void paint_backdrop_apartment(cairo_t* cr, const sheet& s);
void paint_house(cairo_t* cr, const sheet& s);
void paint_room_built(cairo_t* cr, const sheet& s);
void paint_room_unbuilt(cairo_t* cr, const sheet& s);
void paint_curtain(cairo_t* cr, const sheet& s);
void paint_seat(cairo_t* cr, const sheet& s);
// The little rehearsal stage of the live overview: a dusky back wall between gathered curtains
// over the boards, whose front edge lies at 78 % of the height.
void paint_rehearsal_stage(cairo_t* cr, const sheet& s);

}
