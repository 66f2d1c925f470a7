/*
 * Turns hand-written tables into the flat lists of comedians, routines and audience templates,
 * then draws from, titles and dumps such lists. build_roster returns its literal table,
 * build_routines copies the included script behind an empty entry, and build_guests expands short
 * group descriptions into single templates. The order of the lists carries meaning: in the first
 * two the position stands for the number, and in the third draw_guest counts through the templates
 * of a group.
 */
#include "state/catalogue_data.h"

#include <cmath>
#include <cstddef>
#include <string_view>

namespace game {

namespace {

// ---- Routines -------------------------------------------------------------------------------

// One line of the script as the writer sees it: the text next to the seconds it has on screen.
struct script_line {
    const char* text;
    float time;
};

// build_routines turns each text pointer into a std::string, so an unused line still needs "" in
// the script: a left-out line would be a null pointer, which std::string must not be given.
struct script_routine {
    int cno;
    int cdmg;
    int ctype;
    script_line lines[3];
};

// Routines 1 to 42 in number order. Kept in its own file so that the texts read as one script.
constexpr script_routine routine_script[] = {
#include "routine_script.inc"
};

// ---- Audience groups ------------------------------------------------------------------------

// Plain capacities run from `from` to `to` inclusive in steps of `step`.
struct capacity_run {
    int from;
    int to;
    // Must be above zero, or the loop in build_guests would not end. `to` itself is produced only
    // when it lies a whole number of steps from `from`.
    int step;
};

// One audience group in short form. Group 1 expands to 250, 260 and so on up to 300, then 320,
// then one favourite at 350: eight templates.
struct guest_group {
    int gno;
    int gdef;
    int gtype;
    std::vector<capacity_run> plain;
    int charm_lovers;
    // Capacity shared by the favourites of the group; 0 in group 2, which has none to use it.
    int favourite_gmhp;
    // Spelled exactly as cname in build_roster, since the name is the key that ties a guest to a
    // comedian.
    std::vector<const char*> favourites;
};

// From group 10 on a group carries one more favourite-less guest between its charm-lovers and its
// favourites.
constexpr int first_group_with_extra = 10;
constexpr int extra_gmhp = 1100;
constexpr int charm_lover_gmhp = 1200;

// Built on the first call and shared afterwards. The number of templates in a group also sets the
// odds of a draw, so one more entry makes the others in that group rarer.
const std::vector<guest_group>& guest_groups()
{
    static const std::vector<guest_group> groups = {
        { 1, 0, 1, { { 250, 300, 10 }, { 320, 320, 10 } }, 0, 350, { "ぽぽろ" } },
        { 2, 0, 1, { { 420, 500, 20 } }, 0, 0, {} },
        { 3, 0, 3, { { 560, 760, 40 } }, 0, 800, { "畑の主", "まるたん" } },
        { 4, 0, 3, { { 730, 970, 30 } }, 0, 900, { "まるたん" } },
        { 5, 0, 2, { { 860, 1070, 30 } }, 1, 1100, { "ドッコイ", "ぽてこ", "ちくわん", "ぬくも" } },
        { 6, 10, 1, { { 940, 1080, 20 } }, 2, 1100, { "ガッテンダ", "石石", "NOX", "ぺっぺー", "ぽぽろ" } },
        { 7, 12, 3, { { 880, 1080, 20 } }, 3, 1100, { "ミッドナイト岩瀬", "畑の主", "むにえる", "まるたん" } },
        { 8, 15, 2, { { 1010, 1100, 10 } }, 4, 1100,
            { "こんぶ", "ガンボ", "ドッコイ", "ぽてこ", "ちくわん", "ぬくも" } },
        { 9, 17, 1, { { 810, 1170, 30 } }, 5, 1100,
            { "森川", "ねじまき", "ガッテンダ", "石石", "NOX", "ぺっぺー", "ぽぽろ" } },
        { 10, 20, 3, { { 780, 1170, 30 } }, 6, 1100,
            { "かめキック", "森川", "ねじまき", "こんぶ", "ガンボ", "ミッドナイト岩瀬", "畑の主", "むにえる",
                "まるたん" } },
        { 11, 25, 2, { { 860, 1180, 20 } }, 8, 1100,
            { "みかんもち", "森川", "ねじまき", "こんぶ", "ガンボ", "ドッコイ", "ぽてこ", "ちくわん", "ぬくも" } },
        { 12, 30, 1, { { 800, 1180, 20 } }, 10, 1100,
            { "こんぶ", "ガンボ", "森川", "ねじまき", "ガッテンダ", "石石", "NOX", "ぺっぺー", "ぽぽろ" } },
    };
    return groups;
}

// Times are written in tenths of a second; a float such as 2.6f would dump as 2.5999999. Rounding
// to the millisecond gives back the number as written.
double json_seconds(float seconds)
{
    // For 2.6f the product is about 2599.9999, which rounds to 2600 and divides to 2.6.
    return std::round(static_cast<double>(seconds) * 1000.0) / 1000.0;
}

}

// ---- Building -------------------------------------------------------------------------------

std::vector<charasta> build_roster()
{
    // cno, cname, cstyle, cboke, csp, cinc, cpop, crare, canm
    return {
        { 0, "エラー", 9, 0, 0, 0, 0, 0, "" },
        { 1, "ぽぽろ", 1, 13, 0, 15000, 1, 20, "1_poporo" },
        { 2, "まるたん", 3, 35, 0, 15000, 1, 20, "2_marutan" },
        { 3, "ぬくも", 2, 24, 0, 15000, 1, 20, "3_nukumo" },
        { 4, "ガンボ", 0, 21, 5, 15000, 2, 20, "4_ganbo" },
        { 5, "ちくわん", 5, 24, 0, 15000, 2, 20, "5_chikuwan" },
        { 6, "ぺっぺー", 1, 11, 0, 15000, 2, 20, "6_peppe" },
        { 7, "むにえる", 6, 36, 0, 15000, 2, 20, "7_munieru" },
        { 8, "こんぶ", 0, 31, 5, 20000, 3, 20, "8_konbu" },
        { 9, "ぽてこ", 2, 29, 8, 20000, 3, 20, "9_poteko" },
        { 10, "NOX", 4, 12, 12, 20000, 4, 10, "10_nox" },
        { 11, "畑の主", 6, 37, 15, 30000, 4, 10, "11_hatakenonushi" },
        { 12, "ドッコイ", 2, 27, 10, 25000, 5, 10, "12_dokkoi" },
        { 13, "ねじまき", 0, 6, 10, 25000, 5, 10, "13_nejimaki" },
        { 14, "森川", 0, 22, 15, 30000, 6, 10, "14_morikawa" },
        { 15, "石石", 1, 19, 15, 30000, 6, 10, "15_ishiishi" },
        { 16, "ガッテンダ", 4, 13, 20, 30000, 7, 10, "16_gattenda" },
        { 17, "ミッドナイト岩瀬", 6, 38, 30, 100000, 8, 5, "17_iwase" },
        { 18, "かめキック", 3, 9, 35, 120000, 9, 3, "18_kame" },
        { 19, "みかんもち", 0, 30, 35, 120000, 9, 3, "19_mikan" },
    };
}

// The position equals the routine number only while the script runs from 1 without gaps: cno is
// copied as written, so a gap or a swap would part the two.
std::vector<comsta> build_routines()
{
    std::vector<comsta> coms;
    // One place more than the script has, for routine 0.
    coms.reserve(std::size(routine_script) + 1);
    coms.push_back(comsta {});   // routine 0: the empty routine, all zero and ""
    for (const script_routine& entry : routine_script) {
        comsta routine;
        routine.cno = entry.cno;
        routine.cdmg = entry.cdmg;
        routine.ctype = entry.ctype;
        for (std::size_t i = 0; i < 3; ++i) {
            routine.cw[i] = entry.lines[i].text;
            routine.ctime[i] = entry.lines[i].time;
        }
        coms.push_back(std::move(routine));
    }
    return coms;
}

// Group 10, for example, gives 14 plain guests (780 to 1170 by 30), 6 charm-lovers, 1 extra and 9
// favourites: 30 templates.
std::vector<gueststa> build_guests()
{
    std::vector<gueststa> guests;
    for (const guest_group& group : guest_groups()) {
        // Takes gno, gdef and gtype from the current group, so a call passes only what varies
        // inside it. The two closing zeros are ghp and gsta.
        auto add = [&](int gmhp, std::string gchara, int gsp) {
            guests.push_back(gueststa { group.gno, gmhp, group.gdef, group.gtype, std::move(gchara), gsp, 0, 0 });
        };
        // The order inside a group matters: a draw takes the k-th template of its group.
        for (const capacity_run& run : group.plain)
            for (int gmhp = run.from; gmhp <= run.to; gmhp += run.step)
                add(gmhp, "", 1);
        for (int i = 0; i < group.charm_lovers; ++i)
            add(charm_lover_gmhp, "", 2);
        if (group.gno >= first_group_with_extra)
            add(extra_gmhp, "", 1);
        for (const char* name : group.favourites)
            add(group.favourite_gmhp, name, 1);
    }
    return guests;
}

// ---- Drawing --------------------------------------------------------------------------------

const gueststa* draw_guest(const std::vector<gueststa>& guests, int group, engine::random& rng)
{
    if (group == 0)
        return nullptr;
    // Two passes over the list: this one counts, the later one finds. For group 1 the count is 8,
    // so k falls in 0 to 7.
    int count = 0;
    for (const gueststa& guest : guests)
        if (guest.gno == group)
            ++count;
    // Leaving before the draw keeps the random sequence where it was, so later draws do not shift.
    if (count == 0)
        return nullptr;
    int k = rng.range(0, count);
    // k drops only on guests of the wanted group, because && skips the decrement for the rest.
    // With k = 2, two templates of the group pass by and the third is returned.
    for (const gueststa& guest : guests)
        if (guest.gno == group && k-- == 0)
            return &guest;
    return nullptr;   // not reached: k < count
}

// ---- Titles ---------------------------------------------------------------------------------

std::string routine_title(const comsta& routine)
{
    std::string title;
    title.reserve(routine.cw[0].size());
    // Going byte by byte is enough for UTF-8 text, where the byte of '\n' does not occur inside a
    // longer character.
    for (char c : routine.cw[0])
        if (c != '\n')
            title.push_back(c);
    return title;
}

// ---- JSON -----------------------------------------------------------------------------------

nlohmann::json catalogues_json(const std::vector<charasta>& charas, const std::vector<comsta>& coms,
    const std::vector<gueststa>& guests)
{
    // Starting from explicit arrays makes an empty catalogue come out as [] rather than null.
    nlohmann::json out = { { "charas", nlohmann::json::array() }, { "coms", nlohmann::json::array() },
        { "guests", nlohmann::json::array() } };
    for (const charasta& c : charas)
        out["charas"].push_back({ { "cno", c.cno }, { "cname", c.cname }, { "cstyle", c.cstyle }, { "cboke", c.cboke },
            { "csp", c.csp }, { "cinc", c.cinc }, { "cpop", c.cpop }, { "crare", c.crare }, { "canm", c.canm } });
    for (const comsta& c : coms) {
        // The times are converted one by one to pass through json_seconds; the texts in cw convert
        // as they stand.
        nlohmann::json times = nlohmann::json::array();
        for (float t : c.ctime)
            times.push_back(json_seconds(t));
        out["coms"].push_back({ { "cno", c.cno }, { "cdmg", c.cdmg }, { "ctype", c.ctype }, { "cw", c.cw },
            { "ctime", std::move(times) } });
    }
    for (const gueststa& g : guests)
        out["guests"].push_back({ { "gno", g.gno }, { "gmhp", g.gmhp }, { "gdef", g.gdef }, { "gtype", g.gtype },
            { "gchara", g.gchara }, { "gsp", g.gsp }, { "ghp", g.ghp }, { "gsta", g.gsta } });
    return out;
}

}
