/*
 * Supplies the title's credits, privacy words and page addresses for the desktop and browser
 * builds. Both versions of the texts are compiled in either build, and the preprocessor chooses
 * which one the general names refer to. On the desktop the privacy address is made from the data
 * folder's path, percent-encoded; the browser build uses a relative name.
 */
#include "shell/title_texts.h"

#include "engine/install_paths.h"

#include <cstdio>

namespace game {

namespace {

// The credits of both builds, around what each is made with.
constexpr std::string_view credits_head =
    "こもれび館\n"
    "\n"
    "企画・プログラム・絵・音\n"
    "こもれび館 制作室\n"
    "\n"
    "絵も音楽も、ぜんぶプログラムで\n"
    "描いて、奏でています\n"
    "\n"
    "このゲームは MIT ライセンスです\n"
    "\n"
    "使わせていただいたソフトウェア\n";
constexpr std::string_view credits_tail =
    "\n"
    "芸人さんたちと館のみんなより\n"
    "遊んでくれて、ありがとう！";

std::string credits(std::string_view made_with)
{
    std::string out(credits_head);
    out += made_with;
    out += credits_tail;
    return out;
}

}

// Built at run time before main, so another file's static initialiser must not read it.
const std::string desktop_credits_text = credits(
    "SDL2・SDL2_ttf・SDL2_mixer\n"
    "Cairo・fontconfig・SQLite\n"
    "nlohmann/json\n"
    "フォント Noto Sans CJK（SIL OFL 1.1）\n");

const std::string web_credits_text = credits(
    "SDL2・SDL2_ttf・SDL2_mixer・SQLite\n"
    "zlib・libpng・FreeType・pixman・Cairo\n"
    "nlohmann/json・Emscripten\n"
    "フォント Noto Sans CJK JP（SIL OFL 1.1）\n");

const std::string_view desktop_privacy_text =
    "こもれび館は、あなたの情報を\n"
    "何ひとつ集めません。\n"
    "遊んだ記録はこのパソコンの中の\n"
    "ファイルにだけ保存され、\n"
    "どこにも送られません。\n"
    "\n"
    "くわしい説明のページを、\n"
    "ブラウザで開きますか？";

const std::string_view web_privacy_text =
    "こもれび館は、あなたの情報を\n"
    "何ひとつ集めません。\n"
    "遊んだ記録はこの端末のブラウザの\n"
    "中にだけ保存され、\n"
    "どこにも送られません。\n"
    "\n"
    "くわしい説明のページを、\n"
    "新しいタブで開きますか？";

#ifdef __EMSCRIPTEN__
const std::string& credits_text = web_credits_text;
const std::string_view privacy_text = web_privacy_text;
#else
const std::string& credits_text = desktop_credits_text;
const std::string_view privacy_text = desktop_privacy_text;
#endif

std::string licences_page_address()
{
#ifdef __EMSCRIPTEN__
    return "licenses.html";
#else
    return {};
#endif
}

namespace {

bool unreserved(unsigned char c)
{
    // The slash stays as it is, so the path keeps its separators.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~' || c == '/';
}

}

std::string file_address(const std::string& path)
{
    std::string out = "file://";
    // Bytes are taken as unsigned: a negative char would be widened and print as eight hex digits.
    for (unsigned char c : path) {
        if (unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the closing zero. A space becomes %20, and
            // a UTF-8 character of three bytes becomes three such groups.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::filesystem::path privacy_page_path()
{
    auto data = engine::find_data_dir(engine::executable_path(), KOMOREBI_INSTALLED_DATA);
    // Stays empty when no data folder is found; joining would give a bare relative privacy.html
    // instead.
    return data.empty() ? std::filesystem::path() : data / "privacy.html";
}

std::string privacy_page_address()
{
#ifdef __EMSCRIPTEN__
    // The web build serves the page beside the game's own.
    return "privacy.html";
#else
    return file_address(privacy_page_path().string());
#endif
}

}
