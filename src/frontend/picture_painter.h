#pragma once
// Paints the game's pictures. The game ships no art: every picture an image widget names is
// drawn here from vector shapes with Cairo, antialiased, at exactly the pixel size it is shown
// at, in one warm style (cream paper, warm woods, leafy greens, sunlight through leaves).
// A picture is tinted by its image colour (multiplied, as a sprite would be) and drawn pressed
// or greyed out for a held or disabled button. A figure under a tint stands in that light
// unlit: its shading kept, its colours and brightness dimmed under the tint (a silhouette in
// the dark rather than a figure cut out of the tint's colour). Unknown names paint nothing. No SDL here: the
// result is premultiplied ARGB pixels, as Cairo paints them and the compositor blends them.
//
// The vocabulary: backdrop_title, backdrop_apartment, house, room_built, room_unbuilt, panel,
// panel_dark, header, button, button_round, button_close, bubble, msgwindow, popup, blocker,
// coin, leaf, star, curtain, seat, frame; the theatre's pictures (theatre_art.h: theatre, stage,
// stage_lit, stage_dark, theatre_floor, seat_back, guest_a/b/c, the fx_ reaction marks,
// meter_frame, meter_segment); and the slider parts the renderer asks for itself
// (slider_track_name, slider_fill_name, slider_knob_name).

#include "engine/geometry.h"
#include "frontend/picture_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

struct painted_picture {
    int width = 0;
    int height = 0;
    // Row by row, width pixels a row, each 0xAARRGGBB with premultiplied alpha.
    std::vector<std::uint32_t> pixels;
    bool opaque = false;   // every pixel has full alpha: it may be drawn without blending
};

// Pixels added around a picture on each side (a backdrop carried on into the window's bars).
struct bleed_margins {
    int top = 0, right = 0, bottom = 0, left = 0;
    bool any() const { return top > 0 || right > 0 || bottom > 0 || left > 0; }
    friend bool operator==(const bleed_margins&, const bleed_margins&) = default;
};

class picture_painter {
public:
    static constexpr std::string_view slider_track_name = "frontend/slider_track";
    static constexpr std::string_view slider_fill_name = "frontend/slider_fill";
    static constexpr std::string_view slider_knob_name = "frontend/slider_knob";

    // A comedian's figure is painted like a picture, one frame of its animation at a time:
    // "figure/<set>/<state>/<frame>", frames at figure_fps, so that each is painted once and
    // drawn from the cache from then on.
    static constexpr std::string_view figure_prefix = "figure/";
    static constexpr int figure_fps = 12;
    static std::string figure_picture(std::string_view set, std::string_view state, float state_time);

    static bool knows(std::string_view name);
    // Pictures that cover their whole box (the backdrops).
    static bool covers_box(std::string_view name);

    // Paints `name` at width x height pixels; `unit` is pixels per canvas unit. The tint's
    // colour is painted in; its alpha is left to the caller (fades need no new painting).
    // Nothing for an unknown name or an empty size.
    static std::optional<painted_picture> paint(std::string_view name, int width, int height, float unit,
        engine::color tint, picture_state state);

    // The picture with the margins around it filled by mirroring its own edges, so that a
    // backdrop's sky, ground or walls carry on past its box without a seam. Each margin is at most
    // the picture's size in that direction (larger ones are cut to it).
    static painted_picture with_bleed(const painted_picture& picture, bleed_margins margins);

    static constexpr int max_side = 8192;
};

}
