#include "app/autoplay.h"

#include "app/driver.h"
#include "economy/cmcon.h"
#include "engine/button.h"
#include "engine/button_finder.h"
#include "engine/save_store.h"
#include "engine/vertical_list.h"
#include "live/show_timeline.h"
#include "live/timeline_rules.h"
#include "state/status_rules.h"

#include <algorithm>
#include <array>
#include <climits>
#include <set>
#include <sstream>

namespace app {

namespace {

constexpr int fps = engine::scene::frames_per_second;
// Money the careful bot never spends on publicity or extensions: a few lives' costs and fees.
constexpr int reserve = 300000;
// The publicity panel's purchases by number: flyers, street billboards, internet ads.
constexpr std::array<const char*, 3> advert_operations { "b1b", "b2b", "b3b" };
// Longest waits before the bot gives up: a show lasts about 317 s.
constexpr int show_limit = 600 * fps;
constexpr int month_limit = 400 * fps;

struct bot {
    game::session& s;
    std::string error;

    game::globals& g() { return s.g(); }
    engine::game_object& root() { return s.scene().root(); }
    bool shown(const char* path)
    {
        auto* o = root().find_path(path);
        return o && o->shown();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            s.run_frame();
    }
    void wait(double seconds) { frames(static_cast<int>(seconds * fps + 0.5)); }

    // Brings a button of a scrolling list into view as a player would, with the mouse wheel over
    // the list, and taps it. False when it cannot be reached.
    bool tap_in_view(engine::game_object& target)
    {
        engine::object_ref ref(&target);
        for (int tries = 0; tries < 60 && ref; ++tries) {
            if (engine::button_reached_at(s.scene(), *ref.get()) == ref.get()) {
                tap(s, *ref.get());
                return true;
            }
            engine::game_object* list = ref->parent();
            while (list && !list->get<engine::vertical_list>())
                list = list->parent();
            if (!list)
                return false;
            auto box = s.scene().world_rect(*list);
            // Canvas y grows upwards: an entry below the box's centre lies further down the list.
            s.scene().wheel(box.centre, s.scene().world_rect(*ref.get()).centre.y < box.centre.y ? 1.0f : -1.0f);
            s.run_frame();
        }
        return false;
    }

    // Taps the n-th shown button bound to the operation, waiting up to two seconds for it to come.
    bool press(std::string_view operation, std::size_t nth = 1)
    {
        for (int i = 0; i <= 2 * fps; ++i) {
            if (auto* b = engine::find_button(root(), operation, nth))
                return tap_in_view(*b);
            s.run_frame();
        }
        if (error.empty())
            error = "no shown button bound to " + std::string(operation);
        return false;
    }
    std::size_t count(engine::game_object& under, std::string_view operation)
    {
        std::size_t n = 0;
        for (auto* b : engine::shown_buttons(under))
            if (b->get<engine::button>()->operation == operation)
                ++n;
        return n;
    }

    int residents()
    {
        int n = 0;
        for (auto& r : g().status.rooms)
            for (int c : r.rc)
                n += c != 0;
        return n;
    }
    std::set<int> tenants()
    {
        std::set<int> t;
        for (auto& r : g().status.rooms)
            for (int c : r.rc)
                if (c)
                    t.insert(c);
        return t;
    }
    int routines_known()
    {
        int n = 0;
        for (auto& list : g().status.charasave)
            n += static_cast<int>(list.size());
        return n;
    }

    // From the title to the hub of a game past its first turnover.
    bool start()
    {
        wait(1);
        if (!press("startb"))
            return false;
        for (int i = 0; i < month_limit && !(g().status.flag == 1 && shown("hub")); ++i)
            s.run_frame();
        if (g().status.flag != 1) {
            error = "the opening did not end";
            return false;
        }
        wait(1);
        return true;
    }

    // The publicity panel's purchase n, confirmed. The apartment panel must be open on it.
    bool buy(const char* operation) { return press(operation) && press("agyes"); }

