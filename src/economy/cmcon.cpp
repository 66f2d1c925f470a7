/*
 * Handles a purchase in two steps. A purchase button goes through choose, which stores the number
 * in bno and opens the confirmation; agyes later reads bno, works out the price from the grade at
 * that moment, then charges and applies it together. update derives the labels, the greyed look
 * and the main buttons' state from the status and the confirmation, so the handlers leave those
 * alone.
 */
#include "economy/cmcon.h"

#include "engine/button.h"
#include "engine/format.h"
#include "engine/image.h"
#include "state/status_rules.h"

#include <array>

namespace game {

namespace {

constexpr int top_grade = 4;
constexpr int built_rent = 60000;

struct advertising {
    int price;
    int pop;
    const char* success;
};

// Purchases 1 to 3.
constexpr std::array<advertising, 3> adverts { {
    { 10000, 1, "これでアパートの人気が\nちょっと上がるはずですよ！" },
    { 100000, 15, "これでアパートの人気が\nそこそこ上がるはずですよ！" },
    { 1000000, 200, "これでアパートの人気が\nかなり上がるはずですよ！" },
} };

// Indexed by bno - 1, so the order has to match b1b to b5b.
constexpr std::array<const char*, 5> explanations {
    "他の劇場でチラシを配布してもらいます。\nデザインや印刷などで費用がかかります。",
    "街頭などに看板を出します。\nデザインや掲示費用などがかかります。",
    "インターネットに広告を出します。\nバナーデザイン、動画制作\n掲載費用などがかかります。",
    "部屋を増築します。\n今までより多くの住人が居住できます。",
    "劇場を増築します。\n今までより多くのお客さんが\n来場できるようになります。",
};

// The rooms each extension opens, by the grade it starts from (indices in status.rooms).
struct room_range {
    std::size_t first, last;
};
// Both ends are inclusive: grade 2 uses entry 1 and opens rooms[5] to rooms[7].
constexpr std::array<room_range, 3> new_rooms { { { 3, 4 }, { 5, 7 }, { 8, 9 } } };

constexpr const char* no_higher_grade = "これ以上グレードを上げられませんよ！";
constexpr const char* short_of_money = "お金が足りません！";
constexpr const char* more_rooms = "新たに住める部屋が増えましたよ！";
constexpr const char* larger_theatre = "お客さんが座るスペースが増えましたよ！";

void post(globals& g, const char* message, float close)
{
    g.msgcon.msg = message;
    g.msgcon.msgclose = close;
}

}

std::optional<int> cmcon::advert_price(int n)
{
    if (n < 1 || n > static_cast<int>(adverts.size()))
        return std::nullopt;
    return adverts[static_cast<std::size_t>(n - 1)].price;
}

std::string cmcon::advert_label(int n)
{
    auto price = advert_price(n);
    return price ? engine::thousands(*price) + " 円" : "";
}

// The grade is the one being left, so the top grade 4 has no price and falls to the default
// together with grades outside 1 to 4.
std::optional<int> cmcon::extension_price(int grade)
{
    switch (grade) {
    case 1:
        return 1000000;
    case 2:
        return 5000000;
    case 3:
        return 10000000;
    default:
        return std::nullopt;
    }
}

std::string cmcon::grade_label(int grade)
{
    // Grade 2 gives "5,000,000 円", grade 4 the top-grade text, and 0 or 5 an empty string, which
    // update takes as a sign to leave the label alone.
    if (auto price = extension_price(grade))
        return engine::thousands(*price) + " 円";
    return grade == top_grade ? "最高グレードです！" : "";
}

std::vector<std::string_view> cmcon::guide_messages()
{
    // The views point at string literals, so they stay valid after the call. A message added to
    // the panel has to be added here too.
    std::vector<std::string_view> out(explanations.begin(), explanations.end());
    for (auto& ad : adverts)
        out.push_back(ad.success);
    out.insert(out.end(), { no_higher_grade, short_of_money, more_rooms, larger_theatre });
    return out;
}

void cmcon::check_partners() const
{
    need(agp, "agp (the confirmation)");
    need(b4t, "b4t (the rooms' price label)");
    need(b5t, "b5t (the theatre's price label)");
    for (auto* b : { &b4, &b5 })
        engine::need(*this, *b && (*b)->get<engine::button>(), "the extension buttons (b4, b5)");
    for (auto* b : { &apartb, &manzaib, &configb })
        engine::need(*this, *b && (*b)->get<engine::image>() && (*b)->get<engine::button>(),
            "the hub's three main buttons (apartb, manzaib, configb)");
}

void cmcon::update()
{
    auto& s = g().status;
    // A grade the game never gives leaves the label as it was.
    if (auto label = grade_label(s.apartlv); !label.empty())
        b4t->set(label);
    if (auto label = grade_label(s.livelv); !label.empty())
        b5t->set(label);
    // At the top grade the button still explains and asks; yes then says there is no higher one.
    b4->get<engine::button>()->looks_unavailable = s.apartlv >= top_grade;
    b5->get<engine::button>()->looks_unavailable = s.livelv >= top_grade;
    main_buttons_respond(!agp->shown());
}

// The panel can be left with its confirmation still open (the publicity button switches back
// to the room list); the main buttons must not stay switched off behind it.
void cmcon::on_disable()
{
    main_buttons_respond(true);
}

void cmcon::main_buttons_respond(bool respond)
{
    for (auto* b : { &apartb, &manzaib, &configb }) {
        (*b)->get<engine::image>()->tap_response = respond;
        // Drawn greyed while they do not respond.
        (*b)->get<engine::button>()->interactable = respond;
    }
}

// n must be 1 to 5, as it indexes explanations. Nothing is paid here.
void cmcon::choose(int n)
{
    g().soundman.request(effect::se_click);
    bno = n;
    agp->set_shown(true);
    post(g(), explanations[static_cast<std::size_t>(n - 1)], 3);
}

void cmcon::b1b()
{
    choose(1);
}
void cmcon::b2b()
{
    choose(2);
}
void cmcon::b3b()
{
    choose(3);
}
void cmcon::b4b()
{
    choose(4);
}
void cmcon::b5b()
{
    choose(5);
}

// The checks run from top grade to missing price to short money, and only after them is the
// purchase applied. Each path closes the confirmation.
void cmcon::agyes()
{
    auto& s = g().status;
    auto hide = [this] { agp->set_shown(false); };
    bool rooms = bno == 4;
    bool theatre = bno == 5;
    // Has to precede the price lookup: at grade 4 that finds no price, and the confirmation would
    // close without a word.
    if ((rooms && s.apartlv == top_grade) || (theatre && s.livelv == top_grade)) {
        g().soundman.request(effect::se_click);
        post(g(), no_higher_grade, 2);
        hide();
        return;
    }
    std::optional<int> price;
    if (bno >= 1 && bno <= 3)
        price = advert_price(bno);
    else if (rooms)
        price = extension_price(s.apartlv);
    else if (theatre)
        price = extension_price(s.livelv);
    if (!price) {
        hide();   // nothing chosen yet, or a grade the game never gives
        return;
    }
    // Exactly enough is accepted: 10,000 yen buys the first advertisement and leaves 0.
    if (s.yen < *price) {
        g().soundman.request(effect::se_click);
        post(g(), short_of_money, 1);
        hide();
        return;
    }
    g().soundman.request(effect::se_money);
    s.yen -= *price;
    if (bno <= 3) {
        auto& ad = adverts[static_cast<std::size_t>(bno - 1)];
        s.pop = add_capped(s.pop, ad.pop, max_popularity);
        post(g(), ad.success, 2);
    } else if (rooms) {
        // A price was found, so the grade is 1 to 3 and the index 0 to 2. The range must be read
        // before the grade goes up.
        auto range = new_rooms[static_cast<std::size_t>(s.apartlv - 1)];
        // A rent other than 0 is what marks a room as built for admit_arrivals, so this opens the
        // rooms to tenants.
        for (auto i = range.first; i <= range.last && i < s.rooms.size(); ++i)
            s.rooms[i].rrent = built_rent;
        ++s.apartlv;
        post(g(), more_rooms, 2);
    } else {
        ++s.livelv;
        post(g(), larger_theatre, 2);
    }
    hide();
}

// bno keeps its value until the next purchase button overwrites it.
void cmcon::agno()
{
    g().soundman.request(effect::se_click);
    agp->set_shown(false);
}

}
