#pragma once
// Draws the scene's object tree into a frame of its own, letterboxed: scene order (parents
// first, later siblings on top), hidden objects and invisible images skipped, clip_children
// honoured, negative scales mirrored. A backdrop or veil that covers the whole canvas carries on
// into the bars around it (a backdrop's edges mirrored), so a tall phone shows the scene's own
// sky and ground instead of dark bands. On one object the image comes first, then a slider's
// track, fill and knob, then its texts, then its children. A held button is drawn pressed and 2
// units lower with its children; a button that is not interactable, or only looks so, is greyed out with its
// children. Pictures and texts are rasterised at the window's own pixel scale, so they stay
// crisp at any window size, and kept in caches between frames. Knows the engine's widgets, no
// game rules.
//
// Each drawing lists what the frame shows (draw_list.h), compares the list with the last
// drawing's and repaints only the tiles where they differ, so a frame in which little moves
// costs little; `repaint::all` paints the whole frame anew, and both give the same pixels. The
// frame is premultiplied ARGB, opaque everywhere; `changed()` tells a presenter which rectangles
// of it to send to the screen.

#include "frontend/compositor.h"
#include "frontend/draw_list.h"
#include "frontend/font_finder.h"
#include "frontend/letterbox.h"
#include "frontend/picture_cache.h"
#include "frontend/text_cache.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class game_object;
class scene;
class text;
}

namespace frontend {

struct frame_stats {
    int objects = 0;                      // objects visited and drawn
    int pictures = 0;                     // pictures drawn
    int texts = 0;                        // texts drawn
    std::uint64_t texts_rasterised = 0;   // texts made anew in this frame
    std::uint64_t pictures_painted = 0;   // pictures painted anew in this frame
    int operations = 0;                   // entries of the frame's draw list
    std::int64_t repainted_pixels = 0;    // pixels of the frame painted again
};

enum class repaint { changed, all };

class tree_renderer {
public:
    explicit tree_renderer(font_face face);
    ~tree_renderer();
    tree_renderer(const tree_renderer&) = delete;
    tree_renderer& operator=(const tree_renderer&) = delete;

    // Opens the font; "" or what went wrong.
    std::string open();

    // Draws a frame of width x height pixels: the bars, the canvas in `box` and the tree. A new
    // size paints everything anew.
    void draw(engine::scene& scene, const letterbox& box, int width, int height, repaint how = repaint::changed);
    // The same on a frame the size of the canvas box's letterbox (the canvas filling it).
    void draw(engine::scene& scene, int width, int height, repaint how = repaint::changed)
    {
        draw(scene, letterbox(width, height), width, height, how);
    }

    // The frame as last drawn: rows of width() pixels, stride() bytes apart, 0xAARRGGBB.
    const std::uint32_t* pixels() const { return m_pixels.data(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int stride() const { return m_width * 4; }
    std::uint32_t pixel(int x, int y) const { return m_pixels[static_cast<std::size_t>(y * m_width + x)]; }
    // The rectangles the last drawing painted (none when nothing changed).
    const std::vector<pixel_rect>& changed() { return m_damage.rects(); }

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
        engine::vec2 at;               // the parent's centre on the canvas
        engine::vec2 scale { 1, 1 };   // the parent's scale on the canvas
        float drop_px = 0;
        bool disabled = false;
        bool clipped = false;   // a parent clips its children: nothing carries on into the bars
    };

    void list_object(engine::scene& scene, engine::game_object& o, context ctx);
    void list_picture(std::uint64_t key, std::string_view name, const pixel_rect& dest, const pixel_rect& cut,
        const pixel_rect& clip, float unit, engine::color tint, picture_state state, bool flip_x, bool flip_y,
        int raster_w, int raster_h, bleed_margins bleed = {});
    // How far a picture covering the canvas at dest carries on into the bars.
    bleed_margins bleed_around(const pixel_rect& dest) const;
    // A draggable slider has a knob; a display-only bar shows only its track and fill.
    void list_slider(std::uint64_t key, const pixel_rect& dest, const pixel_rect& clip, float unit, float fraction,
        picture_state state, bool knob_shown);
    void list_text(std::uint64_t key, const engine::text& t, const pixel_rect& dest, const pixel_rect& clip,
        engine::vec2 world_scale, bool disabled);
    void list_fill(std::uint64_t key, const pixel_rect& r, const pixel_rect& clip, std::uint32_t colour);
    void repaint_damage();
    void resize(int width, int height);

    text_cache m_texts;
    picture_cache m_pictures;
    compositor m_compositor;
    letterbox m_box;
    frame_stats m_stats;
    float m_last_scale = 0;
    int m_unsettled = 0;   // drawn frames left in which stale sizes are good enough

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
    pixman_image_t* m_frame = nullptr;
    std::vector<draw_op> m_ops;        // this drawing's list
    std::vector<draw_op> m_last_ops;   // the last drawing's
    list_differ m_differ;
    damage m_damage;
};

}
