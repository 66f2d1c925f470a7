// The autoplay bot over a year of a new game with each strategy: the game's invariants after
// every month, the report's columns, and the same bytes from the same seed, in-process and
// through the binary.

#include "app/autoplay.h"
#include "app/autoplay_options.h"
#include "app/options.h"
#include "engine/save_store.h"
#include "engine/services.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::vector<std::string> translated(const std::vector<std::string>& args)
{
    return app::autoplay_arguments(args).value_or(std::vector<std::string> {});
}

struct year {
    engine::memory_store store;
    engine::fake_services services;
    game::session session { store, services, 1 };
};

// What must hold after every turnover, whatever the bot did.
void check_invariants(game::session& s, const app::month_row& row, int previous_calendar)
{
    auto& st = s.g().status;
    SCOPED_TRACE("month " + std::to_string(row.month));
    EXPECT_EQ(row.calendar, previous_calendar % 12 + 1);
    EXPECT_GE(st.yen, 0);
    EXPECT_GE(row.pop_gained, 0) << "popularity is never lowered";
    EXPECT_TRUE(st.apartlv >= 1 && st.apartlv <= 4 && st.livelv >= 1 && st.livelv <= 4);
    std::set<int> seen;
    int residents = 0;
    for (std::size_t i = 0; i < st.rooms.size(); ++i) {
        auto& r = st.rooms[i];
        bool built = r.rrent > 0;
        constexpr int built_by_grade[] = { 3, 5, 8, 10 };
        EXPECT_EQ(built, static_cast<int>(i) < built_by_grade[st.apartlv - 1]) << "room " << i;
        EXPECT_TRUE(r.rnopay >= 0 && r.rnopay <= 5);
        bool gap = false;
        for (int c : r.rc) {
            if (!c) {
                gap = true;
                continue;
            }
            EXPECT_FALSE(gap) << "places fill from the front, room " << i;
            EXPECT_TRUE(seen.insert(c).second) << "comedian " << c << " lives in two places";
            EXPECT_TRUE(built);
            ++residents;
        }
    }
    EXPECT_EQ(row.residents, residents);
    EXPECT_LE(row.rents_paid + row.rents_unpaid + row.evictions, 10);
    EXPECT_EQ(row.laugh >= 0, row.result >= 0);
    EXPECT_EQ(row.laugh >= 0, row.audience > 0 && row.costs > 0);
    // The result row read by the bot is the one the show paid out: a month without publicity
    // gains exactly the show's popularity (twice the audience, the audience, or nothing).
    if (row.result >= 0 && row.spent == 0) {
        constexpr int times[] = { 0, 0, 1, 2 };
        EXPECT_EQ(row.pop_gained, times[row.result] * row.audience) << "laugh " << row.laugh;
    }
}

}

TEST(Autoplay, AYearWithEachStrategyKeepsTheRulesEveryMonth)
{
    for (auto strategy : { app::strategy::careful, app::strategy::idle }) {
        SCOPED_TRACE(std::string(app::strategy_name(strategy)));
        year y;
        int calendar = 4;   // the first turnover of a new game turns month 3 into 4
        auto outcome = app::autoplay(y.session, 12, strategy, [&](const app::month_row& row) {
            check_invariants(y.session, row, calendar);
            calendar = row.calendar;
        });
        ASSERT_EQ(outcome.error, "");
        ASSERT_EQ(outcome.months.size(), 12u);
        int lives = 0;
        for (auto& m : outcome.months)
            lives += m.result >= 0;
        if (strategy == app::strategy::careful) {
            EXPECT_EQ(lives, 12) << "a live every month";
            EXPECT_GT(outcome.months.back().pop, 0);
        } else {
            EXPECT_EQ(lives, 0);
            EXPECT_EQ(outcome.months.back().pop, 0) << "nothing raises popularity without lives or publicity";
            // Tenants never in a line-up grow dissatisfied and stop paying: room 101 ends evicted.
            int evictions = 0;
            for (auto& m : outcome.months)
                evictions += m.evictions;
            EXPECT_GE(evictions, 1);
        }

        // The report: a header with every column, one row of as many fields per month.
        std::istringstream csv(app::months_csv(outcome.months));
        std::string header, line;
        std::getline(csv, header);
        EXPECT_EQ(header,
            "month,calendar_month,money,popularity,popularity_level,theatre_grade,room_grade,residents,rents_paid,"
            "rents_unpaid,evictions,arrivals,routines_learned,audience,costs,spent,laugh_percent,result_row,"
            "popularity_gained");
        int rows = 0;
        while (std::getline(csv, line)) {
            ++rows;
            EXPECT_EQ(std::count(line.begin(), line.end(), ','), std::count(header.begin(), header.end(), ',')) << line;
            EXPECT_EQ(line.substr(0, line.find(',')), std::to_string(rows));
        }
        EXPECT_EQ(rows, 12);
    }
}

