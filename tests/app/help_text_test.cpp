// --help and the manual page say the same things, for the game (komorebi(6)) and for the
// autoplay (komorebi-autoplay(6)): the same options, the same driver commands, the same exit
// statuses. A new option documented in one place only fails here.

#include "app/autoplay_options.h"
#include "app/options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

namespace {

// The page as written, for the roff of the short options.
std::string manual_page_text_raw(const char* path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string manual_page_text(const char* path)
{
    std::string roff = manual_page_text_raw(path);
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

void expect_same_options_and_statuses(const std::string& help, const char* page, std::set<std::string> statuses)
{
    const std::string man = manual_page_text(page);
    ASSERT_FALSE(man.empty()) << "cannot read " << page;

    const std::regex option("--[a-z][a-z-]*");
    EXPECT_EQ(matches(help, option), matches(man, option)) << page;
    for (auto short_option : { "-h, --help", "-V, --version" })
        EXPECT_NE(help.find(short_option), std::string::npos) << short_option;
    for (auto short_option : { ".BR \\-h \", \" \\-\\-help", ".BR \\-V \", \" \\-\\-version" })
        EXPECT_NE(manual_page_text_raw(page).find(short_option), std::string::npos) << page << ": " << short_option;

    auto help_statuses = matches(section(help, "Exit status", "See "), std::regex("\n  ([0-9]+) "), 1);
    auto man_statuses = matches(section(man, "EXIT STATUS", ".SH"), std::regex("\n\\.TP\n\\.B ([0-9]+)\n"), 1);
    EXPECT_EQ(help_statuses, statuses);
    EXPECT_EQ(help_statuses, man_statuses) << page;
}

TEST(HelpText, SaysWhatTheManualPageSays)
{
    const std::string help = app::help_text();
    expect_same_options_and_statuses(help, KOMOREBI_MANUAL_PAGE, { "0", "1", "2", "3" });

    // The driver's commands: the first word of each line of help's list, a tagged paragraph
    // (.B / .BI) in the page's section.
    const std::string man = manual_page_text(KOMOREBI_MANUAL_PAGE);
    auto help_commands = matches(section(help, "The headless driver", "Exit status"), std::regex("\n  ([a-z-]+) "), 1);
    auto man_commands =
        matches(section(man, "HEADLESS DRIVER", "EXIT STATUS"), std::regex("\n\\.TP\n\\.BI? ([a-z-]+)"), 1);
    EXPECT_EQ(help_commands.size(), 17u);   // ten commands and seven a recording adds
    EXPECT_EQ(help_commands, man_commands);
}

TEST(HelpText, TheAutoplaySaysWhatItsManualPageSays)
{
    expect_same_options_and_statuses(app::autoplay_help_text(), KOMOREBI_AUTOPLAY_MANUAL_PAGE, { "0", "1", "2", "3" });
}

}
