/*
 * Turns waits into absolute frame numbers stored in the promise, and destroys a coroutine that its
 * sequence still holds.
 */
#include "engine/sequence.h"

#include "engine/scene.h"

#include <cmath>
#include <cstdio>
#include <exception>

namespace engine {

void sequence::promise_type::unhandled_exception()
{
    // The game is built without exceptions in its logic; one escaping a sequence is a bug.
    std::fputs("komorebi: an exception escaped a timed sequence\n", stderr);
    std::terminate();
}

sequence& sequence::operator=(sequence&& other) noexcept
{
    // Without this check a self-move would destroy the coroutine and keep its dangling handle.
    if (this != &other) {
        if (m_handle)
            m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

sequence::~sequence()
{
    if (m_handle)
        m_handle.destroy();
}

std::int64_t frames_for(double seconds)
{
    // A product a hair over 180 would otherwise round up to 181.
    double frames = std::ceil(seconds * scene::frames_per_second - 1e-4);
    // A wait of 0 gives 1, so resume_frame lies ahead.
    return frames < 1 ? 1 : static_cast<std::int64_t>(frames);
}

void wait_seconds::await_suspend(sequence::handle h) const noexcept
{
    auto& p = h.promise();
    p.resume_frame = p.owner->frame() + frames_for(seconds);
}

void next_frame::await_suspend(sequence::handle h) const noexcept
{
    auto& p = h.promise();
    p.resume_frame = p.owner->frame() + 1;
}

}
