#pragma once
// An audience member: one on every seat of the theatre. On its first frame it takes its seat:
// if the director put a guest there, it becomes a random guest of the seat's audience group (its
// look, laugh capacity, reserve, taste, favourite and regard for the straight man), otherwise it
// dims its seat and goes. Then it reacts once to every hit record the director hands out: how
// strongly the line works on it, the laugh points on its own meter and on the house laugh, a
// visible reaction, and the big laughs and flops that send it into a laughing fit or to sleep.
// When the show ends it leaves after its own few seconds.
//
// Its object is the seat's first child; the seat picture is the seat's second child and is
// coloured with the guest. The seat number is the seat's place in its block plus five times the
// block's place among the rows.

#include "engine/animator.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/slider.h"
#include "state/game_component.h"
#include "state/show_globals.h"

#include <cstdint>
#include <string>

namespace game {

class guestcon final : public game_component {
public:
    // In declared order.
    int g_num = 0;                   // seat number
    int g_laugh = 0;                 // laugh shown on the guest's meter; follows g_laughnow by 3 a frame
    int g_laughnow = 0;              // laugh points
    int g_laughmax = 0;              // laugh capacity
    int g_def = 0;                   // reserve, taken from every reaction
    int g_sta = 0;                   // 0 neutral, 1 cold, 2 laughing fit, 3 asleep, 4 full
    int g_type = 0;                  // taste: 1 classic, 2 surreal, 3 gags
    std::string g_guess;             // favourite comedian's name; "" none
    int g_hana = 0;                  // regard for the straight man's charm
    engine::object_template efpre;   // the reaction mark (scene)
    engine::object_ref ef1;          // the three reaction marks under the guest
    engine::object_ref ef2;
    engine::object_ref ef3;
    engine::color lighton { 1, 1, 1, 1 };             // house lights up
    engine::color lightoff { 0.5f, 0.5f, 0.5f, 1 };   // in the dark
    std::string mob1;                                 // the three looks (scene)
    std::string mob2;
    std::string mob3;
    engine::slider* laughmeta = nullptr;   // the guest's own laugh meter (scene)
    float uke = 0;                         // strength of the last reaction
    bool mathtime = false;                 // already reacted to the pending hit record
    float dmgpar = 0;                      // laugh factor of the last reaction
    int g_dmg = 0;                         // laugh points of the last hit record
    int gein = 0;                          // style score of the last hit record
    int boken = 0;                         // routine score of the last hit record
    float endcount = 0;                    // seconds since the audience was told to leave
    float ran = 0;                         // seconds after that this guest leaves, 3 to 10
    int renuke = 0;                        // big laughs since the last flop
    int rensuberi = 0;                     // flops in a row
    float laughcount = 0;                  // seconds spent in laughing fits

    // The taste scores of the pending hit record (the first two also set gein and boken).
    int mathgei();
    int mathboke();
    int mathtuk();
    // Sets the reaction state, by the game's codes.
    enum class change { clear = 0, cold = 1, fit = 2, asleep = 3, full = 4, laugh = 5, unmoved = 6 };
    void g_stachange(change no);
    engine::sequence slpdelay();
    engine::sequence laughdelay();
    engine::sequence bordelay();

protected:
    void check_partners() const override;
    void start() override;    // taking the seat
    void update() override;   // the frame step

private:
    void react(const toguest& r);
    void mark(const engine::object_ref& ef, const char* trigger);
    void marks(const char* a, const char* b, const char* c);
    void colour(engine::color c);
    engine::image* seat_picture() const;
    bool seated() const;

    const toguest* m_record = nullptr;   // the record being reacted to
    std::int64_t m_uke_hundredths = 0;   // uke, exactly
};

}
