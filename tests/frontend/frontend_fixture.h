#pragma once
// What the front-end tests share: a scene with a memory store, and a 720 x 1280 software
// renderer with the installed Japanese font, so that trees can be drawn without a display.

#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "frontend/font_finder.h"
#include "frontend/tree_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <variant>

namespace frontend_test {

struct scene_holder {
    engine::memory_store store;
    engine::fake_services services;
    engine::scene scene { store, services, 7 };
};

inline std::optional<frontend::font_face> japanese_font()
{
    auto found = frontend::font_finder::find(std::nullopt);
    if (auto* face = std::get_if<frontend::font_face>(&found))
        return *face;
    return std::nullopt;
}

// A software renderer drawing into a surface of the given size, with a tree renderer on it.
class software_target {
public:
    software_target(const frontend::font_face& face, int w = 720, int h = 1280)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888))
        , renderer(SDL_CreateSoftwareRenderer(surface))
        , tree(std::make_unique<frontend::tree_renderer>(renderer, face))
    {
    }
    ~software_target()
    {
        tree.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    software_target(const software_target&) = delete;
    software_target& operator=(const software_target&) = delete;

    void draw(engine::scene& scene) { draw(scene, frontend::letterbox(surface->w, surface->h)); }
    void draw(engine::scene& scene, const frontend::letterbox& box)
    {
        tree->draw(scene, box);
        SDL_RenderFlush(renderer);
    }
    const frontend::frame_stats& stats() const { return tree->last_frame(); }
    // The pixel under a canvas point, with the canvas filling the surface.
    std::uint32_t canvas_pixel(float x, float y) const
    {
        engine::vec2 p = frontend::letterbox(surface->w, surface->h).to_pixels(engine::vec2 { x, y });
        return pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // The pixel at (x, y) as 0xRRGGBB.
    std::uint32_t pixel(int x, int y) const
    {
        auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffff;
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<frontend::tree_renderer> tree;
};

}

// Skips the test when no Japanese font is installed; otherwise binds `face` to it.
#define FRONTEND_REQUIRE_FONT(face)                                                                                    \
    auto face##_found = frontend_test::japanese_font();                                                                \
    if (!face##_found)                                                                                                 \
        GTEST_SKIP() << "no Japanese font installed (fonts-noto-cjk)";                                                 \
    const frontend::font_face& face = *face##_found
