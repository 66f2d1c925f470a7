/*
 * Checks the game's built-in comedians, routines and audience templates as data, then the
 * functions that work on them: the routine title, the random guest draw and the JSON dump. The
 * three lists are built on first use and shared read-only by the tests. They refer to one another,
 * a comedian to his starting routine by index and a guest to his favourite comedian by name, so
 * the tests cross-check those links as well as the single entries. List order matters too: numbers
 * must equal positions, and the guest draw counts through a group in order. Many expectations are
 * exact totals, so a change to the catalogue data usually needs matching changes here.
 */
#include "state/catalogue_data.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/format.h"

namespace {

using game::charasta;
using game::comsta;
using game::gueststa;

// The catalogues are pure data; build them once for the whole file.
const std::vector<charasta>& roster()
{
    // A function-local static is built on the first call and then stays put, so references and
    // pointers into the list hold until the program ends.
    static const std::vector<charasta> charas = game::build_roster();
    return charas;
}

// Entry 0 is the empty routine, which is why the loops over real routines start at 1.
const std::vector<comsta>& routines()
{
    static const std::vector<comsta> coms = game::build_routines();
    return coms;
}

const std::vector<gueststa>& guests()
{
    static const std::vector<gueststa> list = game::build_guests();
    return list;
}

// Picks one group's templates in list order; a number without templates gives an empty vector. The
// pointers lead into the shared list, so they can be compared by address with what draw_guest
// returns for that same list.
std::vector<const gueststa*> group_of(int gno)
{
    std::vector<const gueststa*> out;
    for (const gueststa& g : guests())
        if (g.gno == gno)
            out.push_back(&g);
    return out;
}

// ---- Roster ----------------------------------------------------------------------------------

TEST(CatalogueRoster, TwentyEntriesNumberedByPosition)
{
    ASSERT_EQ(roster().size(), 20u);
    for (std::size_t n = 0; n < roster().size(); ++n)
        EXPECT_EQ(roster()[n].cno, static_cast<int>(n));
}

// The placeholder sits at index 0 so that real comedians are numbered from 1. Its style 9 lies
// outside the 0 to 6 that real entries use, and its crare of 0 sets it apart from the others,
// which must all be above 0.
TEST(CatalogueRoster, PlaceholderNeverMovesInAndHasNoFigure)
{
    const charasta& zero = roster()[0];
    EXPECT_EQ(zero.cname, "エラー");
    EXPECT_EQ(zero.cstyle, 9);
    EXPECT_EQ(zero.crare, 0);
    EXPECT_EQ(zero.canm, "");
}

TEST(CatalogueRoster, FiveStraightMenAndFourteenFunnyMen)
{
    // Five straight men and fourteen funny men make nineteen, the whole roster without the
    // placeholder. An entry with a style outside 0 to 6 would be counted in neither and leave one
    // of the two results short.
    std::vector<int> straight;
    int funny = 0;
    for (std::size_t n = 1; n < roster().size(); ++n) {
        int style = roster()[n].cstyle;
        if (style == 0)
            straight.push_back(roster()[n].cno);
        else if (style >= 1 && style <= 6)
            ++funny;
    }
    EXPECT_EQ(straight, (std::vector<int> { 4, 8, 13, 14, 19 }));
    EXPECT_EQ(funny, 14);
}

TEST(CatalogueRoster, NamesUniqueFiguresNamedAndNobodyArrivesAtZeroPopularity)
{
    std::set<std::string> names;
    // Starts far above the popularities in the roster so that the first comedian replaces it. The
    // final check wants exactly 1, which rules out zero and also requires somebody to start at the
    // bottom.
    int lowest_pop = 1 << 30;
    for (std::size_t n = 1; n < roster().size(); ++n) {
        const charasta& c = roster()[n];
        // The second member of insert's result is false when the name is already in the set, which
        // is how a duplicate shows up. Guests name their favourites by cname, so a name has to
        // point to one comedian.
        EXPECT_TRUE(names.insert(c.cname).second) << c.cname;
        // Resources are "<number>_<name>"; a figure loaded under the wrong number shows the wrong face.
        EXPECT_EQ(c.canm.rfind(std::to_string(c.cno) + "_", 0), 0u) << c.canm;
        EXPECT_GT(c.crare, 0) << c.cname;
        lowest_pop = std::min(lowest_pop, c.cpop);
    }
    EXPECT_EQ(lowest_pop, 1);
}

// A funny man of manner 1/4 starts with a classic routine, 2/5 with a surreal one, 3/6 with a gag;
// a straight man starts with a classic or surreal retort.
TEST(CatalogueRoster, StartingRoutineSuitsTheComedian)
{
    for (std::size_t n = 1; n < roster().size(); ++n) {
        const charasta& c = roster()[n];
        // These two checks stop the test before a bad index is used. The lower bound is 1 because
        // index 0, though valid for the vector, is the empty routine.
        ASSERT_GE(c.cboke, 1);
        ASSERT_LT(c.cboke, static_cast<int>(routines().size()));
        int type = routines()[static_cast<std::size_t>(c.cboke)].ctype;
        // Types 0 to 2 belong to funny men and 3 to 5 are retorts, of which a straight man may
        // start with 3 or 4 but not 5. For a funny man the style wraps in threes: style 5 gives (5
        // - 1) % 3 = 1, the same type as style 2.
        if (c.cstyle == 0)
            EXPECT_TRUE(type == 3 || type == 4) << c.cname << " starts with type " << type;
        else
            EXPECT_EQ(type, (c.cstyle - 1) % 3) << c.cname;
    }
}

// ---- Routines --------------------------------------------------------------------------------

TEST(CatalogueRoutines, FortyThreeEntriesNumberedByPosition)
{
    // The numbering has to match the position because a comedian's cboke is used directly as an
    // index into this list.
    ASSERT_EQ(routines().size(), 43u);
    for (std::size_t n = 0; n < routines().size(); ++n)
        EXPECT_EQ(routines()[n].cno, static_cast<int>(n));
}

TEST(CatalogueRoutines, EmptyRoutineIsAllZero)
{
    const comsta& zero = routines()[0];
    EXPECT_EQ(zero.cdmg, 0);
    // Type 0 is also the type of real routines such as number 1, so the type alone does not tell
    // the empty routine from the others.
    EXPECT_EQ(zero.ctype, 0);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(zero.cw[i], "");
        EXPECT_EQ(zero.ctime[i], 0.0f);
    }
}

