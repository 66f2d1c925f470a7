/*
 * Looks up a comedian's look by exact animation-set name, walking a fixed table of pointers and
 * giving null when none matches.
 */
#include "frontend/figures/cast.h"

namespace frontend::figure {

namespace {

const look* const cast[] = { &poporo, &marutan, &nukumo, &ganbo, &chikuwan, &peppe, &munieru, &konbu, &poteko, &nox,
    &hatakenonushi, &dokkoi, &nejimaki, &morikawa, &ishiishi, &gattenda, &iwase, &kame, &mikan };

}

const look* find_look(std::string_view set_name)
{
    for (const look* l : cast)
        if (l->name == set_name)
            return l;
    return nullptr;
}

}
