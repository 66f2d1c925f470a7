#pragma once
// The live show's meeting points: the director's values, the house laugh meter's values, and the
// hit record the director hands to the audience for every routine delivered. The actors of the
// show never call each other; they read and write these.

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

struct toguest {
    int gei = 0;         // funny man's style
    int boke = 0;        // type of the funny man's routine
    int tuk = 0;         // type of the retort; 0 when none
    int bhana = 0;       // funny man's charm
    int thana = 0;       // straight man's charm
    std::string tubo1;   // funny man's name
    std::string tubo2;   // straight man's name
    int shout = 0;
    int dmg = 0;       // strength of the routine
    int dmgmath = 0;   // strength of the retort in percent; 0 reads as 105

    toguest() = default;
    toguest(int g_gei, int g_boke, int g_tuk, int g_bhana, int g_thana, std::string g_tubo1, std::string g_tubo2,
        int g_shout, int g_dmg, int g_dmgmath)
        : gei(g_gei)
        , boke(g_boke)
        , tuk(g_tuk)
        , bhana(g_bhana)
        , thana(g_thana)
        , tubo1(std::move(g_tubo1))
        , tubo2(std::move(g_tubo2))
        , shout(g_shout)
        , dmg(g_dmg)
        , dmgmath(g_dmgmath)
    {
    }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(toguest, gei, boke, tuk, bhana, thana, tubo1, tubo2, shout, dmg, dmgmath)

struct manzaicon_globals {
    int program = 0;
    std::vector<int> guestrandom;
    std::array<bool, 80> seatnum {};
    std::array<int, 80> glvnum {};
    bool mathtime = false;
    std::vector<toguest> guestdata;
    int shoutint = 0;
    bool parareset = false;
    bool liveend = false;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(manzaicon_globals, program, guestrandom, seatnum, glvnum, mathtime, guestdata,
    shoutint, parareset, liveend)

struct laughcon_globals {
    int lpmax = 0;
    int lpnow = 0;
    int lp = 0;
    int lppar = 0;
    int laughse = 0;
    int laughsse = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(laughcon_globals, lpmax, lpnow, lp, lppar, laughse, laughsse)

}
