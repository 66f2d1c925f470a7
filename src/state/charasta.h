#pragma once
// One comedian of the fixed cast: who they are, which side of a duo they play, the routine they
// arrive knowing, their charm, the income they move in with, how popular the house must be before
// they consider it and how likely they are to come then. The roster holds one per comedian number
// (position n is comedian n; position 0 is the placeholder an empty place or slot lands on).

#include <string>

namespace game {

struct charasta {
    int cno = 0;         // comedian number, equal to the position in the roster
    std::string cname;   // display name; also the key audience favourites and portraits look up
    int cstyle = 0;      // 0 straight man; 1-6 funny man, in the manners 1/4, 2/5, 3/6
    int cboke = 0;       // routine number known from the start
    int csp = 0;         // charm
    int cinc = 0;        // monthly income in yen on moving in
    int cpop = 0;        // popularity `pop` needed before the comedian may move in
    int crare = 0;       // percent chance per month turnover of moving in once eligible
    std::string canm;    // resource name of the figure's animation set; "" for the placeholder
};

}