    // careful: extensions first, the cheaper one first, then the best advertising the surplus allows.
    int invest()
    {
        int before = g().status.yen;
        auto next_extension = [&] {
            auto& st = g().status;
            int rooms = game::cmcon::extension_price(st.apartlv).value_or(0);
            int theatre = game::cmcon::extension_price(st.livelv).value_or(0);
            if (theatre && (theatre <= rooms || !rooms))
                return std::pair<const char*, int> { "b5b", theatre };
            if (rooms)
                return std::pair<const char*, int> { "b4b", rooms };
            return std::pair<const char*, int> { nullptr, 0 };
        };
        auto [ext, price] = next_extension();
        bool extend = ext && g().status.yen >= reserve + price;
        // Publicity out of a quarter of what lies above the reserve once the extension is paid,
        // so that money still gathers towards the next extension; and only while popularity is
        // short of the highest level the theatre allows, since beyond it more brings nothing.
        int budget = (g().status.yen - reserve - (extend ? price : 0)) / 4;
        auto& st = g().status;
        if (game::popularity_level(st.pop, st.livelv) == game::popularity_level(INT_MAX, st.livelv))
            budget = 0;
        // The biggest advertising the budget pays for.
        const char* ad = nullptr;
        for (int n = static_cast<int>(advert_operations.size()); n >= 1 && !ad; --n)
            if (game::cmcon::advert_price(n).value_or(INT_MAX) <= budget)
                ad = advert_operations[static_cast<std::size_t>(n - 1)];
        if (!extend && !ad)
            return 0;
        if (!press("apabutton") || !press("cmbutton"))
            return 0;
        wait(0.1);
        if (extend)
            buy(ext);
        if (ad)
            buy(ad);
        press("apabutton");
        wait(0.1);
        return before - g().status.yen;
    }

    // careful: a dunning letter to every room two to four months behind.
    void dun()
    {
        std::vector<int> behind;
        for (std::size_t i = 0; i < g().status.rooms.size(); ++i) {
            int n = g().status.rooms[i].rnopay;
            if (n >= 2 && n <= 4 && g().status.rooms[i].rc[0])
                behind.push_back(static_cast<int>(i));
        }
        if (behind.empty() || !press("apabutton"))
            return;
        wait(0.1);
        for (int room : behind) {
            // The list shows the built rooms; open entries until the detail is this room's.
            for (std::size_t nth = 1; auto* entry = engine::find_button(root(), "nobutton", nth); ++nth) {
                tap(s, *entry);
                wait(0.05);
                if (g().apartbcon.roomno == room) {
                    press("rentunpaid");
                    break;
                }
            }
            press("apabutton");   // closes the panel; opening it again shows the list
            press("apabutton");
            wait(0.1);
        }
        press("apabutton");
        wait(0.1);
    }

    // Fills a line-up slot from its chooser with the best-liked (highest charm) candidate, or
    // leaves it as it is. Returns whether the slot holds someone afterwards. Only the chooser's
    // entries count: a slot button showing the same name is another slot.
    bool fill(int slot)
    {
        auto* overview = root().find_path("hub/manzai/manzaichoice");
        if (!overview || !press("dejun", static_cast<std::size_t>(slot + 1)))
            return false;
        wait(0.05);
        bool filled = g().status.livemember[slot] != 0;
        engine::game_object* best = nullptr;
        int best_charm = -1;
        if (!filled) {
            for (auto* entry : engine::shown_buttons(*overview)) {
                if (entry->get<engine::button>()->operation != "visitorchoice")
                    continue;
                for (auto& c : g().charadatabase.charas)
                    if (c.cno && c.cname == entry->get<engine::button>()->label() && c.csp > best_charm) {
                        best = entry;
                        best_charm = c.csp;
                    }
            }
        }
        if (best)
            tap_in_view(*best);
        else
            press("visitorchoice", 1);   // "そのまま"
        wait(0.05);
        return g().status.livemember[slot] != 0;
    }