TEST(CatalogueRoutines, TypeCountsStrengthsAndNinetyLines)
{
    int per_type[6] = {};
    int lines = 0;
    for (std::size_t n = 1; n < routines().size(); ++n) {
        const comsta& c = routines()[n];
        // The type indexes per_type, which has six places, so both bounds must hold before the
        // count goes up.
        ASSERT_GE(c.ctype, 0);
        ASSERT_LE(c.ctype, 5);
        ++per_type[c.ctype];
        EXPECT_GE(c.cdmg, 102) << n;
        EXPECT_LE(c.cdmg, 112) << n;
        for (const std::string& w : c.cw)
            lines += w.empty() ? 0 : 1;
    }
    // The six counts add up to 42, all routines but the empty one. Types 0 to 2 make 24 routines
    // of three lines and types 3 to 5 make 18 of one line: 72 + 18 = 90 lines.
    EXPECT_EQ(std::vector<int>(per_type, per_type + 6), (std::vector<int> { 11, 8, 5, 6, 7, 5 }));
    EXPECT_EQ(lines, 90);
}

TEST(CatalogueRoutines, QuotedLinesReadExactly)
{
    // The closing space, the full-width digits and the line break are part of the text, so tidying
    // the strings in the catalogue breaks these comparisons.
    const comsta& one = routines()[1];
    EXPECT_EQ(one.cw[0], "６月って暑いですよね ");
    EXPECT_EQ(one.cw[1], "このまま暑くなったら ");
    EXPECT_EQ(one.cw[2], "１２月なんて\n灼熱の暑さですよね ");
    EXPECT_EQ(routines()[2].cw[0], "なんでやねん！ ");
    EXPECT_EQ(routines()[21].cw[0], "何言ってんだ！ ");
}

// Expected numbers of one routine, with the times of its three lines. A retort has a single line,
// so its t1 and t2 are 0.
struct table_row {
    int cno;
    int ctype;
    int cdmg;
    float t0, t1, t2;
};

