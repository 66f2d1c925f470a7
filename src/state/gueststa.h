#pragma once
// One audience template: a kind of guest of an audience group (1-12), with its laugh capacity, its
// reserve against every reaction, its taste (1 classic "ベタ好き", 2 surreal "シュール好き",
// 3 gags "ギャグ好き"), an optional favourite comedian named by display name, and how much it values
// the straight man's charm. A seated guest draws one template of its group.

#include <string>

namespace game {

struct gueststa {
    int gno = 0;          // audience group 1-12
    int gmhp = 0;         // laugh capacity: full value of the guest's own laugh meter
    int gdef = 0;         // reserve, subtracted from the strength of every reaction
    int gtype = 0;        // taste 1-3
    std::string gchara;   // `cname` of the favourite comedian, "" for none
    int gsp = 0;          // factor on the straight man's charm, 1 or 2
    int ghp = 0;          // always 0; the seated guest keeps its own laugh
    int gsta = 0;         // always 0; the seated guest keeps its own state
};

}
