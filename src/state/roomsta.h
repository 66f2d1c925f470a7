#pragma once
// One room of the house: its number, its rent (0 = not built), the months it has not paid, its
// five tenant places with their incomes, and its tenants' dissatisfaction. Places fill from the
// front, so rc[0] is 0 exactly when the room is empty.

#include <array>

#include <nlohmann/json.hpp>

namespace game {

struct roomsta {
    int rno = 0;
    int rrent = 0;
    int rnopay = 0;
    std::array<int, 5> rc {};
    std::array<int, 5> rcinc {};
    int rdis = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(roomsta, rno, rrent, rnopay, rc, rcinc, rdis)

}