// Spot rows across the table: the first and last routine, the longest lines, a retort of each kind.
TEST(CatalogueRoutines, TableRowsCarryTheirNumbers)
{
    const table_row rows[] = {
        { 1, 0, 103, 2.6f, 2.5f, 3.0f },
        { 3, 1, 103, 1.3f, 2.8f, 1.5f },
        { 9, 2, 111, 1.8f, 3.6f, 2.0f },
        { 24, 1, 102, 4.4f, 4.3f, 2.0f },
        { 35, 2, 112, 1.9f, 3.0f, 3.0f },
        { 30, 4, 103, 2.7f, 0.0f, 0.0f },
        { 23, 3, 109, 1.5f, 0.0f, 0.0f },
        { 42, 5, 107, 2.2f, 0.0f, 0.0f },
    };
    for (const table_row& row : rows) {
        const comsta& c = routines()[static_cast<std::size_t>(row.cno)];
        EXPECT_EQ(c.ctype, row.ctype) << row.cno;
        EXPECT_EQ(c.cdmg, row.cdmg) << row.cno;
        EXPECT_FLOAT_EQ(c.ctime[0], row.t0) << row.cno;
        EXPECT_FLOAT_EQ(c.ctime[1], row.t1) << row.cno;
        EXPECT_FLOAT_EQ(c.ctime[2], row.t2) << row.cno;
    }
}

// What a bubble shows must be readable before it closes: at most this many characters per second,
// not counting the breaks and the closing space.
constexpr float reading_budget_per_second = 8.0f;
// The letter-by-letter reveal adds one character every 0.03 s.
constexpr float reveal_seconds_per_character = 0.03f;
// The widest display line the speech bubble is laid out for.
constexpr std::size_t widest_display_line = 12;

// Splits at line breaks and keeps empty pieces, so that a doubled or trailing break is noticed by
// the caller. For example "a\nb" gives two pieces, "a\n" gives "a" and an empty one, and an empty
// text gives one empty piece.
std::vector<std::string> display_lines(std::string_view text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    // The index runs one past the last character so that the final piece is stored without a break
    // after it. The end is tested first, which keeps text[i] from being read out of range.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            out.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

TEST(CatalogueRoutines, EveryLineFollowsTheWritingRules)
{
    for (std::size_t n = 1; n < routines().size(); ++n) {
        const comsta& c = routines()[n];
        const bool retort = c.ctype >= 3;
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string& w = c.cw[i];
            SCOPED_TRACE("routine " + std::to_string(n) + " line " + std::to_string(i) + ": " + w);
            // A retort speaks its first line alone. Its other two must be empty with no time, and
            // they skip the remaining checks, which need a line with text.
            if (retort && i > 0) {
                EXPECT_EQ(w, "");
                EXPECT_EQ(c.ctime[i], 0.0f);
                continue;
            }
            // This has to stop the test on an empty line: back() needs at least one character, and
            // size() - 1 would wrap around to a huge length.
            ASSERT_FALSE(w.empty());
            ASSERT_GT(c.ctime[i], 0.0f);
            // Exactly one ASCII space, at the end; besides it only "\n" may be ASCII, which rules out
            // half-width digits and punctuation.
            EXPECT_EQ(w.back(), ' ');
            EXPECT_EQ(std::count(w.begin(), w.end(), ' '), 1);
            for (char ch : w) {
                // Where char is signed, the bytes of Japanese text in UTF-8 are negative and would
                // pass for ASCII in the comparison below. The cast keeps them at 0x80 and above.
                auto byte = static_cast<unsigned char>(ch);
                if (byte < 0x80) {
                    EXPECT_TRUE(ch == ' ' || ch == '\n') << "ASCII character '" << ch << "'";
                }
            }
            // The closing space is cut off before splitting, so it counts neither towards the
            // width of the last display line nor towards the reading time.
            std::string_view body(w.data(), w.size() - 1);
            std::vector<std::string> parts = display_lines(body);
            EXPECT_LE(parts.size(), 3u);
            std::size_t visible = 0;
            for (const std::string& part : parts) {
                // Counted in UTF-16 units, not bytes: a Japanese character here takes three bytes
                // in UTF-8 but one unit, so size() would overstate the width about three times.
                std::size_t len = engine::utf16_length(part);
                EXPECT_GT(len, 0u) << "empty display line";
                EXPECT_LE(len, widest_display_line) << part;
                visible += len;
            }
            // Take the third line of routine 1, shown for 3 s. It has 6 + 9 = 15 visible
            // characters, within the budget of 8 * 3 = 24.
            EXPECT_LE(static_cast<float>(visible), reading_budget_per_second * c.ctime[i])
                << visible << " characters in " << c.ctime[i] << " s";
            // The reveal also spends time on breaks and the closing space, so the whole string is
            // measured here. That same line has 17 units and needs 17 * 0.03 = 0.51 s, well below
            // its 3 s.
            EXPECT_LT(reveal_seconds_per_character * static_cast<float>(engine::utf16_length(w)), c.ctime[i]);
        }
    }
}

