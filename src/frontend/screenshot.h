#pragma once
// Screenshots of the current frame for the headless driver: the tree is drawn with SDL's
// software renderer onto a 720 x 1280 surface and written as a PNG. Needs no display and no
// audio device, only a Japanese font (the same one the window would use).

#include <optional>
#include <string>

namespace engine {
class scene;
}

namespace frontend {

enum class screenshot_file {
    replace,   // a file already at the path is replaced
    new_only   // only a new file is made: nothing at the path, not even a symbolic link
};

// Writes the scene's current frame to `path`; returns "" or what went wrong.
std::string write_screenshot(engine::scene& scene, const std::string& path, const std::optional<std::string>& font_path,
    screenshot_file file = screenshot_file::replace);

}
