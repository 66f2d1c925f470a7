#pragma once
// How many of the game's fixed 60 Hz frames the desktop runs at each pass of its loop, from real
// time: those that came due since the last pass, at most max_frames_per_pass after a stall (the
// rest are let go, so a stall never turns into a fast-forward). While the window is away
// (minimised or hidden) none come due, and the time away is not owed when it comes back: the
// game goes on from where it was, as the phone and browser builds do in the background.

namespace frontend {

class frame_pacer {
public:
    static constexpr int max_frames_per_pass = 4;

    // `now` in seconds on a steady clock; the first pass runs a frame at once.
    explicit frame_pacer(double now);

    enum class window { shown, away };
    // The frames to run at `now`.
    int due(double now, window state);

private:
    double m_last;
    double m_pending;
};

}
