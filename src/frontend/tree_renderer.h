#pragma once
// Draws the scene's object tree onto an SDL renderer, letterboxed: scene order (parents first,
// later siblings on top), hidden objects and invisible images skipped, clip_children honoured,
// negative scales mirrored. A backdrop or veil that covers the whole canvas carries on into the
// bars around it (a backdrop's edges mirrored), so a tall phone shows the scene's own sky and
// ground instead of dark bands. On one object the image comes first, then a slider's track, fill
// and knob, then its texts, then its children. A held button is drawn pressed and 2 units lower
// with its children; a button that is not interactable is greyed out with its children.
// Pictures and texts are rasterised at the window's own pixel scale, so they stay crisp at any
// window size, and kept in caches between frames. Knows the engine's widgets, no game rules.

#include "frontend/font_finder.h"
#include "frontend/letterbox.h"
#include "frontend/picture_cache.h"
#include "frontend/text_cache.h"

#include <cstdint>
#include <string>

struct SDL_Renderer;

namespace engine {
class game_object;
class scene;
}

namespace frontend {

struct frame_stats {
    int objects = 0;                      // objects visited and drawn
    int pictures = 0;                     // picture textures drawn
    int texts = 0;                        // text textures drawn
    std::uint64_t texts_rasterised = 0;   // texts made anew in this frame
    std::uint64_t pictures_painted = 0;   // pictures painted anew in this frame
};

class tree_renderer {
public:
    tree_renderer(SDL_Renderer* renderer, font_face face);
    tree_renderer(const tree_renderer&) = delete;
    tree_renderer& operator=(const tree_renderer&) = delete;

    // Opens the font; "" or what went wrong.
    std::string open();

    // Draws a whole frame: the bars, the canvas and the tree. Does not present.
    void draw(engine::scene& scene, const letterbox& box);

    const frame_stats& last_frame() const { return m_stats; }
    const text_cache& texts() const { return m_texts; }
    const picture_cache& pictures() const { return m_pictures; }

    // Canvas units a held button sinks by.
    static constexpr float held_drop = 2;
    // After the window's scale changes, pictures and texts already made at another size are
    // stretched for this many drawn frames instead of being made anew; dragging a window edge
    // then stays smooth, and everything is made crisp once the size has settled.
    static constexpr int settle_frames = 12;

private:
    struct context {
        pixel_rect clip;
        float drop_px = 0;
        bool disabled = false;
        bool clipped = false;   // a parent clips its children: nothing carries on into the bars
    };

    void draw_object(engine::scene& scene, engine::game_object& o, context ctx);
    void draw_picture(std::string_view name, const pixel_rect& dest, float unit, engine::color tint,
        picture_state state, bool flip_x, bool flip_y, int raster_w, int raster_h, bleed_margins bleed = {});
    // How far a picture covering the canvas at dest carries on into the bars.
    bleed_margins bleed_around(const pixel_rect& dest) const;
    // A draggable slider has a knob; a display-only bar shows only its track and fill.
    void draw_slider(const pixel_rect& dest, float unit, float fraction, picture_state state, bool knob_shown);
    void draw_text(std::uint64_t key, const engine::text& t, const pixel_rect& dest, engine::vec2 world_scale,
        bool disabled);
    void set_clip(const pixel_rect& r);
    // Before the first drawing of a frame: the bars and the canvas's ground are filled, unless
    // what is about to be drawn is opaque and covers the whole drawable area anyway.
    void clear_unless_covered(const pixel_rect* opaque);

    SDL_Renderer* m_renderer;
    text_cache m_texts;
    picture_cache m_pictures;
    letterbox m_box;
    frame_stats m_stats;
    pixel_rect m_clip;
    bool m_clear_pending = false;
    float m_last_scale = 0;
    int m_unsettled = 0;   // drawn frames left in which stale sizes are good enough
};

}