TEST(Autoplay, OptionsAreCheckedBeforeAnythingRuns)
{
    struct case_ {
        std::vector<std::string> args;
        bool ok;
    };
    for (auto& c : std::vector<case_> {
             { { "12" }, true },
             { { "--seed", "3", "--strategy", "idle", "--report", "/tmp/r", "12" }, true },
             { { "12", "--seed=3", "--strategy=idle", "--save=/tmp/s.db" }, true },
             { { "--", "12" }, true },
             { { "0" }, false },
             { { "100001" }, false },
             { { "x" }, false },
             { { "--", "-5" }, false },
             { { "12", "13" }, false },
             { { "12", "--strategy", "reckless" }, false },
             { { "12", "--strategy" }, false },
             { { "12", "--report=" }, false },
             { { "--strategy", "idle" }, false },
             { { "12", "--headless", "--script", "-" }, false },
             { { "--autoplay", "12" }, false },
         }) {
        auto parsed = app::parse_autoplay_options(c.args);
        auto* error = std::get_if<app::autoplay_usage_error>(&parsed);
        EXPECT_EQ(!error, c.ok) << testing::PrintToString(c.args) << (error ? ": " + error->message : "");
        if (error) {
            EXPECT_EQ(error->message.find('\n'), std::string::npos) << "one line: " << error->message;
        }
    }
    auto o = std::get<app::autoplay_options>(app::parse_autoplay_options({ "--strategy=idle", "7", "--seed", "9" }));
    EXPECT_EQ(o.months, 7);
    EXPECT_EQ(o.strategy, app::strategy::idle);
    EXPECT_EQ(o.seed, 9u);
}

