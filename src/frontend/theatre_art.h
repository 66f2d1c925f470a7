#pragma once
// The live show's theatre: the hall around it, the stage with its curtains and its two lighting
// overlays, the floor under the seats, the seat backs, the guests seen from behind in three looks,
// their reaction marks, and the house laugh meter's frame and segments.
//
// Layout notes: "stage" keeps its boards in the lowest 30 % of its box, where the performers
// stand; "meter_frame" leaves its left twelfth for the laughing face and puts gold ticks where
// segments 6 and 14 begin (30 % and 70 %, the results that count); "meter_segment" is white, so
// that its image colour shows as it is. A reaction mark is painted around a head at the centre of
// its box, a little below the top.

#include "frontend/art_tools.h"

namespace frontend::art {

void paint_theatre(cairo_t* cr, const sheet& s);
void paint_stage(cairo_t* cr, const sheet& s);
void paint_stage_lit(cairo_t* cr, const sheet& s);
void paint_stage_dark(cairo_t* cr, const sheet& s);
void paint_theatre_floor(cairo_t* cr, const sheet& s);
void paint_seat_back(cairo_t* cr, const sheet& s);
void paint_guest_a(cairo_t* cr, const sheet& s);
void paint_guest_b(cairo_t* cr, const sheet& s);
void paint_guest_c(cairo_t* cr, const sheet& s);
void paint_fx_sweat(cairo_t* cr, const sheet& s);
void paint_fx_laugh_left(cairo_t* cr, const sheet& s);
void paint_fx_laugh_right(cairo_t* cr, const sheet& s);
void paint_fx_hearts(cairo_t* cr, const sheet& s);
void paint_fx_zzz(cairo_t* cr, const sheet& s);
void paint_meter_frame(cairo_t* cr, const sheet& s);
void paint_meter_segment(cairo_t* cr, const sheet& s);

}
