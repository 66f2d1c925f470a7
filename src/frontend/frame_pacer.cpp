#include "frontend/frame_pacer.h"

#include "engine/scene.h"

namespace frontend {

frame_pacer::frame_pacer(double now)
    : m_last(now)
    , m_pending(engine::scene::dt)
{
}

int frame_pacer::due(double now, window state)
{
    double elapsed = now - m_last;
    m_last = now;
    if (state == window::away || elapsed < 0)
        return 0;
    m_pending += elapsed;
    int frames = 0;
    // A hair of tolerance, so that a pass exactly one frame later (less rounding) runs it.
    while (m_pending + 1e-9 >= engine::scene::dt && frames < max_frames_per_pass) {
        m_pending -= engine::scene::dt;
        ++frames;
    }
    if (frames == max_frames_per_pass)
        m_pending = 0;
    return frames;
}

}
