#pragma once
// One comedy routine ("ネタ"): a funny man's three-line routine (types 0-2) or a straight man's
// one-line retort (types 3-5), with its strength and, per line, the text and how long the line
// stays on screen. The catalogue holds one per routine number; routine 0 is the empty routine a
// slot without a routine refers to. Lines end with one space; "\n" breaks a line inside a bubble.
// Retorts use only cw[0]; their other two lines are "" with time 0.

#include <array>
#include <string>

namespace game {

struct comsta {
    int cno = 0;                        // routine number, equal to the position in the catalogue
    int cdmg = 0;                       // strength: base laugh points, or a percentage for a retort
    int ctype = 0;                      // 0 classic, 1 surreal, 2 gag routine; 3, 4, 5 the same retorts
    std::array<std::string, 3> cw {};   // line texts
    std::array<float, 3> ctime {};      // seconds each line stays up (and the show waits)
};

// The routine's name in every list: its first line with the "\n" breaks removed and the parts
// joined with no space. Only the breaks go: the line's closing space stays, so the title is
// exactly what the bubble shows, laid out on one line ("１２月なんて\n灼熱の… " -> "１２月なんて灼熱の… ").
std::string routine_title(const comsta& routine);

}
