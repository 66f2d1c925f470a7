#pragma once
// What the front-end tests share: a scene with a memory store, and a 720 x 1280 tree renderer
// with the installed Japanese font, so that trees can be drawn without a display.

#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "frontend/font_finder.h"
#include "frontend/tree_renderer.h"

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

// A tree renderer drawing frames of the given size, so that trees can be drawn and their pixels
// read without a display.
class software_target {
public:
    software_target(const frontend::font_face& face, int w = 720, int h = 1280)
        : width(w)
        , height(h)
        , tree(std::make_unique<frontend::tree_renderer>(face))
    {
        tree->open();
    }

    void draw(engine::scene& scene, frontend::repaint how = frontend::repaint::changed)
    {
        draw(scene, frontend::letterbox(width, height), how);
    }
    void draw(engine::scene& scene, const frontend::letterbox& box, frontend::repaint how = frontend::repaint::changed)
    {
        tree->draw(scene, box, width, height, how);
    }
    const frontend::frame_stats& stats() const { return tree->last_frame(); }
    // The pixel under a canvas point, with the canvas filling the frame.
    std::uint32_t canvas_pixel(float x, float y) const
    {
        engine::vec2 p = frontend::letterbox(width, height).to_pixels(engine::vec2 { x, y });
        return pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // The pixel at (x, y) as 0xRRGGBB.
    std::uint32_t pixel(int x, int y) const { return tree->pixel(x, y) & 0xffffff; }

    int width;
    int height;
    std::unique_ptr<frontend::tree_renderer> tree;
};

}

// Skips the test when no Japanese font is installed; otherwise binds `face` to it.
#define FRONTEND_REQUIRE_FONT(face)                                                                                    \
    auto face##_found = frontend_test::japanese_font();                                                                \
    if (!face##_found)                                                                                                 \
        GTEST_SKIP() << "no Japanese font installed (fonts-noto-cjk)";                                                 \
    const frontend::font_face& face = *face##_found