TEST(CatalogueRoutines, TitleJoinsTheFirstLineAndKeepsItsSpace)
{
    // Only the first line is filled because the title is made from it. Two breaks go, and the
    // joined text still ends in its space.
    comsta made;
    made.cw = { "一行目\n二行目\n三行目 ", "", "" };
    EXPECT_EQ(game::routine_title(made), "一行目二行目三行目 ");
    EXPECT_EQ(game::routine_title(routines()[2]), "なんでやねん！ ");
    EXPECT_EQ(game::routine_title(routines()[0]), "");

    // A catalogue routine whose first line breaks: every break goes, nothing else changes.
    bool found = false;
    // The empty routine can stay in this loop: its first line has no break, so it is skipped
    // before back() is called on its title.
    for (const comsta& c : routines()) {
        if (c.cw[0].find('\n') == std::string::npos)
            continue;
        found = true;
        std::string title = game::routine_title(c);
        EXPECT_EQ(title.find('\n'), std::string::npos);
        // A line break is one UTF-16 unit, so the title must be shorter by exactly the number of
        // breaks. A break replaced by a space, or a lost closing space, would change the length.
        EXPECT_EQ(engine::utf16_length(title),
            engine::utf16_length(c.cw[0]) - static_cast<std::size_t>(std::count(c.cw[0].begin(), c.cw[0].end(), '\n')));
        EXPECT_EQ(title.back(), ' ');
    }
    // Without this check the loop would pass without testing anything if no first line in the
    // catalogue had a break.
    EXPECT_TRUE(found);
}

// ---- Audience --------------------------------------------------------------------------------

TEST(CatalogueGuests, TwoHundredTwentySevenInGroupOrder)
{
    ASSERT_EQ(guests().size(), 227u);
    // Sizes of groups 1 to 12, with group g at index g - 1. They add up to 227, so no guest can
    // belong to a group outside that range.
    const std::vector<int> expected = { 8, 5, 8, 10, 13, 15, 18, 20, 25, 30, 35, 40 };
    for (int g = 1; g <= 12; ++g)
        EXPECT_EQ(group_of(g).size(), static_cast<std::size_t>(expected[static_cast<std::size_t>(g - 1)])) << g;
    EXPECT_TRUE(std::is_sorted(guests().begin(), guests().end(),
        [](const gueststa& a, const gueststa& b) { return a.gno < b.gno; }));
}

TEST(CatalogueGuests, CatalogueTotalsAndBounds)
{
    int charm = 0, favourite = 0, max_hp = 0, min_hp = 1 << 30;
    std::set<std::string> names;
    // The set takes in the placeholder's name as well, so a favourite is also compared with that
    // name separately below.
    for (const charasta& c : roster())
        names.insert(c.cname);
    for (const gueststa& g : guests()) {
        charm += g.gsp == 2 ? 1 : 0;
        if (!g.gchara.empty()) {
            ++favourite;
            EXPECT_TRUE(names.count(g.gchara)) << g.gchara;
            EXPECT_NE(g.gchara, "エラー");
        }
        // Templates carry no current state: both fields must start at zero.
        EXPECT_EQ(g.ghp, 0);
        EXPECT_EQ(g.gsta, 0);
        max_hp = std::max(max_hp, g.gmhp);
        min_hp = std::min(min_hp, g.gmhp);
    }
    // These totals follow from the group shapes below: the charm-lovers are 1 + 2 + 3 + 4 + 5 + 6
    // + 8 + 10 = 39 from group 5 on. The highest capacity is theirs, and the lowest is that of the
    // first plain guest in group 1.
    EXPECT_EQ(charm, 39);
    EXPECT_EQ(favourite, 57);
    EXPECT_EQ(max_hp, 1200);
    EXPECT_EQ(min_hp, 250);
}

