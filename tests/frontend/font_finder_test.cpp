/*
 * Checks which font face the finder picks, first by calling it directly and then by running the
 * game as a child process. The child's standard error goes to a file in a scratch directory, and
 * the tests compare its text and the exit status. Fontconfig is steered for a single child through
 * FONTCONFIG_FILE, which leaves the test process on the system's configuration. What can be
 * checked depends on the installed fonts, so tests that need a certain face skip themselves when
 * it is absent.
 */
#include "frontend/font_finder.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>

namespace {

using frontend::font_face;
using frontend::font_finder;
using frontend::font_missing;

TEST(FrontendFontFinder, FindsAJapaneseFaceThroughFontconfig)
{
    auto face = font_finder::find_japanese();
    if (!face)
        GTEST_SKIP() << "no Japanese font installed (fonts-noto-cjk)";
    EXPECT_TRUE(std::filesystem::is_regular_file(face->path)) << face->path;
    // The index picks one face inside a font file; a collection holds several under the same path.
    EXPECT_GE(face->index, 0);
    // With Debian's fonts-noto-cjk the preferred family wins over the Serif and the other CJK faces.
    if (face->path.find("NotoSansCJK") != std::string::npos) {
        EXPECT_EQ(face->family, font_finder::preferred_family);
    }
}

TEST(FrontendFontFinder, AnExplicitCollectionOpensItsJapaneseFace)
{
    auto face = font_finder::find_japanese();
    if (!face)
        GTEST_SKIP() << "no Japanese font installed (fonts-noto-cjk)";
    auto chosen = font_finder::find(face->path);
    // find() returns either a face or a font_missing, and std::get would throw on the wrong one,
    // so the test stops here if no face came back.
    ASSERT_TRUE(std::holds_alternative<font_face>(chosen));
    auto& f = std::get<font_face>(chosen);
    EXPECT_EQ(f.path, face->path);
    // A path names the whole collection, so only the family shows that the Japanese face was
    // picked from it.
    if (face->path.ends_with(".ttc")) {
        EXPECT_NE(f.family.find("JP"), std::string::npos) << f.family << " at index " << f.index;
    }
}

TEST(FrontendFontFinder, AMissingOrUnreadableExplicitFontIsReported)
{
    auto missing = font_finder::find(std::string("/nonexistent/font.ttf"));
    ASSERT_TRUE(std::holds_alternative<font_missing>(missing));
    // The message must repeat the path, so the user can see which font was meant.
    EXPECT_NE(std::get<font_missing>(missing).message.find("/nonexistent/font.ttf"), std::string::npos);

    auto dir = std::filesystem::temp_directory_path() / "komorebi_font_test";
    std::filesystem::create_directories(dir);
    auto junk = dir / "junk.ttf";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the finder opens the file.
    std::ofstream(junk) << "not a font";
    auto unreadable = font_finder::find(junk.string());
    ASSERT_TRUE(std::holds_alternative<font_missing>(unreadable));
    EXPECT_NE(std::get<font_missing>(unreadable).message.find("cannot be read"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// Without any font the windowed game must stop at once with status 1 and name the package;
// fontconfig is pointed at an empty configuration in a child process.
TEST(FrontendFontFinder, TheGameWithoutAJapaneseFontNamesThePackageAndExits1)
{
    auto dir = std::filesystem::temp_directory_path() / "komorebi_nofont_test";
    std::filesystem::create_directories(dir);
    // The configuration lists no font directory, only a cache inside the scratch directory, so
    // fontconfig has no fonts to offer.
    std::ofstream(dir / "fonts.conf") << "<?xml version=\"1.0\"?><fontconfig><cachedir>" << (dir / "cache").string()
                                      << "</cachedir></fontconfig>\n";
    // The variables in front of the command apply to this child alone. The dummy SDL drivers let
    // the windowed game start on a machine without display or sound.
    std::string cmd = "FONTCONFIG_FILE=" + (dir / "fonts.conf").string()
        + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(KOMOREBI_BINARY) + " --save "
        + (dir / "save.db").string() + " 2>" + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    // The exit code is only meaningful after a normal exit, so this has to hold before it is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream err(dir / "err.txt");
    std::string text((std::istreambuf_iterator<char>(err)), {});
    EXPECT_NE(text.find("fonts-noto-cjk"), std::string::npos) << text;
    std::filesystem::remove_all(dir);
}

// An installed scalable font file that has no Japanese letters, if there is one.
std::optional<std::string> latin_font()
{
    if (!FcInit())
        return std::nullopt;
    FcPattern* want = FcPatternCreate();
    FcPatternAddBool(want, FC_SCALABLE, FcTrue);
    // Limits the listed patterns to the three properties read below; the list of names ends with a
    // null pointer.
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_LANG, FC_FONTFORMAT, nullptr);
    // A null configuration means fontconfig's current one.
    FcFontSet* all = FcFontList(nullptr, want, objects);
    std::optional<std::string> found;
    for (int i = 0; all && i < all->nfont && !found; ++i) {
        FcLangSet* langs = nullptr;
        // These pointers refer to memory owned by the pattern and must not be freed or used after
        // the font set is destroyed.
        FcChar8 *file = nullptr, *format = nullptr;
        if (FcPatternGetString(all->fonts[i], FC_FILE, 0, &file) != FcResultMatch
            || FcPatternGetString(all->fonts[i], FC_FONTFORMAT, 0, &format) != FcResultMatch
            || FcPatternGetLangSet(all->fonts[i], FC_LANG, 0, &langs) != FcResultMatch)
            continue;
        // Only FcLangDifferentLang means that Japanese is absent; a face that covers the language
        // for another territory gives a different result and is passed over.
        if (std::string(reinterpret_cast<char*>(format)) == "TrueType"
            && FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangDifferentLang)
            found = reinterpret_cast<char*>(file);
    }
    // The chosen path has already been copied into a string, so the set can go.
    if (all)
        FcFontSetDestroy(all);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(want);
    return found;
}

std::string bytes_of(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as they are, which the picture comparison needs. A file that
    // cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

// A --font without Japanese letters would draw every text as boxes: the game says so once and
// writes in the installed Japanese face, the same pictures as without --font.
TEST(FrontendFontFinder, AGivenFontWithoutJapaneseGivesWayToTheJapaneseFaceWithOneWarning)
{
    auto japanese = font_finder::find_japanese();
    auto latin = latin_font();
    if (!japanese || !latin)
        GTEST_SKIP() << "needs a Japanese font and a font without Japanese installed";
    auto chosen = font_finder::find(*latin);
    ASSERT_TRUE(std::holds_alternative<font_face>(chosen));
    // The Latin font was asked for, yet path and index must be those of the Japanese face.
    EXPECT_EQ(std::get<font_face>(chosen).path, japanese->path);
    EXPECT_EQ(std::get<font_face>(chosen).index, japanese->index);

    // The process id keeps test processes running at the same time out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("komorebi_latin_font_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Two screenshots in one run, so a warning given for each drawing would appear twice.
    std::ofstream(dir / "shots.txt") << "wait 1\nscreenshot " << (dir / "a.png").string() << "\nscreenshot "
                                     << (dir / "b.png").string() << "\nquit\n";
    std::ofstream(dir / "plain.txt") << "wait 1\nscreenshot " << (dir / "plain.png").string() << "\nquit\n";
    // Runs the game with a fixed seed, so that pictures from separate runs can be compared, and
    // returns what it wrote to standard error. The redirection empties err.txt at each start, so
    // the text belongs to this run alone.
    auto run = [&](const std::string& args) {
        std::string cmd =
            std::string(KOMOREBI_BINARY) + " --headless --seed 1 " + args + " 2>" + (dir / "err.txt").string();
        int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd << "\n" << bytes_of(dir / "err.txt");
        return bytes_of(dir / "err.txt");
    };
    auto said = run("--font " + *latin + " --script " + (dir / "shots.txt").string());
    // Comparing the whole text, not searching in it, also rules out a repeated warning or any
    // other output.
    EXPECT_EQ(said,
        "komorebi: the font " + *latin + " given with --font has no Japanese letters; the game writes in "
            + japanese->family + " instead\n")
        << "once, for two screenshots";
    EXPECT_EQ(run("--script " + (dir / "plain.txt").string()), "");
    // EXPECT_TRUE keeps a failure from printing the raw bytes of both pictures.
    EXPECT_TRUE(bytes_of(dir / "a.png") == bytes_of(dir / "plain.png")) << "drawn in the Japanese face";
    std::filesystem::remove_all(dir);
}

}

namespace {

// What the headless game says on standard error when it draws a screenshot under a fontconfig
// configuration: the system's own, or one that hides the given family.
std::string stderr_of_a_screenshot(const std::string& hidden_family)
{
    auto dir = std::filesystem::temp_directory_path() / ("komorebi_fallback_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The system's configuration is included first, so its fonts stay available; the rejectfont
    // rule then takes out the one family. An empty name adds no rule.
    std::ofstream(dir / "fonts.conf")
        << "<?xml version=\"1.0\"?><fontconfig><include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
        << "<cachedir>" << (dir / "cache").string() << "</cachedir>"
        << (hidden_family.empty() ? ""
                                  : "<selectfont><rejectfont><pattern><patelt name=\"family\"><string>" + hidden_family
                       + "</string></patelt></pattern></rejectfont></selectfont>")
        << "</fontconfig>\n";
    // The second screenshot gives a repeated message the chance to show.
    std::ofstream(dir / "shot.txt") << "frames 2\nscreenshot " << (dir / "shot.png").string() << "\nscreenshot "
                                    << (dir / "again.png").string() << "\n";
    std::string cmd = "FONTCONFIG_FILE=" + (dir / "fonts.conf").string() + " " + std::string(KOMOREBI_BINARY)
        + " --headless --seed 1 --save " + (dir / "save.db").string() + " --script " + (dir / "shot.txt").string()
        + " 2>" + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    // Without a picture, silence on standard error would prove nothing about the font.
    EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));
    std::ifstream err(dir / "err.txt");
    std::string text((std::istreambuf_iterator<char>(err)), {});
    std::filesystem::remove_all(dir);
    return text;
}

}

// Another Japanese face stands in when the preferred one is missing, and says so in one line;
// with the preferred one nothing is said.
TEST(FrontendFontFinder, AnotherJapaneseFaceStandsInAndIsNamedOnce)
{
    auto face = font_finder::find_japanese();
    // Hiding the preferred family only changes something if it is installed and normally chosen.
    if (!face || face->family != font_finder::preferred_family)
        GTEST_SKIP() << "the preferred Japanese font is not installed (fonts-noto-cjk)";
    // The same set-up with nothing hidden must stay silent, so the line below can only come from
    // hiding the family.
    EXPECT_EQ(stderr_of_a_screenshot(""), "");
    auto told = stderr_of_a_screenshot(font_finder::preferred_family);
    // One line break means one message, although two screenshots were drawn.
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_NE(told.find("Noto Sans CJK JP is not installed; the text is drawn in "), std::string::npos) << told;
    // The face named as the replacement must not be the hidden one.
    EXPECT_EQ(told.find("drawn in Noto Sans CJK JP"), std::string::npos) << told;
}
