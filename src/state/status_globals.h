#pragma once
// The whole state of a game: money, month, popularity, the grades of the house and theatre, the
// ten rooms, every comedian's known routines, the month's line-up, and the values derived from
// them every frame. Owned by the status component; every other component reads and writes it.

#include "state/roomsta.h"

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

struct status_globals {
    std::vector<roomsta> rooms;   // 101..105, 201..205 in that order once loaded
    std::vector<int> newmember;   // arrivals whose notice is still to be shown
    int monthint = 3;
    int pop = 0;
    int minc = 0;
    int yen = 0;
    int apartlv = 1;
    int livelv = 1;
    int poplv = 1;   // derived every frame
    int roomdel = 0;
    std::vector<int> roomdels;   // every room emptied at the last turnovers, awaiting its notice
    bool nextmonth = false;
    int flag = 0;
    int guestint = 8;   // derived every frame
    int cost = 0;       // derived every frame
    int guara = 0;      // derived every frame
    int allguara = 0;
    std::string guesttype;   // derived every frame
    int dejunno = 0;
    int netano = 0;
    std::vector<int> livemember;               // ten line-up slots once loaded
    std::vector<std::vector<int>> liveneta;    // three lists of ten routine numbers once loaded
    std::vector<std::vector<int>> charasave;   // each roster entry's known routines
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(status_globals, rooms, newmember, monthint, pop, minc, yen, apartlv, livelv, poplv,
    roomdel, roomdels, nextmonth, flag, guestint, cost, guara, allguara, guesttype, dejunno, netano, livemember,
    liveneta, charasave)

}