    // The routines of the slot selected last, up to three, the best-liked first: those of the
    // kind the month's audience likes (type t suits taste t mod 3 + 1), then the strongest.
    void choose_routines(int slot)
    {
        auto& st = g().status;
        int c = st.livemember[slot];
        if (!c || st.dejunno != slot || static_cast<std::size_t>(c) >= st.charasave.size())
            return;
        int taste = st.guesttype == "ベタ好き" ? 1 : st.guesttype == "シュール好き" ? 2 : 3;
        const auto& known = st.charasave[static_cast<std::size_t>(c)];
        std::vector<std::size_t> order(known.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        auto liking = [&](std::size_t i) {
            auto& r = g().comdatabase.coms[static_cast<std::size_t>(known[i])];
            return std::pair { r.ctype % 3 + 1 == taste, r.cdmg };
        };
        std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return liking(a) > liking(b); });
        for (std::size_t n = 0; n < 3 && n < order.size(); ++n) {
            int wanted = known[order[n]];
            if (st.liveneta[n][static_cast<std::size_t>(slot)] == wanted)
                continue;
            // The routine row n opens its chooser: entry 3 + i is the comedian's i-th routine.
            if (!press("netajunbutton", n + 1))
                return;
            wait(0.05);
            if (!press("netabutton", 3 + order[n]))
                return;
            wait(0.05);
            if (st.liveneta[n][static_cast<std::size_t>(slot)] != wanted)
                return;
        }
    }

    // careful: a live with as many acts as the money above a small reserve pays for.
    bool stage_live(month_row& row)
    {
        if (!press("manbutton"))
            return false;
        wait(0.1);
        if (!press("manzaiopen"))
            return false;
        frames(1);
        auto& st = g().status;
        auto affordable = [&](int more) { return st.yen >= st.cost + st.allguara + more * st.guara; };
        for (int act = 0; act < 5; ++act) {
            if (st.livemember[act] == 0 && !affordable(1))
                break;
            if (!fill(act))
                break;
            choose_routines(act);
            if (affordable(1) && fill(act + 5))
                choose_routines(act + 5);
        }
        if (!affordable(0) || st.livemember[0] == 0) {
            press("manbutton");   // closes the live panel
            wait(0.1);
            return false;
        }
        int before = st.yen;
        row.audience = st.guestint;
        if (!press("openbutton"))
            return false;
        int frame = 0;
        for (; frame < show_limit && !shown("manzaicom"); ++frame)
            s.run_frame();
        row.costs = before - st.yen;
        int month = st.monthint;
        for (; frame < show_limit && st.monthint == month; ++frame) {
            if (game::result_pending(g().manzaicon.program))
                row.laugh = g().laughcon.lppar;
            s.run_frame();
        }
        if (st.monthint == month) {
            error = "the show did not end";
            return false;
        }
        return true;
    }

    bool pass_month()
    {
        int month = g().status.monthint;
        if (!press("manbutton"))
            return false;
        wait(0.1);
        if (!press("manzaiclose") || !press("agreeyes"))
            return false;
        for (int i = 0; i < month_limit && g().status.monthint == month; ++i)
            s.run_frame();
        if (g().status.monthint == month) {
            error = "the month did not turn";
            return false;
        }
        return true;
    }

    bool play_month(strategy strategy, month_row& row)
    {
        auto& st = g().status;
        int pop = st.pop;
        int learned = routines_known();
        if (strategy == strategy::careful) {
            dun();
            row.spent = invest();
        }
        // What the turnover changes is read on its frame: the rooms before and after it.
        auto before = tenants();
        auto rooms = st.rooms;
        bool live = strategy == strategy::careful && stage_live(row);
        if (!error.empty())
            return false;
        if (!live && !pass_month())
            return false;
        // The turnover ran on this frame: rooms settled, newcomers in, the calendar advanced.
        auto after = tenants();
        for (std::size_t i = 0; i < st.rooms.size() && i < rooms.size(); ++i) {
            if (!rooms[i].rc[0])
                continue;
            // A room at its final notice that did not pay is emptied (newcomers may take it at once).
            if (rooms[i].rnopay == 5 && st.rooms[i].rc[0] != rooms[i].rc[0])
                ++row.evictions;
            else if (st.rooms[i].rnopay == 0)
                ++row.rents_paid;
            else
                ++row.rents_unpaid;
        }
        for (int c : after)
            row.arrivals += before.count(c) == 0;
        row.routines_learned = routines_known() - learned;
        row.calendar = st.monthint;
        // The rents are paid in on the next frames; the notices follow.
        wait(1);
        row.money = st.yen;
        row.pop = st.pop;
        row.poplv = st.poplv;
        row.livelv = st.livelv;
        row.apartlv = st.apartlv;
        row.residents = residents();
        row.pop_gained = st.pop - pop;
        if (row.laugh >= 0)
            row.result = game::result_row(row.laugh);
        return true;
    }
};

}

