/*
 * Answers the show's questions about timing, line-up and result without changing anything: the
 * line-up functions read through a const view, the closing ones take only the laugh percentage.
 * Retort selection feeds the time plan, so an act's planned length follows what is actually
 * spoken. The closing functions share one set of thresholds, which keeps applause, table row and
 * verdict in step.
 */
#include "live/timeline_rules.h"

#include <cmath>

namespace game {

namespace {

constexpr int big_success = 100;   // percent of the house laugh for the double gain
constexpr int success = 70;
constexpr int mild = 30;
// Two lines of the routine's time plan beyond its spoken lines: the closing pause after the
// retort and the two nods.
constexpr float routine_pause = 2.5f;
constexpr float nods = 2.0f;

// The guide's verdicts, from a packed house's roar to silence.
constexpr std::string_view packed_house =
    "大盛況でしたね！！\nこれでアパートの人気も\n大分上がったはずですよ！\n\n来月もこの調子でいきましょう！！ ";
constexpr std::string_view lively_house =
    "盛り上がってましたね！\nこれでアパートの人気も上がったはず！\n\n来月はさらにウケるよう頑張りましょう！！ ";
constexpr std::string_view flat_house =
    "パッとしない盛り上がりでしたね……\nアパートの人気に影響したかどうか……\n\n"
    "来月こそは\n客席を爆笑の渦に包みましょう！！ ";
constexpr std::string_view silent_house =
    "……\n\nもしかしたらアパートの人気\n下がってるかもしれませんね……\n\n来月は反省点を改善して挑みましょう！！ ";

}

std::int64_t step_frames(double seconds)
{
    // Rounds to the nearest frame, because a product that lands just below a whole number would
    // lose a frame by truncation. 2.5 seconds give 150 frames.
    return std::llround(seconds * 60);
}

int acts_in(const lineup_view& d)
{
    // Gaps are skipped here, whereas routines_played stops at the first one: with only acts 0 and
    // 2 filled this returns 2, but only act 0's routines are listed.
    int acts = 0;
    for (int a = 0; a < acts_max; ++a)
        if (d.member(a) != 0)
            ++acts;
    return acts;
}

std::vector<int> routines_played(const lineup_view& d)
{
    std::vector<int> played;
    for (int a = 0; a < acts_max && d.member(a) != 0; ++a) {
        played.push_back(routines_per_act * a + 1);
        // Without routine 2 the act ends after its first, even if routine 3 is set, and the loop
        // goes on to the next act. The second act with routines 1 and 2 alone adds 4 and 5.
        if (d.routine(1, a) == 0)
            continue;
        played.push_back(routines_per_act * a + 2);
        if (d.routine(2, a) != 0)
            played.push_back(routines_per_act * a + 3);
    }
    return played;
}

int spoken_retort(const lineup_view& d, int k, int act)
{
    int own = d.routine(k, act + straight_offset);
    // The test is on the spoken line, not the number, so a number whose record has no line also
    // falls back. The fallback may itself be 0, which callers must treat as no retort.
    if (d.com(own).cw[0].empty() && d.routine(k, act) != 0)
        return d.routine(0, act + straight_offset);
    return own;
}

float planned_time(const lineup_view& d, int act)
{
    float t = 0;
    for (int k = 0; k < routines_per_act; ++k) {
        int f = d.routine(k, act);
        if (f == 0)
            continue;
        const auto& lines = d.com(f).ctime;
        t += lines[0] + lines[1] + lines[2] + routine_pause;
        // Lines of 3, 4 and 5 seconds with a 2 second retort plan 12 + 2.5 + 2 + 2 = 18.5 seconds;
        // without a retort the nods drop out too, leaving 14.5.
        if (int r = spoken_retort(d, k, act); r != 0)
            t += d.com(r).ctime[0] + nods;
    }
    return t;
}

toguest hit_record(const lineup_view& d, int act, int position, int shout)
{
    const auto& funny = d.funny_man(act);
    const auto& straight = d.straight_man(act);
    const auto& boke = d.com(d.routine(position, act));
    const auto& retort = d.com(d.routine(position, act + straight_offset));
    return toguest(funny.cstyle, boke.ctype, retort.ctype, funny.csp, straight.csp, funny.cname, straight.cname, shout,
        boke.cdmg, retort.cdmg);
}

std::string act_caption(int num, int netacount, std::string_view funny, std::string_view straight)
{
    std::string caption = std::to_string(num) + " / " + std::to_string(netacount) + " 組目 ";
    caption += funny;
    if (!straight.empty()) {
        caption += " ＆ ";
        caption += straight;
    }
    return caption;
}

std::optional<effect> closing_applause(int lppar)
{
    if (lppar >= success)
        return effect::se_uke;
    if (lppar >= mild)
        return effect::se_yayauke;
    return std::nullopt;
}

int result_row(int lppar)
{
    return lppar >= big_success ? 3 : lppar >= success ? 2 : lppar >= mild ? 1 : 0;
}

// Tested from the top down, so the first threshold reached wins: 70 to 99 gains once the audience
// size. The two lowest bands both gain nothing and differ only in message. The messages are views
// of string literals, so they stay valid after the return.
show_result result_for(int lppar)
{
    if (lppar >= big_success)
        return { 2, packed_house };
    if (lppar >= success)
        return { 1, lively_house };
    if (lppar >= mild)
        return { 0, flat_house };
    return { 0, silent_house };
}

}
