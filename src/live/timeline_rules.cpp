#include "live/timeline_rules.h"

#include <cmath>

namespace game {

namespace {

constexpr int straight_offset = 5;   // slot of act a's straight man: a + 5
constexpr int big_success = 100;     // percent of the house laugh for the double gain
constexpr int success = 70;
constexpr int mild = 30;

}

int slot(const status_globals& s, int index)
{
    if (index < 0 || index >= static_cast<int>(s.livemember.size()))
        return 0;
    return s.livemember[static_cast<std::size_t>(index)];
}

int routine_slot(const status_globals& s, int k, int index)
{
    if (k < 0 || k >= static_cast<int>(s.liveneta.size()))
        return 0;
    auto& list = s.liveneta[static_cast<std::size_t>(k)];
    if (index < 0 || index >= static_cast<int>(list.size()))
        return 0;
    return list[static_cast<std::size_t>(index)];
}

const charasta& comedian(const std::vector<charasta>& roster, int number)
{
    static const charasta none;
    if (roster.empty())
        return none;
    if (number < 0 || number >= static_cast<int>(roster.size()))
        number = 0;
    return roster[static_cast<std::size_t>(number)];
}

const comsta& routine(const std::vector<comsta>& coms, int number)
{
    static const comsta none;
    if (coms.empty())
        return none;
    if (number < 0 || number >= static_cast<int>(coms.size()))
        number = 0;
    return coms[static_cast<std::size_t>(number)];
}

bool routine_step(int program)
{
    int unit = program % 10;
    int act = program / 10;
    return act >= 1 && act <= acts_max && unit >= 1 && unit <= routines_per_act;
}

bool shout_accepted(int program, float stacount, int shoutint)
{
    return routine_step(program) && stacount > 0 && shoutint < shout_max;
}

std::int64_t step_frames(double seconds)
{
    return std::llround(seconds * 60);
}

std::vector<int> routines_played(const status_globals& s)
{
    std::vector<int> played;
    for (int a = 0; a < acts_max && slot(s, a) != 0; ++a) {
        played.push_back(routines_per_act * a + 1);
        if (routine_slot(s, 1, a) == 0)
            continue;
        played.push_back(routines_per_act * a + 2);
        if (routine_slot(s, 2, a) != 0)
            played.push_back(routines_per_act * a + 3);
    }
    return played;
}

int spoken_retort(const status_globals& s, int k, int act)
{
    int own = routine_slot(s, k, act + straight_offset);
    if (own == 0 && routine_slot(s, k, act) != 0)
        return routine_slot(s, 0, act + straight_offset);
    return own;
}

toguest hit_record(const status_globals& s, const std::vector<charasta>& roster, const std::vector<comsta>& coms,
    int act, int k, int shout)
{
    const auto& funny = comedian(roster, slot(s, act));
    const auto& straight = comedian(roster, slot(s, act + straight_offset));
    const auto& bit = routine(coms, routine_slot(s, k, act));
    const auto& retort = routine(coms, routine_slot(s, k, act + straight_offset));
    return toguest(funny.cstyle, bit.ctype, retort.ctype, funny.csp, straight.csp, funny.cname, straight.cname, shout,
        bit.cdmg, retort.cdmg);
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

std::optional<std::string> closing_applause(int lppar)
{
    if (lppar >= success)
        return "se_uke";
    if (lppar >= mild)
        return "se_yayauke";
    return std::nullopt;
}

show_result result_for(int lppar)
{
    if (lppar >= big_success)
        return { 2, "大盛況でしたね！！\nこれでアパートの人気も\n大分上がったはずですよ！\n\n来月もこの調子でいきましょう！！ " };
    if (lppar >= success)
        return { 1, "盛り上がってましたね！\nこれでアパートの人気も上がったはず！\n\n来月はさらにウケるよう頑張りましょう！！ " };
    if (lppar >= mild)
        return { 0,
            "パッとしない盛り上がりでしたね……\nアパートの人気に影響したかどうか……\n\n来月こそは\n客席を爆笑の渦に包みましょう！！ " };
    return { 0, "……\n\nもしかしたらアパートの人気\n下がってるかもしれませんね……\n\n来月は反省点を改善して挑みましょう！！ " };
}

}