// The shape of each group, block by block in list order: plain, charm-lovers, the extra 1100 guest
// (groups 10 to 12), favourites.
struct group_shape {
    int gno;
    int gdef;
    int gtype;
    int plain;
    int charm;
    int extra;
    // Shared by all the favourites of the group. Group 2 has none, so its 0 is never compared.
    int favourite_gmhp;
    std::vector<std::string> favourites;
};

TEST(CatalogueGuests, GroupsFollowTheBuildingOrder)
{
    const std::vector<group_shape> shapes = {
        { 1, 0, 1, 7, 0, 0, 350, { "ぽぽろ" } },
        { 2, 0, 1, 5, 0, 0, 0, {} },
        { 3, 0, 3, 6, 0, 0, 800, { "畑の主", "まるたん" } },
        { 4, 0, 3, 9, 0, 0, 900, { "まるたん" } },
        { 5, 0, 2, 8, 1, 0, 1100, { "ドッコイ", "ぽてこ", "ちくわん", "ぬくも" } },
        { 6, 10, 1, 8, 2, 0, 1100, { "ガッテンダ", "石石", "NOX", "ぺっぺー", "ぽぽろ" } },
        { 7, 12, 3, 11, 3, 0, 1100, { "ミッドナイト岩瀬", "畑の主", "むにえる", "まるたん" } },
        { 8, 15, 2, 10, 4, 0, 1100, { "こんぶ", "ガンボ", "ドッコイ", "ぽてこ", "ちくわん", "ぬくも" } },
        { 9, 17, 1, 13, 5, 0, 1100, { "森川", "ねじまき", "ガッテンダ", "石石", "NOX", "ぺっぺー", "ぽぽろ" } },
        { 10, 20, 3, 14, 6, 1, 1100,
            { "かめキック", "森川", "ねじまき", "こんぶ", "ガンボ", "ミッドナイト岩瀬", "畑の主", "むにえる",
                "まるたん" } },
        { 11, 25, 2, 17, 8, 1, 1100,
            { "みかんもち", "森川", "ねじまき", "こんぶ", "ガンボ", "ドッコイ", "ぽてこ", "ちくわん", "ぬくも" } },
        { 12, 30, 1, 20, 10, 1, 1100,
            { "こんぶ", "ガンボ", "森川", "ねじまき", "ガッテンダ", "石石", "NOX", "ぺっぺー", "ぽぽろ" } },
    };
    for (const group_shape& shape : shapes) {
        SCOPED_TRACE("group " + std::to_string(shape.gno));
        std::vector<const gueststa*> group = group_of(shape.gno);
        // The size is settled first because the blocks below index the group without further
        // checks. In group 10 it is 14 + 6 + 1 + 9 = 30.
        ASSERT_EQ(group.size(),
            static_cast<std::size_t>(shape.plain + shape.charm + shape.extra) + shape.favourites.size());
        // One index runs on through all four blocks, so each begins where the one before ended. In
        // group 10 the plain guests are 0 to 13, the charm-lovers 14 to 19, the extra guest 20 and
        // the favourites 21 to 29.
        std::size_t i = 0;
        // Reset for each group, since capacities need not rise from one group to the next.
        int last_plain = 0;
        for (int k = 0; k < shape.plain; ++k, ++i) {
            EXPECT_EQ(group[i]->gsp, 1);
            EXPECT_EQ(group[i]->gchara, "");
            EXPECT_GT(group[i]->gmhp, last_plain);   // capacities rise through the plain block
            last_plain = group[i]->gmhp;
        }
        for (int k = 0; k < shape.charm; ++k, ++i) {
            EXPECT_EQ(group[i]->gsp, 2);
            EXPECT_EQ(group[i]->gchara, "");
            EXPECT_EQ(group[i]->gmhp, 1200);
        }
        // The extra guest has the same gsp and empty gchara as a plain one and is told apart by
        // position alone. He cannot join the plain block: in group 10 his 1100 comes below the
        // 1170 that ends it, which would break the rising order.
        for (int k = 0; k < shape.extra; ++k, ++i) {
            EXPECT_EQ(group[i]->gsp, 1);
            EXPECT_EQ(group[i]->gchara, "");
            EXPECT_EQ(group[i]->gmhp, 1100);
        }
        for (const std::string& name : shape.favourites) {
            EXPECT_EQ(group[i]->gsp, 1);
            EXPECT_EQ(group[i]->gchara, name);
            EXPECT_EQ(group[i]->gmhp, shape.favourite_gmhp);
            ++i;
        }
        // Defence and type belong to the group as a whole, whatever block a guest is in.
        for (const gueststa* g : group) {
            EXPECT_EQ(g->gdef, shape.gdef);
            EXPECT_EQ(g->gtype, shape.gtype);
        }
    }
}

