#pragma once
// The animation sets of the audience, as data: a guest sits still ("stop") or laughs, hopping in
// its seat ("laugh"); each of a guest's three reaction marks is hidden ("stop") or shows one
// reaction: a cold sweat ("def"), laughter on the left and on the right ("poi1", "poi2"), hearts
// when the guest is full ("hap") and a rising "Z" when it falls asleep ("slp"; the three marks
// start half a second apart, so the Zs float up one after another). Every trigger leads
// from any state to its own.

#include "engine/animation_set.h"

namespace game {

const engine::animation_set& guest_animations();
const engine::animation_set& reaction_animations();

}
