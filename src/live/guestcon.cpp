/*
 * Seats one guest, has it react once while a hit record is pending, and books the points both on
 * the guest and on the shared house totals in laughcon. start() draws the guest and adds its
 * capacity to the house; an empty seat just hides its picture, which update() takes as the cue to
 * dim the seat and remove the object. update() moves the meter first, then hands the front record
 * to react(), which turns the taste scores into points and passes the outcome to g_stachange() for
 * the marks and the state.
 */
#include "live/guestcon.h"

#include "live/guest_rules.h"
#include "live/show_rules.h"
#include "live/show_timeline.h"
#include "state/catalogue_data.h"

#include <algorithm>

namespace game {

namespace {

constexpr int meter_follow = 3;   // a guest's meter moves 3 points a frame towards its laugh
constexpr int fit_gain = 2;       // points a frame in a laughing fit, after its first second
constexpr float fit_warm_up = 1;
constexpr int cold_penalty = 10;
// Compared before renuke is raised, so it is the fourth big laugh without a flop between that
// starts the fit.
constexpr int big_laughs_before_fit = 3;
constexpr int flops_before_sleep = 6;
constexpr float reaction_hold = 3;   // the marks of a laugh or of an unmoved guest stay 3 s
constexpr float sleep_stagger = 0.5f;

// A slot or a group read from the seating tables, which the driver's set can fill with
// anything: a position outside the list reads its first entry, an empty list reads 0.
template <class List>
int read_safely(const List& list, int index)
{
    return list.empty() ? 0 : static_cast<int>(list[position_or_first(list, index)]);
}

}

// ---- taking the seat ----------------------------------------------------------------------

void guestcon::check_partners() const
{
    need(efpre, "efpre (the reaction mark)");
    need(laughmeta, "laughmeta (its own laugh meter)");
    engine::need(*this, !mob1.empty() && !mob2.empty() && !mob3.empty(), "mob1 to mob3 (its three looks)");
    need_beside<engine::image>("an image on its object");
    need_beside<engine::animator>("an animator on its object");
    // Its seat holds the seat picture as the second child, and the seat sits in a block of a row.
    const auto* seat = object().parent();
    engine::need(*this, seat && seat->parent() && seat->child_count() > 1 && seat->child(1).get<engine::image>(),
        "a seat with the seat picture as its second child, in a row block");
}

void guestcon::start()
{
    renuke = 0;
    rensuberi = 0;
    ran = scene().random().range(3.0f, 10.0f);

    auto& self = object();
    auto& seat = *self.parent();
    // The fourth seat (index 3) of the third block (index 2) is 3 + 5 × 2 = 13.
    g_num = static_cast<int>(seat.sibling_index() + seats_per_block * seat.parent()->sibling_index());

    ef1 = &scene().instantiate(efpre, self);
    ef2 = &scene().instantiate(efpre, self);
    ef3 = &scene().instantiate(efpre, self);

    auto& m = g().manzaicon;
    auto* img = self.get<engine::image>();
    bool taken = g_num >= 0 && g_num < max_seats && m.seatnum[static_cast<std::size_t>(g_num)];
    if (!taken) {
        img->visible = false;
        return;
    }
    img->visible = true;
    const std::string* looks[] = { &mob1, &mob2, &mob3 };
    img->picture = *looks[scene().random().range(0, 3)];

    // An empty slot (group 0), or a group the catalogue does not have, seats nobody and adds
    // nothing to the house's capacity.
    int group = read_safely(m.glvnum, read_safely(m.guestrandom, g_num));
    const gueststa* drawn = draw_guest(g().guestdatabase.guests, group, scene().random());
    if (drawn) {
        g_laughmax = drawn->gmhp;
        g_def = drawn->gdef;
        g_type = drawn->gtype;
        g_guess = drawn->gchara;
        g_hana = drawn->gsp;
        laughmeta->set_maximum(static_cast<float>(g_laughmax));
        // laughcon::on_enable() zeroes lpmax, so it has to run before the guests take their seats,
        // or their capacity is lost from the total.
        g().laughcon.lpmax += g_laughmax;
    } else {
        img->visible = false;
    }
    // The director's mark is used up even when no guest was drawn.
    m.seatnum[static_cast<std::size_t>(g_num)] = false;
}

// ---- the frame step -----------------------------------------------------------------------

void guestcon::update()
{
    const auto& m = g().manzaicon;
    auto& house = g().laughcon;
    const float dt = static_cast<float>(engine::scene::dt);

    if (m.liveend) {
        endcount += dt;
        if (endcount > ran)
            scene().remove(object());
    }
    // g_laugh is not reset here, so the shown meter sinks step by step instead of jumping to zero.
    if (m.parareset) {
        g_laughnow = 0;
        house.lpnow = 0;
    }
    if (g_sta == 2) {
        laughcount += dt;
        // laughcount runs on from one fit to the next, so the warm-up is not repeated in a later
        // fit.
        if (laughcount > fit_warm_up) {
            g_laughnow += fit_gain;
            house.lpnow += fit_gain;
        }
    }
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // Points added by react() further down are clamped in the next frame.
    g_laughnow = std::clamp(g_laughnow, 0, std::max(0, g_laughmax));
    if (g_laugh < g_laughnow)
        g_laugh += meter_follow;
    else if (g_laugh > g_laughnow)
        g_laugh -= meter_follow;

    colour(house_is_dark(m.program) ? lightoff : lighton);

    // The guest's own mathtime latches its one reaction. It is released here while the director's
    // flag is down, so the flag must be seen down for a frame before the guest reacts to another
    // record.
    if (!m.mathtime) {
        if (auto* an = object().get<engine::animator>())
            an->set_trigger("stop");
        mathtime = false;
    } else if (!mathtime && !m.guestdata.empty() && seated()) {
        // Only a record that is there: a pending flag over an empty list reacts to nothing.
        // An empty seat, on its way out, does not react at all.
        react(m.guestdata.front());
        mathtime = true;
    }

    if (seated()) {
        if (laughmeta)
            laughmeta->set_value(static_cast<float>(g_laugh));
    } else {
        // Must follow colour(), which has just given the seat the house light and would otherwise
        // leave an empty seat bright.
        if (auto* seat = seat_picture())
            seat->colour = lightoff;
        scene().remove(object());
    }
}

// ---- the reaction -------------------------------------------------------------------------

int guestcon::mathgei()
{
    gein = m_record ? style_score(m_record->gei, g_type) : 0;
    return gein;
}

int guestcon::mathboke()
{
    boken = m_record ? routine_score(m_record->boke, g_type) : 0;
    return boken;
}

int guestcon::mathtuk()
{
    // Needs gein and boken from this same record: without a retort the score is their mean, so 10
    // and 15 give 13.
    return m_record ? retort_score(m_record->tuk, g_type, gein, boken) : 0;
}

void guestcon::react(const toguest& r)
{
    m_record = &r;
    auto& house = g().laughcon;
    const bool favourite = !g_guess.empty() && (r.tubo1 == g_guess || r.tubo2 == g_guess);
    // Added in separate statements because C++ does not fix the order in which the operands of +
    // are evaluated, and mathtuk() must come last.
    int scores = mathgei();
    scores += mathboke();
    scores += mathtuk();
    // Charms 30 and 20 with regard 1 and shout 10 make 50 × 120 = 6000; scores of 100 less a
    // reserve of 60 add 4000, giving 10000, a big laugh. A cold guest gets 9000, an ordinary
    // laugh.
    m_uke_hundredths = reaction_hundredths(favourite ? 2 : 1, r.bhana, r.thana, g_hana, r.shout, scores, g_def,
        g_sta == 1 ? cold_penalty : 0);
    uke = static_cast<float>(m_uke_hundredths) / 100;
    dmgpar = static_cast<float>(laugh_factor(m_uke_hundredths));
    // Computed from the exact hundredths, not from uke or dmgpar. 9000 with dmgmath 0 and dmg 20
    // gives 22.68, so 23 points; a negative strength can take points away.
    g_dmg = laugh_points(m_uke_hundredths, r.dmgmath, r.dmg);
    // The pointer is valid just for this call, as the record belongs to the director's list.
    m_record = nullptr;

    const bool awake = rensuberi <= flops_before_sleep;
    if (awake) {
        g_laughnow += g_dmg;
        house.lpnow += g_dmg;
    }
    // Tested before the kind of reaction, so a guest filled to capacity counts as a big laugh for
    // the house even on a weak line, and its run counters stay as they are.
    if (g_laughnow >= g_laughmax) {
        g_stachange(change::full);
        ++house.laughse;
        ++house.laughsse;
        return;
    }
    if (!awake)
        return;
    auto* an = object().get<engine::animator>();
    switch (reaction_of(m_uke_hundredths)) {
    case reaction_kind::big_laugh:
        if (an)
            an->set_trigger("laugh");
        // laughcon plays the big laugh sound from laughse and falls back to the small one from
        // laughsse, so a strong laugh raises both and a small laugh just the second.
        ++house.laughse;
        ++house.laughsse;
        if (renuke >= big_laughs_before_fit) {
            g_stachange(change::fit);
        } else if (g_sta == 2) {
            // A fit can outlast a flop that zeroed renuke. The laugh change is avoided here
            // because its sequence would end the fit.
            ++renuke;
        } else {
            g_stachange(change::laugh);
            ++renuke;
            rensuberi = 0;
        }
        break;
    case reaction_kind::laugh:
        if (an)
            an->set_trigger("laugh");
        // renuke is kept, so ordinary laughs between big ones do not break the run towards a fit.
        g_stachange(change::laugh);
        ++house.laughse;
        ++house.laughsse;
        rensuberi = 0;
        break;
    case reaction_kind::small_laugh:
        if (an)
            an->set_trigger("laugh");
        // The state is left alone: a cold guest stays cold after a small laugh.
        ++house.laughsse;
        rensuberi = 0;
        break;
    case reaction_kind::flop:
        if (rensuberi >= flops_before_sleep) {
            g_stachange(change::asleep);
            // The seventh flop lifts the count to 7, past the limit tested by awake. From then on
            // react() returns before the lines that reset it, so the guest sleeps on.
            ++rensuberi;
            break;
        }
        // Being cold costs 10 on the next reaction, and a further flop keeps the guest cold after
        // the first routine too.
        if (in_first_routine(g().manzaicon.program) || g_sta == 1)
            g_stachange(change::cold);
        else
            g_stachange(change::unmoved);
        renuke = 0;
        ++rensuberi;
        break;
    }
}

// ---- reaction states ----------------------------------------------------------------------

void guestcon::mark(const engine::object_ref& ef, const char* trigger)
{
    if (auto* o = ef.get())
        if (auto* an = o->get<engine::animator>())
            an->set_trigger(trigger);
}

void guestcon::marks(const char* a, const char* b, const char* c)
{
    mark(ef1, a);
    mark(ef2, b);
    mark(ef3, c);
}

void guestcon::g_stachange(change no)
{
    // The first five changes set the state of the same number (g_sta 0 to 4).
    switch (no) {
    case change::clear:
        marks("stop", "stop", "stop");
        g_sta = 0;
        break;
    case change::cold:
        marks("def", "stop", "stop");
        g_sta = 1;
        break;
    case change::fit:
        marks("poi1", "poi2", "stop");
        g_sta = 2;
        break;
    case change::asleep:
        start_sequence("slpdelay", slpdelay());
        g_sta = 3;
        break;
    case change::full:
        marks("hap", "stop", "stop");
        g_sta = 4;
        break;
    // This change and the next set no state at once; the laugh sequence sets it when its hold
    // ends.
    case change::laugh:
        start_sequence("laughdelay", laughdelay());
        break;
    case change::unmoved:
        start_sequence("bordelay", bordelay());
        break;
    }
}

engine::sequence guestcon::slpdelay()
{
    mark(ef1, "slp");
    co_await engine::wait_seconds { sleep_stagger };
    mark(ef2, "slp");
    co_await engine::wait_seconds { sleep_stagger };
    mark(ef3, "slp");
}

engine::sequence guestcon::laughdelay()
{
    marks("poi1", "poi2", "stop");
    co_await engine::wait_seconds { reaction_hold };
    marks("stop", "stop", "stop");
    // Ends a cold spell or a fit as well, but not before the hold is over, so a line landing
    // within those 3 seconds still meets the old state.
    g_sta = 0;
}

// Leaves g_sta untouched, so a guest in a fit goes on gaining points.
engine::sequence guestcon::bordelay()
{
    marks("def", "stop", "stop");
    co_await engine::wait_seconds { reaction_hold };
    marks("stop", "stop", "stop");
}

// ---- colours ------------------------------------------------------------------------------

bool guestcon::seated() const
{
    // The picture's visibility is the sole sign of an occupied seat: hiding it for another purpose
    // would make update() remove the guest.
    auto* img = object().get<engine::image>();
    return img && img->visible;
}

engine::image* guestcon::seat_picture() const
{
    auto* seat = object().parent();
    if (!seat || seat->child_count() < 2)
        return nullptr;
    return seat->child(1).get<engine::image>();
}

void guestcon::colour(engine::color c)
{
    if (auto* img = object().get<engine::image>())
        img->colour = c;
    if (auto* seat = seat_picture())
        seat->colour = c;
}

}