TEST(CatalogueGuests, PlainCapacitiesOfTheIrregularAndSmallGroups)
{
    // Selects by field instead of by position, so in groups 10 to 12 the extra guest is included
    // and comes last.
    auto plain = [](int gno) {
        std::vector<int> out;
        for (const gueststa* g : group_of(gno))
            if (g->gsp == 1 && g->gchara.empty())
                out.push_back(g->gmhp);
        return out;
    };
    // The irregular group: steps of 10 up to 300, then a jump of 20 to 320.
    EXPECT_EQ(plain(1), (std::vector<int> { 250, 260, 270, 280, 290, 300, 320 }));
    EXPECT_EQ(plain(2), (std::vector<int> { 420, 440, 460, 480, 500 }));
    EXPECT_EQ(plain(4), (std::vector<int> { 730, 760, 790, 820, 850, 880, 910, 940, 970 }));
    // Group 10: 780 to 1170 in steps of 30, then the extra 1100 after the charm-lovers.
    std::vector<int> ten = plain(10);
    // From 780 to 1170 in steps of 30 are 14 guests, and the extra one makes 15. The size must
    // hold before index 13 is read.
    ASSERT_EQ(ten.size(), 15u);
    EXPECT_EQ(ten.front(), 780);
    EXPECT_EQ(ten[13], 1170);
    EXPECT_EQ(ten.back(), 1100);
}

TEST(CatalogueGuests, DrawStaysInItsGroupAndReachesEveryTemplate)
{
    // A fixed seed makes the result repeatable. The generator runs on through all the groups, so
    // changing the number of draws also changes what the later groups get.
    engine::random rng(20240601);
    for (int g = 1; g <= 12; ++g) {
        std::vector<const gueststa*> group = group_of(g);
        std::set<const gueststa*> seen;
        // The largest group has 40 templates, which leaves about 50 draws for each if they are
        // evenly spread, so missing one by chance is next to impossible.
        for (int draw = 0; draw < 2000; ++draw) {
            const gueststa* picked = game::draw_guest(guests(), g, rng);
            ASSERT_NE(picked, nullptr);
            ASSERT_EQ(picked->gno, g);
            seen.insert(picked);
        }
        // The sets hold addresses, so two templates with equal fields still count as two and both
        // must have been drawn.
        EXPECT_EQ(seen, std::set<const gueststa*>(group.begin(), group.end())) << "group " << g;
    }
}

// The same seed must seat the same guests: the draw is exactly "k = range(0, count), k-th of the
// group in list order", one number per draw.
TEST(CatalogueGuests, DrawTakesTheKthTemplateOfTheGroup)
{
    // Two generators with the same seed stay in step only while the draw takes one number just as
    // the mirror does. One number more or less would shift the later rounds and show up as a
    // different guest.
    engine::random drawing(7);
    engine::random mirror(7);
    for (int round = 0; round < 200; ++round) {
        // Goes round the groups in turn: round 0 draws from group 1, round 11 from group 12 and
        // round 12 from group 1 again.
        int g = 1 + round % 12;
        std::vector<const gueststa*> group = group_of(g);
        int k = mirror.range(0, static_cast<int>(group.size()));
        EXPECT_EQ(game::draw_guest(guests(), g, drawing), group[static_cast<std::size_t>(k)]);
    }
}

