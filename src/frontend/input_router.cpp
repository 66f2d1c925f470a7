/*
 * Reduces SDL's mouse, wheel and touch events to a single pointer driving the scene. Two members
 * say who holds that pointer, a finger or the left mouse button, and a press from one is refused
 * while the other is down, so at most one is set. Accepted positions become drawable pixels, then
 * canvas coordinates through the letterbox.
 */
#include "frontend/input_router.h"

#include "engine/scene.h"

namespace frontend {

namespace {

// Mouse positions come in window points: at 2 pixels per point, x = 100 is pixel 200.
engine::vec2 from_points(const window_geometry& g, float x, float y)
{
    return g.box.to_canvas(x * g.pixels_per_point, y * g.pixels_per_point);
}

// Touch positions come as fractions of the window: 0.5 of a 1080 pixel width is pixel 540.
engine::vec2 from_touch(const window_geometry& g, float nx, float ny)
{
    return g.box.to_canvas(nx * g.pixel_width, ny * g.pixel_height);
}

}

bool input_router::handle(const SDL_Event& e, engine::scene& scene, const window_geometry& g)
{
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || m_finger)
            return false;
        m_mouse_down = true;
        scene.pointer_down(from_points(g, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        return true;
    case SDL_MOUSEBUTTONUP:
        // A release counts only after an accepted press, so the scene gets no pointer_up without
        // its pointer_down.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !m_mouse_down)
            return false;
        m_mouse_down = false;
        scene.pointer_up(from_points(g, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        return true;
    case SDL_MOUSEMOTION:
        // Motion passes with no button held too, so the scene also hears of hovering.
        if (e.motion.which == SDL_TOUCH_MOUSEID || m_finger)
            return false;
        scene.pointer_move(from_points(g, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        return true;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID)
            return false;
        float lines = e.wheel.preciseY;
        // A flipped wheel reports the opposite sign; undoing it gives both settings one direction.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            lines = -lines;
        // Rolling the wheel towards you shows what comes further down the list.
        scene.wheel(from_points(g, static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)), -lines);
        return true;
    }
    case SDL_FINGERDOWN:
        if (m_finger || m_mouse_down)
            return false;
        m_finger = e.tfinger.fingerId;
        scene.pointer_down(from_touch(g, e.tfinger.x, e.tfinger.y));
        return true;
    case SDL_FINGERMOTION:
        if (!m_finger || *m_finger != e.tfinger.fingerId)
            return false;
        scene.pointer_move(from_touch(g, e.tfinger.x, e.tfinger.y));
        return true;
    case SDL_FINGERUP:
        if (!m_finger || *m_finger != e.tfinger.fingerId)
            return false;
        m_finger.reset();
        scene.pointer_up(from_touch(g, e.tfinger.x, e.tfinger.y));
        return true;
    default:
        return false;
    }
}

}
