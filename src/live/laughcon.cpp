#include "live/laughcon.h"

#include "engine/image.h"
#include "live/show_rules.h"

namespace game {

namespace {

constexpr int display_steps = 80;   // the display rises by an eightieth of the capacity a frame
constexpr int display_fall = 2;     // and falls by 2 points
constexpr int percent_per_segment = 5;
constexpr int last_blue = 5;
constexpr int last_yellow = 13;
constexpr double gather_time = 0.02;   // every guest reacts in one frame: by then all are counted
constexpr double window_time = 0.75;

}

void laughcon::check_partners() const
{
    // The segments are the meter's children 1 to 20; child 0 is left alone.
    bool all = object().child_count() > static_cast<std::size_t>(segments);
    for (int i = 1; all && i <= segments; ++i)
        all = object().child(static_cast<std::size_t>(i)).get<engine::image>() != nullptr;
    engine::need(*this, all, "its 20 segment pictures as children 1 to 20");
}

void laughcon::on_enable()
{
    auto& l = g().laughcon;
    l.lpmax = 0;
    l.lpnow = 0;
    l.lp = 0;
}

void laughcon::on_disable()
{
    // The panel hidden at the show's end cuts an open window short: closed here, or it would
    // stay open and keep the next show's laughs silent.
    close_window();
}

void laughcon::update()
{
    auto& l = g().laughcon;
    if (l.laughsse > 0 && !lswith) {
        lswith = true;
        start_sequence("delaylaugh", delaylaugh());
    }
    if (l.lpnow > l.lpmax)
        l.lpnow = l.lpmax;
    if (l.lpnow < 0)
        l.lpnow = 0;
    if (l.lp < l.lpnow)
        l.lp += l.lpmax / display_steps;
    else if (l.lp > l.lpnow)
        l.lp -= display_fall;
    // Before the clamp: the frame in which the display passes the capacity reads a little over 100.
    l.lppar = laugh_percent(l.lp, l.lpmax);
    if (l.lp >= l.lpmax)
        l.lp = l.lpmax;
    clrchange(l.lppar);
}

void laughcon::clrchange(int p)
{
    auto& meter = object();
    for (int i = 1; i <= segments; ++i) {
        auto* img = meter.child(static_cast<std::size_t>(i)).get<engine::image>();
        if (p < percent_per_segment * i)
            img->colour = gray;
        else if (i <= last_blue)
            img->colour = blue;
        else if (i <= last_yellow)
            img->colour = yellow;
        else
            img->colour = red;
    }
}

engine::sequence laughcon::delaylaugh()
{
    co_await engine::wait_seconds { gather_time };
    auto& l = g().laughcon;
    int t = laugh_sound_threshold(g().status.guestint);
    if (l.laughse >= t)
        g().soundman.request(effect::se_laugh);
    else if (l.laughsse >= t)
        g().soundman.request(effect::se_laughsmall);
    co_await engine::wait_seconds { window_time };
    close_window();
}

void laughcon::close_window()
{
    auto& l = g().laughcon;
    l.laughse = 0;
    l.laughsse = 0;
    lswith = false;
}

}