TEST(CatalogueGuests, GroupWithoutTemplatesGivesNoGuestAndDrawsNothing)
{
    // The second generator is left alone until the end. If the failed draws had used up a number,
    // the next values of the two would almost certainly differ.
    engine::random rng(11);
    engine::random untouched(11);
    for (int g : { 0, 13, -1 })
        EXPECT_EQ(game::draw_guest(guests(), g, rng), nullptr) << g;
    // An empty list is treated like a group without templates, even for a group number that
    // normally exists.
    EXPECT_EQ(game::draw_guest({}, 1, rng), nullptr);
    EXPECT_EQ(rng.range(0, 1000000), untouched.range(0, 1000000));
}

// ---- JSON ------------------------------------------------------------------------------------

TEST(CatalogueJson, EveryFieldUnderItsNameAndRoundTrips)
{
    // Dumping to text and parsing it again means the comparisons see what a reader of the text
    // would get, not the object in memory.
    nlohmann::json dumped = nlohmann::json::parse(game::catalogues_json(roster(), routines(), guests()).dump());
    ASSERT_EQ(dumped.size(), 3u);
    ASSERT_EQ(dumped.at("charas").size(), roster().size());
    ASSERT_EQ(dumped.at("coms").size(), routines().size());
    ASSERT_EQ(dumped.at("guests").size(), guests().size());

    for (std::size_t n = 0; n < roster().size(); ++n) {
        const nlohmann::json& j = dumped["charas"][n];
        const charasta& c = roster()[n];
        // The exact field count, together with a check of each name, also catches a field that was
        // added to the dump but not here.
        EXPECT_EQ(j.size(), 9u);
        EXPECT_EQ(j.at("cno"), c.cno);
        EXPECT_EQ(j.at("cname"), c.cname);
        EXPECT_EQ(j.at("cstyle"), c.cstyle);
        EXPECT_EQ(j.at("cboke"), c.cboke);
        EXPECT_EQ(j.at("csp"), c.csp);
        EXPECT_EQ(j.at("cinc"), c.cinc);
        EXPECT_EQ(j.at("cpop"), c.cpop);
        EXPECT_EQ(j.at("crare"), c.crare);
        EXPECT_EQ(j.at("canm"), c.canm);
    }
    for (std::size_t n = 0; n < routines().size(); ++n) {
        const nlohmann::json& j = dumped["coms"][n];
        const comsta& c = routines()[n];
        EXPECT_EQ(j.size(), 5u);
        EXPECT_EQ(j.at("cno"), c.cno);
        EXPECT_EQ(j.at("cdmg"), c.cdmg);
        EXPECT_EQ(j.at("ctype"), c.ctype);
        // The lengths are settled before the elements are read, because both arrays are then
        // indexed from 0 to 2.
        ASSERT_EQ(j.at("cw").size(), 3u);
        ASSERT_EQ(j.at("ctime").size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(j["cw"][i], c.cw[i]);
            // The parsed number is held as a double, so it is brought back to float before it is
            // compared with the catalogue's value.
            EXPECT_FLOAT_EQ(j["ctime"][i].get<float>(), c.ctime[i]);
        }
    }
    for (std::size_t n = 0; n < guests().size(); ++n) {
        const nlohmann::json& j = dumped["guests"][n];
        const gueststa& g = guests()[n];
        EXPECT_EQ(j.size(), 8u);
        EXPECT_EQ(j.at("gno"), g.gno);
        EXPECT_EQ(j.at("gmhp"), g.gmhp);
        EXPECT_EQ(j.at("gdef"), g.gdef);
        EXPECT_EQ(j.at("gtype"), g.gtype);
        EXPECT_EQ(j.at("gchara"), g.gchara);
        EXPECT_EQ(j.at("gsp"), g.gsp);
        EXPECT_EQ(j.at("ghp"), g.ghp);
        EXPECT_EQ(j.at("gsta"), g.gsta);
    }
}

TEST(CatalogueJson, TimesDumpAsWritten)
{
    std::string text = game::catalogues_json(roster(), routines(), guests()).dump();
    // These are the times of routine 1. A float 2.6 widened to double would print as 2.5999999...,
    // so the second search makes sure that no time was written that way.
    EXPECT_NE(text.find("\"ctime\":[2.6,2.5,3.0]"), std::string::npos);
    EXPECT_EQ(text.find("2.5999"), std::string::npos);
}

}
