#include "app/report_chart.h"

#include <plplot.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace app {

namespace {

// The popularity a level needs (levels 5 and up also need the theatre grade in brackets).
struct threshold {
    int pop;
    const char* label;
};
constexpr std::array<threshold, 11> levels { {
    { 15, "Lv2" },
    { 80, "Lv3" },
    { 240, "Lv4" },
    { 600, "Lv5 (劇場2)" },
    { 900, "Lv6" },
    { 1200, "Lv7" },
    { 1600, "Lv8" },
    { 2000, "Lv9 (劇場3)" },
    { 2500, "Lv10" },
    { 3500, "Lv11 (劇場4)" },
    { 5000, "Lv12" },
} };

// Colours of map 0 used below.
// Relative to the driver's default character height, which is large for a page this size.
constexpr double text_scale = 0.62;

enum colour : PLINT { ink = 1, grid = 2, money = 3, pop = 4, residents = 5, laugh = 6, mark = 7 };

void set_colours()
{
    plscolbg(255, 255, 255);
    plscol0(ink, 40, 40, 40);
    plscol0(grid, 200, 200, 200);
    plscol0(money, 200, 140, 20);
    plscol0(pop, 200, 60, 90);
    plscol0(residents, 40, 120, 190);
    plscol0(laugh, 60, 150, 70);
    plscol0(mark, 150, 150, 150);
}

// One chart's frame in its band of the page: box, grid, the title on the left.
void frame(int band, double x_max, double y_max, const char* title, bool month_axis)
{
    // Four bands from the top; room on the left for the numbers and on the right for the marks.
    double top = 0.91 - band * 0.225;
    plvpor(0.09, 0.84, top - 0.17, top);
    plwind(0.5, x_max + 0.5, 0, y_max);
    plcol0(grid);
    plwidth(0.5);
    plbox("g", 0, 0, "g", 0, 0);
    plcol0(ink);
    plwidth(1);
    plbox(month_axis ? "bcnst" : "bcst", 0, 0, "bcnstv", 0, 0);
    plschr(0, text_scale * 1.15);
    plmtex("t", 0.8, 0.0, 0.0, title);
    plschr(0, text_scale);
    if (month_axis)
        plmtex("b", 3.0, 0.5, 0.5, "月 (何か月目)");
}

double nice_top(double v)
{
    if (v <= 0)
        return 1;
    double step = 1;
    while (step * 10 < v)
        step *= 10;
    for (double m : { 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0 })
        if (m * step >= v)
            return m * step;
    return 10 * step;
}

void line(const std::vector<PLFLT>& x, const std::vector<PLFLT>& y, PLINT colour, double width)
{
    plcol0(colour);
    plwidth(width);
    plline(static_cast<PLINT>(x.size()), x.data(), y.data());
    plwidth(1);
}

void hline(double x_max, double y, PLINT colour, PLINT style)
{
    std::array<PLFLT, 2> x { 0.5, x_max + 0.5 }, yy { y, y };
    plcol0(colour);
    pllsty(style);
    plline(2, x.data(), yy.data());
    pllsty(1);
}

// The label of a horizontal mark, outside the chart on its right.
void mark_label(double y_max, double y, const char* text)
{
    plcol0(ink);
    plschr(0, text_scale * 0.85);
    plmtex("rv", 0.8, y / y_max, 0.0, text);
    plschr(0, text_scale);
}

int exit_handler(PLCHAR_VECTOR)
{
    return 0;   // PLplot's default ends the program; the caller reports the failure instead
}

// The exit status of a drawing child that could not enter the report's folder.
constexpr int entering_failed = 3;

// Draws the charts into tmp. Runs in a child process: PLplot ends the process on some errors
// (no driver installed, for one) whatever exit handler it is given.
void draw_charts(const std::vector<month_row>& months, std::string_view strategy, std::uint64_t seed,
    const std::string& tmp)
{
    // The Cairo driver asks Pango for the generic family; point it at a font with kana and kanji.
    if (!std::getenv("PLPLOT_FREETYPE_SANS_FAMILY"))
        setenv("PLPLOT_FREETYPE_SANS_FAMILY", "Noto Sans CJK JP", 1);

    std::vector<PLFLT> x, money_y, pop_y, residents_y, laugh_x, laugh_y;
    double money_max = 0, pop_max = 0, residents_max = 0, laugh_max = 100;
    for (auto& r : months) {
        x.push_back(r.month);
        money_y.push_back(r.money / 10000.0);
        pop_y.push_back(r.pop);
        residents_y.push_back(r.residents);
        money_max = std::max(money_max, r.money / 10000.0);
        pop_max = std::max(pop_max, static_cast<double>(r.pop));
        residents_max = std::max(residents_max, static_cast<double>(r.residents));
        if (r.laugh >= 0) {
            laugh_x.push_back(r.month);
            laugh_y.push_back(r.laugh);
            laugh_max = std::max(laugh_max, static_cast<double>(r.laugh));
        }
    }
    double x_max = std::max<double>(static_cast<double>(months.size()), 2);
    // Show the next level above the highest popularity reached, to see how far it was.
    double pop_top = pop_max;
    for (auto& l : levels)
        if (l.pop > pop_max) {
            pop_top = l.pop;
            break;
        }
    pop_top = nice_top(pop_top * 1.05);

    plsexit(exit_handler);
    plsdev("pngcairo");
    plsfnam(tmp.c_str());
    plsetopt("geometry", "1200x1600");
    set_colours();
    plinit();
    pladv(0);
    plschr(0, text_scale);
    plsyax(7, 0);   // whole numbers up to a million on the axes, no "x10^4"

    char heading[200];
    std::snprintf(heading, sizeof heading, "こもれび館 autoplay: %.*s, seed %llu, %zu か月",
        static_cast<int>(strategy.size()), strategy.data(), static_cast<unsigned long long>(seed), months.size());
    plvpor(0.09, 0.84, 0.95, 0.99);
    plwind(0, 1, 0, 1);
    plcol0(ink);
    plschr(0, text_scale * 1.4);
    plptex(0.5, 0.5, 1, 0, 0.5, heading);
    plschr(0, text_scale);

    frame(0, x_max, nice_top(money_max * 1.05), "お金 (万円、その月の家賃が入ったあと)", false);
    line(x, money_y, money, 2.5);

    frame(1, x_max, pop_top, "人気 (点線: 人気レベルの境目)", false);
    // Every threshold gets its line; a label that would overlap the one below it is left out.
    double labelled = -pop_top;
    for (auto& l : levels)
        if (l.pop <= pop_top) {
            hline(x_max, l.pop, mark, 2);
            if (l.pop - labelled >= pop_top * 0.05) {
                mark_label(pop_top, l.pop, l.label);
                labelled = l.pop;
            }
        }
    line(x, pop_y, pop, 2.5);

    frame(2, x_max, std::max(nice_top(residents_max * 1.05), 5.0), "住人 (人)", false);
    line(x, residents_y, residents, 2.5);

    double laugh_top = laugh_max > 100 ? nice_top(laugh_max) : 110;
    frame(3, x_max, laugh_top, "ライブの笑い (%、ライブのない月は空白)", true);
    for (auto [at, label] : { std::pair { 30, "30% ややウケ" }, { 70, "70% 人気アップ" }, { 100, "100% 人気 2 倍" } }) {
        hline(x_max, at, mark, 2);
        mark_label(laugh_top, at, label);
    }
    if (!laugh_x.empty()) {
        plcol0(laugh);
        plssym(0, 0.9);
        plpoin(static_cast<PLINT>(laugh_x.size()), laugh_x.data(), laugh_y.data(), 17);
    } else {
        plcol0(ink);
        plptex(x_max / 2 + 0.5, 55, 1, 0, 0.5, "ライブなし");
    }
    plend();
}

}

