#pragma once
// The rasterised texts of the tree, one texture per text widget, in the colour it is drawn in (a
// texture already coloured is drawn by the software renderer several times faster than one
// coloured as it is drawn). A widget is rasterised again only when what its glyphs look like
// changes: its string, font size or alignment (engine::text::revision() says when to look), the
// pixel size it is drawn at (window size, HiDPI, scale) or the width it wraps in. A colour change
// only recolours the glyphs already rasterised. Textures not used for a while are let go.

#include "engine/geometry.h"
#include "frontend/font_finder.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {
class text;
}

namespace frontend {

struct text_texture {
    SDL_Texture* texture = nullptr;   // null for a text with nothing to draw
    int width = 0;
    int height = 0;
    int font_px = 0;   // the size it was rasterised at, which may differ from the one asked for
};

class text_cache {
public:
    text_cache(SDL_Renderer* renderer, font_face face);
    ~text_cache();
    text_cache(const text_cache&) = delete;
    text_cache& operator=(const text_cache&) = delete;

    // Opens the face once to see that it can be used; "" or what went wrong.
    std::string open();

    // The texture of a widget, made now if needed. `key` tells widgets apart across frames (the
    // object id with the component's place on it); font_px is the font size in pixels, wrap_px
    // the box width in pixels (0: no wrapping). With `stale_ok`, a texture of the same text at
    // another pixel size is good enough (drawn stretched while the window is being resized).
    // `colour` is the colour to draw in; its alpha is left to the caller.
    const text_texture& get(std::uint64_t key, const engine::text& widget, int font_px, int wrap_px,
        engine::color colour = {}, bool stale_ok = false);

    // Ends a drawn frame: textures unused for some frames are released.
    void end_frame();

    // How many textures were rasterised since the cache was made.
    std::uint64_t rasterised() const { return m_rasterised; }
    std::size_t size() const { return m_entries.size(); }

    static constexpr int max_font_px = 512;
    static constexpr std::uint64_t keep_unused_frames = 600;

private:
    struct entry {
        const engine::text* widget = nullptr;
        std::uint64_t revision = 0;
        std::string value;
        int font_px = 0;
        int wrap_px = 0;
        int align = 0;
        SDL_Surface* glyphs = nullptr;   // the rasterised block: white, its alpha the glyphs' coverage
        std::uint32_t rgb = 0;           // the colour the texture is in, 0xRRGGBB
        text_texture made;
        std::uint64_t last_used = 0;
    };

    TTF_Font* font(int px);
    void rasterise(entry& e, const engine::text& widget);
    // The texture of the glyphs in the entry's colour.
    void colour_in(entry& e);
    void release(entry& e);

    SDL_Renderer* m_renderer;
    font_face m_face;
    struct sized_font {
        TTF_Font* font;
        std::uint64_t last_used;
    };
    std::map<int, sized_font> m_fonts;   // by size in pixels
    std::unordered_map<std::uint64_t, entry> m_entries;
    std::uint64_t m_frame = 0;
    std::uint64_t m_rasterised = 0;
    bool m_ttf_started = false;
};

}
