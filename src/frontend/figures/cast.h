#pragma once
// The nineteen comedians' looks, one file each in this folder; find_look (cast.cpp) goes through
// them by animation set.

#include "frontend/figure_look.h"

namespace frontend::figure {

extern const look poporo, marutan, nukumo, ganbo, chikuwan, peppe, munieru, konbu, poteko, nox, hatakenonushi, dokkoi,
    nejimaki, morikawa, ishiishi, gattenda, iwase, kame, mikan;

}
