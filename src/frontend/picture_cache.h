#pragma once
// The painted pictures as SDL textures, keyed by picture name, pixel size, stroke scale, tint
// colour and button state, so each is painted once and drawn from then on. The tint's alpha is
// not part of the key: the renderer applies it when drawing, so fades cost nothing. Textures
// unused for a while, or beyond the memory budget (oldest first), are let go.

#include "engine/geometry.h"
#include "frontend/picture_painter.h"
#include "frontend/picture_state.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace frontend {

struct picture_texture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

class picture_cache {
public:
    explicit picture_cache(SDL_Renderer* renderer);
    ~picture_cache();
    picture_cache(const picture_cache&) = delete;
    picture_cache& operator=(const picture_cache&) = delete;

    // The texture of a picture at a pixel size, painted now if needed; a null texture for an
    // unknown name or an empty size. With `stale_ok`, a texture of the same picture at another
    // size is good enough when there is one (drawn stretched while the window is being resized).
    // A bleed adds its margins around the picture (picture_painter::with_bleed): the texture is
    // then that much larger.
    picture_texture get(std::string_view name, int width, int height, float unit, engine::color tint,
        picture_state state, bool stale_ok = false, bleed_margins bleed = {});

    // Ends a drawn frame: lets go of textures unused for some frames or over the budget.
    void end_frame();

    std::uint64_t painted() const { return m_painted; }
    std::size_t bytes() const { return m_bytes; }
    std::size_t size() const { return m_entries.size(); }

    static constexpr std::size_t budget_bytes = 384u << 20;
    static constexpr std::uint64_t keep_unused_frames = 900;

private:
    struct key {
        std::string name;
        int width, height, unit_64ths;
        std::uint32_t tint;
        picture_state state;
        bleed_margins bleed;
        friend bool operator==(const key&, const key&) = default;
    };
    struct key_hash {
        std::size_t operator()(const key& k) const;
    };
    struct entry {
        picture_texture made;
        std::size_t bytes = 0;
        std::uint64_t last_used = 0;
    };

    SDL_Renderer* m_renderer;
    std::unordered_map<key, entry, key_hash> m_entries;
    std::uint64_t m_frame = 0;
    std::uint64_t m_painted = 0;
    std::size_t m_bytes = 0;
};

}
