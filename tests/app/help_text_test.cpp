// --help and the manual page komorebi(6) say the same things: the same options, the same driver
// commands, the same exit statuses. A new option documented in one place only fails here.

#include "app/options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

namespace {

std::string manual_page_text()
{
    std::ifstream in(KOMOREBI_MANUAL_PAGE);
    std::string roff((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // roff writes a hyphen as \- ; read it as the terminal shows it.
    std::string out;
    for (std::size_t i = 0; i < roff.size(); ++i) {
        if (roff.compare(i, 2, "\\-") == 0) {
            out += '-';
            ++i;
        } else {
            out += roff[i];
        }
    }
    return out;
}

std::set<std::string> matches(const std::string& text, const std::regex& re, int group = 0)
{
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.insert((*it)[group].str());
    return found;
}

std::string section(const std::string& text, const std::string& from, const std::string& to)
{
    auto a = text.find(from);
    auto b = text.find(to, a == std::string::npos ? 0 : a);
    return a == std::string::npos ? std::string() : text.substr(a, b == std::string::npos ? b : b - a);
}

TEST(HelpText, SaysWhatTheManualPageSays)
{
    const std::string man = manual_page_text();
    const std::string help = app::help_text();
    ASSERT_FALSE(man.empty()) << "cannot read " << KOMOREBI_MANUAL_PAGE;

    const std::regex option("--[a-z][a-z-]*");
    EXPECT_EQ(matches(help, option), matches(man, option));

    // The driver's commands: the first word of each line of help's list, a tagged paragraph
    // (.B / .BI) in the page's section.
    auto help_commands = matches(section(help, "The headless driver", "Exit status"), std::regex("\n  ([a-z-]+) "), 1);
    auto man_commands =
        matches(section(man, "HEADLESS DRIVER", "EXIT STATUS"), std::regex("\n\\.TP\n\\.BI? ([a-z-]+)"), 1);
    EXPECT_EQ(help_commands.size(), 16u);   // nine commands and seven a recording adds
    EXPECT_EQ(help_commands, man_commands);

    auto help_statuses = matches(section(help, "Exit status", "See "), std::regex("\n  ([0-9]+) "), 1);
    auto man_statuses = matches(section(man, "EXIT STATUS", "EXAMPLE"), std::regex("\n\\.TP\n\\.B ([0-9]+)\n"), 1);
    EXPECT_EQ(help_statuses, (std::set<std::string> { "0", "1", "2", "3" }));
    EXPECT_EQ(help_statuses, man_statuses);
}

}
