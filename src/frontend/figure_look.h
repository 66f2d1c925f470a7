#pragma once
// One comedian's look: colours, build and manner as data for the shared rig, and the parts that
// are theirs alone (hats, hair, tails, outfits, what they hold) as painting functions. Each
// comedian's look is defined in their own file in src/frontend/figures/ and listed in the cast
// (figures/cast.cpp); a part left empty is painted the rig's plain way, or not at all.
//
// The parts, in the order they are painted (the body's parts in the upper body's frame, the
// head's with the head's centre at the origin):
//   back        behind the body and the far arm (scarf ends, tails, a shell, a wind-up key)
//   outfit      over the torso's base colour (plain trousers when empty; a straight man's is
//               `suit`, or his own that starts with it)
//   neck        over the torso's outline, under the chin (scarves, collars)
//   hair_back   behind the head
//   head_shape  the head's outline as a path, for a head that is not a plain disc
//   face        after the eyes, brows and mouth (noses, moustaches, plasters, blowouts)
//   hair_front  over the face (hair, hats, ears that flop)
//   hold        in the near hand, before the hand is painted over it (when empty, a straight
//               man's retort swings the paper fan)
//   overhead    last, over everything (a rain cloud)

#include "frontend/figure_rig.h"

#include <optional>
#include <string_view>

namespace frontend::figure {

enum class eye_kind { dots, big, happy, droopy, shades, glasses, squint, tin, wink, stern };
enum class mouth_kind { grin, smile, frown, line, cat, toothy, smirk, pursed };
enum class brow_kind { none, thin, thick, fierce, worried, bushy };
enum class sleeve_kind { long_sleeves, short_sleeves, bare_arms };
// How a sleeve ends: a shirt cuff or a knitted one out of a long sleeve, a hem band on a short one.
enum class cuff_kind { none, shirt, knit, hem };

using part = void (*)(const rig& g);
// Paints what the near hand holds; `a` is the forearm's angle.
using held = void (*)(const rig& g, pt wrist, double a);

struct look {
    std::string_view name;   // the animation set
    bool straight = false;   // a straight man: suit and tie, upright, a paper fan for the retort
    rgb skin, hair, top, trim, bottom, shoe;
    eye_kind eyes = eye_kind::dots;
    mouth_kind mouth = mouth_kind::smile;
    brow_kind brows = brow_kind::thin;
    double head_r = 23;
    double body_w = 14;       // half width at the hips
    double shoulder_w = 11;   // half width at the shoulders
    double body_h = 27;
    double belly = 0;   // how far the sides bulge out
    double leg_w = 8;
    double arm_w = 6.5;
    double bounce = 1;   // how much the figure bobs and swings
    double slouch = 0;   // head and shoulders forward; negative stands proud
    sleeve_kind sleeves = sleeve_kind::long_sleeves;
    cuff_kind cuffs = cuff_kind::none;
    rgb cuff = paper;
    bool shorts = false;
    bool bare_feet = false;
    std::optional<rgb> soles = std::nullopt;   // sneakers' soles
    bool blush = true;
    double eye_y = 0.1;                       // eye height, in head radii below the head's centre
    std::optional<rgb> brow = std::nullopt;   // the brows' colour when it is not a shade of the hair's
    double head_w = 1;                        // the head's width over its height
    double mouth_y = 0.45;                    // the mouth's height, in head radii below the head's centre
    bool ears = true;
    double hand_r = 4.1;
    double stride = 1;   // how much longer a running stride is

    part back = nullptr;
    part outfit = nullptr;
    part neck = nullptr;
    held hold = nullptr;
    part head_shape = nullptr;
    part hair_back = nullptr;
    part face = nullptr;
    part hair_front = nullptr;
    part overhead = nullptr;
};

// The comedian whose animation set this is, or null.
const look* find_look(std::string_view set_name);

}