std::string write_report_chart(const std::vector<month_row>& months, std::string_view strategy, std::uint64_t seed,
    const std::string& path)
{
    if (months.empty())
        return "no month to chart";
    auto tmp = path + ".tmp";
    // PLplot cannot tell why a file would not open: find out first, with a clear message.
    if (std::ofstream probe(tmp, std::ios::binary); !probe)
        return "cannot write " + tmp;

    // Whatever is still buffered is written once, here, and not again by the child's exit.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0)
        return std::string("cannot start drawing the charts: ") + std::strerror(errno);
    if (child == 0) {
        // PLplot rewrites some "%" sequences of a file name (a family member's number for "%n"),
        // and the folder is the player's to name: the child draws from inside it, into a plain name.
        auto folder = std::filesystem::path(tmp).parent_path();
        if (!folder.empty() && chdir(folder.c_str()) != 0)
            _exit(entering_failed);
        draw_charts(months, strategy, seed, std::filesystem::path(tmp).filename().string());
        std::fflush(nullptr);
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    std::error_code ec;
    bool drawn = WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::filesystem::exists(tmp, ec)
        && std::filesystem::file_size(tmp, ec) > 0;
    if (!drawn) {
        std::filesystem::remove(tmp, ec);
        if (WIFEXITED(status) && WEXITSTATUS(status) == entering_failed)
            return "cannot draw the charts inside the folder of " + path;
        return "the charts could not be drawn into " + path + " (PLplot's Cairo driver comes with the Debian package "
            + "plplot-driver-cairo)";
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return "cannot write " + path + ": " + ec.message();
    }
    return {};
}

}
