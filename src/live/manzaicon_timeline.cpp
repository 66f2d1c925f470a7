// The show's timeline: the director's frame step through the acts, the routines with their hit
// records, the entrance, the applause, the shout and skip buttons, the fast-forward and the
// closing steps.

#include "live/manzaicon.h"

namespace game {

void manzaicon::update()
{
}

engine::sequence manzaicon::neta(int)
{
    co_return;
}

void manzaicon::iri(int)
{
}

engine::sequence manzaicon::ukedelay()
{
    co_return;
}

engine::sequence manzaicon::guestmath()
{
    co_return;
}

void manzaicon::shoutb()
{
}

void manzaicon::skipb()
{
}

}