TEST(Autoplay, TheGamesOldAutoplayOptionRunsTheToolOrSaysWhereItWent)
{
    // komorebi --autoplay M ... runs komorebi-autoplay ... M when it lies beside the game, and
    // otherwise names it and ends with status 2.
    auto old = translated({ "--seed", "3", "--autoplay", "12", "--strategy=idle" });
    EXPECT_EQ(old, (std::vector<std::string> { "--seed", "3", "--strategy=idle", "--", "12" }));
    EXPECT_EQ(translated({ "--autoplay=5" }), (std::vector<std::string> { "--", "5" }));
    EXPECT_EQ(translated({ "--seed", "3" }), std::vector<std::string> {});

    auto dir = std::filesystem::temp_directory_path() / ("komorebi-alone-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(KOMOREBI_BINARY, dir / "komorebi");
    std::string cmd = (dir / "komorebi").string() + " --autoplay 1 >" + (dir / "out.txt").string() + " 2>&1";
    int status = std::system(cmd.c_str());
    std::ifstream in(dir / "out.txt");
    std::string out(std::istreambuf_iterator<char>(in), {});
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << out;
    EXPECT_NE(out.find("komorebi-autoplay"), std::string::npos) << out;
    EXPECT_NE(out.find("komorebi-tools"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

TEST(Autoplay, TheSameSeedAndStrategyWriteTheSameReport)
{
    auto dir = std::filesystem::temp_directory_path() / ("komorebi-autoplay-" + std::to_string(::getpid()));
    auto run = [&](const std::string& name, const std::string& args) {
        std::string cmd = args + " --report " + (dir / name).string() + " >/dev/null 2>&1";
        int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
        std::ifstream in(dir / name / "months.csv", std::ios::binary);
        // The charts come with every report: a PNG signature and more than a blank page.
        std::ifstream png(dir / name / "report.png", std::ios::binary);
        std::string head(8, '\0');
        png.read(head.data(), 8);
        EXPECT_EQ(head, "\x89PNG\r\n\x1a\n") << name;
        EXPECT_GT(std::filesystem::file_size(dir / name / "report.png"), 20000u) << name;
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string tool = KOMOREBI_AUTOPLAY_BINARY;
    auto a = run("a", tool + " 12 --seed 5");
    auto b = run("b", tool + " --seed=5 12");
    auto other = run("c", tool + " 12 --seed 6");
    auto idle = run("d", tool + " 12 --seed 5 --strategy idle");
    // The game's old form runs the tool beside it.
    auto old = run("e", std::string(KOMOREBI_BINARY) + " --autoplay 12 --seed 5");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, old);
    EXPECT_NE(a, other);
    EXPECT_NE(a, idle);
    std::filesystem::remove_all(dir);
}

TEST(Autoplay, AReportWhoseChartsCannotBeDrawnFailsAndSaysSo)
{
    // Without PLplot's drivers the charts cannot be drawn: the run says so and ends with status 1,
    // keeping the months it wrote and leaving no half picture behind.
    auto dir = std::filesystem::temp_directory_path() / ("komorebi-nochart-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "drivers");
    std::string cmd = "PLPLOT_DRV_DIR=" + (dir / "drivers").string() + " " + KOMOREBI_AUTOPLAY_BINARY
        + " 1 --seed 2 --strategy idle --report " + (dir / "r").string() + " >" + (dir / "out.txt").string()
        + " 2>&1 </dev/null";
    int status = std::system(cmd.c_str());
    std::ifstream in(dir / "out.txt");
    std::string out(std::istreambuf_iterator<char>(in), {});
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << out;
    EXPECT_NE(out.find("plplot-driver-cairo"), std::string::npos) << out;
    EXPECT_EQ(out.find("こもれび館 autoplay"), out.rfind("こもれび館 autoplay")) << "the summary once: " << out;
    EXPECT_TRUE(std::filesystem::exists(dir / "r" / "months.csv"));
    EXPECT_FALSE(std::filesystem::exists(dir / "r" / "report.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "r" / "report.png.tmp"));
    std::filesystem::remove_all(dir);
}

TEST(Autoplay, AReportFolderWithPercentSignsInItsNameGetsItsCharts)
{
    // PLplot reads "%n" in a file name as a family member's number; the folder's name is the
    // player's, and the charts go into it as it is named.
    auto dir = std::filesystem::temp_directory_path() / ("komorebi-percent-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    for (const char* name : { "a%n", "100%", "%d%s%%" }) {
        std::string cmd = std::string(KOMOREBI_BINARY) + " --autoplay 1 --seed 2 --strategy idle --report '"
            + (dir / name).string() + "' >" + (dir.string() + "-out.txt") + " 2>&1 </dev/null";
        std::filesystem::create_directories(dir);
        int status = std::system(cmd.c_str());
        std::ifstream in(dir.string() + "-out.txt");
        std::string out(std::istreambuf_iterator<char>(in), {});
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << "\n" << out;
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(dir / name / "report.png", ec), 20000u) << name;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "nothing beside " << name;
        std::filesystem::remove_all(dir);
    }
    std::filesystem::remove(dir.string() + "-out.txt");
}
