#pragma once
// The autoplay report's picture: four charts over the months played, one above the other, drawn
// with PLplot's Cairo driver into a PNG: the money, the popularity with the thresholds of the
// popularity levels, the residents, and the house laugh of each month's live with the lines of
// the result rows. Labels are Japanese; Pango finds the glyphs through fontconfig, and the sans
// family is pointed at Noto Sans CJK JP so that kana and kanji never come out as boxes.

#include "app/autoplay.h"

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// Writes the charts to path (through a temporary file next to it, so a half-written picture
// never takes its place). Returns what was wrong, or "" on success.
std::string write_report_chart(const std::vector<month_row>& months, std::string_view strategy, std::uint64_t seed,
    const std::string& path);

}
