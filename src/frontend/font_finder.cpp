#include "frontend/font_finder.h"

#ifdef __EMSCRIPTEN__

// The web build carries its own font instead of asking fontconfig: the Japanese face, cut at build
// time to the characters the game shows, preloaded into the page's file system by scripts/web.

#include <filesystem>

namespace frontend {

namespace {
constexpr const char* web_font = "/fonts/komorebi.otf";
}

std::variant<font_face, font_missing> font_finder::find(const std::optional<std::string>& path)
{
    if (auto face = from_file(path.value_or(web_font)))
        return *face;
    return font_missing { "komorebi: the page's font " + path.value_or(web_font) + " is missing" };
}

std::optional<font_face> font_finder::find_japanese()
{
    return from_file(web_font);
}

std::optional<font_face> font_finder::from_file(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    return font_face { path, 0, preferred_family };
}

}

#else

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

namespace frontend {

namespace {

struct pattern_deleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using pattern_ptr = std::unique_ptr<FcPattern, pattern_deleter>;

bool covers_japanese(FcPattern* p)
{
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(p, FC_LANG, 0, &langs) != FcResultMatch || !langs)
        return false;
    return FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) != FcLangDifferentLang;
}

std::string get_string(FcPattern* p, const char* object)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(p, object, 0, &value) != FcResultMatch || !value)
        return {};
    return reinterpret_cast<const char*>(value);
}

std::optional<font_face> face_of(FcPattern* p)
{
    std::string file = get_string(p, FC_FILE);
    if (file.empty())
        return std::nullopt;
    int index = 0;
    FcPatternGetInteger(p, FC_INDEX, 0, &index);
    // fontconfig packs named instances of variable fonts into the high bits; SDL_ttf wants the face.
    return font_face { file, index & 0xffff, get_string(p, FC_FAMILY) };
}

// fontconfig keeps its configuration until FcFini; without that call at exit its start-up
// allocations count as leaks, which the sanitizer builds do not forgive.
bool start_fontconfig()
{
    static std::once_flag registered;
    if (!FcInit())
        return false;
    std::call_once(registered, [] { std::atexit(FcFini); });
    return true;
}

bool scalable(FcPattern* p)
{
    FcBool value = FcFalse;
    return FcPatternGetBool(p, FC_SCALABLE, 0, &value) == FcResultMatch && value;
}

}

std::variant<font_face, font_missing> font_finder::find(const std::optional<std::string>& path)
{
    if (path) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*path, ec))
            return font_missing { "komorebi: the font " + *path
                + " given with --font does not exist or is not a file" };
        auto face = from_file(*path);
        if (!face)
            return font_missing { "komorebi: the font " + *path + " given with --font cannot be read as a font" };
        if (face->japanese)
            return *face;
        // Its text would be boxes: the installed Japanese face writes it instead, if there is one.
        auto fallback = find_japanese();
        static std::once_flag warned;
        std::call_once(warned, [&] {
            std::string said = "komorebi: the font " + *path + " given with --font has no Japanese letters; ";
            said += fallback
                ? "the game writes in " + (fallback->family.empty() ? fallback->path : fallback->family) + " instead"
                : "no Japanese font is installed either, so the texts will not show";
            std::fprintf(stderr, "%s\n", said.c_str());
        });
        return fallback ? *fallback : *face;
    }
    if (auto face = find_japanese()) {
        // Any Japanese face draws the game; the player hears of it once when it is not the one
        // the game was drawn for (fonts-noto-cjk missing, fonts-ipafont-gothic or fonts-vlgothic
        // standing in).
        static std::once_flag told;
        if (face->family != preferred_family)
            std::call_once(told, [&face] {
                std::fprintf(stderr, "komorebi: %s is not installed; the text is drawn in %s (%s)\n", preferred_family,
                    face->family.empty() ? "another Japanese font" : face->family.c_str(), face->path.c_str());
            });
        return *face;
    }
    return font_missing { std::string(
                              "komorebi: no Japanese font is installed. Install one, for example the Debian package ")
        + debian_package + " (apt-get install " + debian_package + "), or pass a font file with --font PATH" };
}

std::optional<font_face> font_finder::find_japanese()
{
    if (!start_fontconfig())
        return std::nullopt;
    FcConfig* config = FcConfigGetCurrent();

    // The preferred family first: fontconfig always answers a match, so check that it covers "ja".
    pattern_ptr want(FcPatternCreate());
    FcPatternAddString(want.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(preferred_family));
    FcPatternAddString(want.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddInteger(want.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(want.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config, want.get(), FcMatchPattern);
    FcDefaultSubstitute(want.get());
    FcResult result = FcResultNoMatch;
    pattern_ptr match(FcFontMatch(config, want.get(), &result));
    if (match && result == FcResultMatch && covers_japanese(match.get()) && scalable(match.get()))
        return face_of(match.get());

    // Otherwise any scalable face that covers Japanese, as fontconfig sorts them.
    pattern_ptr any(FcPatternCreate());
    FcPatternAddString(any.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcConfigSubstitute(config, any.get(), FcMatchPattern);
    FcDefaultSubstitute(any.get());
    FcFontSet* sorted = FcFontSort(config, any.get(), FcFalse, nullptr, &result);
    std::optional<font_face> found;
    if (sorted) {
        for (int i = 0; i < sorted->nfont && !found; ++i) {
            pattern_ptr full(FcFontRenderPrepare(config, any.get(), sorted->fonts[i]));
            if (full && covers_japanese(full.get()) && scalable(full.get()))
                found = face_of(full.get());
        }
        FcFontSetDestroy(sorted);
    }
    return found;
}

std::optional<font_face> font_finder::from_file(const std::string& path)
{
    if (!start_fontconfig())
        return std::nullopt;
    FcFontSet* faces = FcFontSetCreate();
    int count = 0;
    FcFreeTypeQueryAll(reinterpret_cast<const FcChar8*>(path.c_str()), static_cast<unsigned int>(-1), nullptr, &count,
        faces);
    std::optional<font_face> first, japanese, jp_family;
    for (int i = 0; i < faces->nfont; ++i) {
        FcPattern* p = faces->fonts[i];
        int index = 0;
        FcPatternGetInteger(p, FC_INDEX, 0, &index);
        if (index >> 16)
            continue;   // a named instance of a variable font, not a face of its own
        auto face = face_of(p);
        if (!face)
            continue;
        face->path = path;
        face->japanese = covers_japanese(p);
        if (!first)
            first = face;
        if (face->japanese) {
            if (!japanese)
                japanese = face;
            if (!jp_family && face->family.find("JP") != std::string::npos)
                jp_family = face;
        }
    }
    FcFontSetDestroy(faces);
    if (jp_family)
        return jp_family;
    if (japanese)
        return japanese;
    return first;
}

}

#endif