std::optional<strategy> strategy_named(std::string_view name)
{
    if (name == "careful")
        return strategy::careful;
    if (name == "idle")
        return strategy::idle;
    return std::nullopt;
}

std::string_view strategy_name(strategy s)
{
    return s == strategy::careful ? "careful" : "idle";
}

autoplay_outcome autoplay(game::session& session, int months, strategy strategy,
    const std::function<void(const month_row&)>& on_month)
{
    autoplay_outcome out;
    bot b { session, {} };
    if (session.g().status.flag == 0 || !b.shown("hub")) {
        if (!b.start()) {
            out.error = b.error;
            return out;
        }
    }
    for (int m = 1; m <= months; ++m) {
        month_row row;
        row.month = m;
        if (!b.play_month(strategy, row)) {
            out.error = "month " + std::to_string(m) + ": " + b.error;
            break;
        }
        out.months.push_back(row);
        if (on_month)
            on_month(row);
    }
    session.scene().store().flush();
    return out;
}

std::string months_csv(const std::vector<month_row>& months)
{
    std::ostringstream out;
    out << "month,calendar_month,money,popularity,popularity_level,theatre_grade,room_grade,residents,rents_paid,"
           "rents_unpaid,evictions,arrivals,routines_learned,audience,costs,spent,laugh_percent,result_row,"
           "popularity_gained\n";
    for (auto& r : months) {
        out << r.month << ',' << r.calendar << ',' << r.money << ',' << r.pop << ',' << r.poplv << ',' << r.livelv
            << ',' << r.apartlv << ',' << r.residents << ',' << r.rents_paid << ',' << r.rents_unpaid << ','
            << r.evictions << ',' << r.arrivals << ',' << r.routines_learned << ',' << r.audience << ',' << r.costs
            << ',' << r.spent << ',';
        if (r.laugh >= 0)
            out << r.laugh << ',' << r.result;
        else
            out << ',';
        out << ',' << r.pop_gained << '\n';
    }
    return out.str();
}

std::string summary_text(const autoplay_outcome& o, strategy strategy, std::uint64_t seed)
{
    std::ostringstream out;
    out << "こもれび館 autoplay: " << strategy_name(strategy) << ", seed " << seed << ", " << o.months.size()
        << " months\n";
    if (o.months.empty()) {
        out << "no month was played";
    } else {
        auto& last = o.months.back();
        int lives = 0, lowest = last.money;
        std::array<int, 4> rows {};
        int first_top_level = 0, first_top_theatre = 0;
        for (auto& r : o.months) {
            if (r.result >= 0) {
                ++lives;
                ++rows[static_cast<std::size_t>(r.result)];
            }
            lowest = std::min(lowest, r.money);
            if (!first_top_level && r.poplv == 12)
                first_top_level = r.month;
            if (!first_top_theatre && r.livelv == 4)
                first_top_theatre = r.month;
        }
        out << "money " << last.money << " yen (lowest " << lowest << "), popularity " << last.pop << " (level "
            << last.poplv << "), theatre grade " << last.livelv << ", room grade " << last.apartlv << ", "
            << last.residents << " residents\n";
        out << "lives " << lives << ": 100%+ " << rows[3] << ", 70-99% " << rows[2] << ", 30-69% " << rows[1]
            << ", below 30% " << rows[0] << "\n";
        out << "level 12 reached in month " << (first_top_level ? std::to_string(first_top_level) : "-")
            << ", theatre grade 4 in month " << (first_top_theatre ? std::to_string(first_top_theatre) : "-");
    }
    out << "\n";
    if (!o.error.empty())
        out << "stopped: " << o.error << "\n";
    return out.str();
}

}
