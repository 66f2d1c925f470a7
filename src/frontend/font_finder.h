#pragma once
// Finds the font the game writes its Japanese text in. By default fontconfig is asked for a face
// that covers the language "ja", preferring Noto Sans CJK JP (Debian's fonts-noto-cjk); a path
// given on the command line (--font) overrides it. Font collections (.ttc) hold several faces,
// so a face is a file and the index of the face inside it.

#include <optional>
#include <string>
#include <variant>

namespace frontend {

struct font_face {
    std::string path;
    int index = 0;          // the face inside a collection; 0 for a single-face file
    std::string family;     // as fontconfig names it, for messages; may be empty
    bool japanese = true;   // the face covers Japanese (false only for a --font file that does not)
};

struct font_missing {
    std::string message;   // says what to install or pass, ready for standard error
};

class font_finder {
public:
    static constexpr const char* preferred_family = "Noto Sans CJK JP";
    static constexpr const char* debian_package = "fonts-noto-cjk";

    // The explicit path if one is given, otherwise the best installed Japanese face; when that is
    // not the preferred family, one line on standard error (once a run) says which face it is. A
    // given font without Japanese letters gives way to the installed Japanese face, with a warning
    // on standard error, once a run.
    static std::variant<font_face, font_missing> find(const std::optional<std::string>& path);

    // The installed face fontconfig offers for "ja", or nothing when no face covers Japanese.
    static std::optional<font_face> find_japanese();
    // The face to use from one file: the first face of a collection that covers Japanese
    // (preferring a "JP" family), else its first face; nothing when fontconfig cannot read it.
    static std::optional<font_face> from_file(const std::string& path);
};

}
