#pragma once
// A timed sequence: a C++20 coroutine owned by a component, made of steps separated by waits of
// a number of seconds or of one frame. Write the body as a member function returning `sequence`
// and hand it to `component::start_sequence`; the scene resumes it in the sequence phase of the
// frame in which its wait is over. A sequence never resumes in the frame in which it waited.

#include "engine/coroutine.h"
#include <cstdint>
#include <utility>

namespace engine {

class scene;

class sequence {
public:
    struct promise_type {
        scene* owner = nullptr;          // set by start_sequence before the first resume
        std::int64_t resume_frame = 0;   // the frame whose sequence phase resumes it

        sequence get_return_object() { return sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception();
    };
    using handle = std::coroutine_handle<promise_type>;

    sequence(sequence&& other) noexcept
        : m_handle(std::exchange(other.m_handle, {}))
    {
    }
    sequence& operator=(sequence&& other) noexcept;
    sequence(const sequence&) = delete;
    sequence& operator=(const sequence&) = delete;
    ~sequence();

    // Hands the coroutine over to its new owner (the scene's sequence list).
    handle release() { return std::exchange(m_handle, {}); }

private:
    explicit sequence(handle h)
        : m_handle(h)
    {
    }
    handle m_handle;
};

// Frames a wait of `seconds` lasts: whole frames at 60 Hz, at least one, with a small tolerance
// so that 3 s is exactly 180 frames and 0.02 s exactly 2.
std::int64_t frames_for(double seconds);

struct wait_seconds {
    // Spelled out so that wait_seconds(x) also compiles where parenthesised aggregate
    // initialisation is missing (the web build's clang 14).
    explicit wait_seconds(double s) noexcept
        : seconds(s)
    {
    }
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(sequence::handle h) const noexcept;
    void await_resume() const noexcept { }
};

struct next_frame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(sequence::handle h) const noexcept;
    void await_resume() const noexcept { }
};

}
