#pragma once
// The settings' two buttons that take the save from one device to another. セーブを書き出す
// commits the save and hands the player a copy with the date in its name: the browser downloads
// it, the desktop leaves it in its download folder and the guide tells the path. セーブを読み込む
// asks for a file (the browser's picker, zenity's dialog where it is installed, otherwise a file
// dropped onto the window) and looks at it as the game looks at its own save at start: anything
// that is not a save of the game is refused with a guide message and the game goes on; a save is
// offered in a dialog, whose yes ends this game and starts the game again at the title on it.
// It sits on the settings panel, so files are taken up only while the panel is open; one that
// arrived while it was closed is let go when it opens.

#include "engine/save_store.h"
#include "engine/scene.h"
#include "state/game_component.h"

#include <iosfwd>
#include <string>

namespace game {

class save_transfer final : public game_component {
public:
    engine::object_template confirmpre;   // the dialog that asks before the save is replaced, set in the scene
    std::ostream* log = nullptr;          // one line on what was refused and why; none when null

    // Bound to the two buttons.
    void saveout();
    void savein();
    // Bound to the dialog's buttons.
    void yes();
    void no();

    // The name a copy of the save is given on the day: komorebi-save-YYYY-MM-DD.db.
    static std::string copy_name();

protected:
    void on_enable() override;
    void update() override;

private:
    void say(const std::string& words, float seconds);
    void close_dialog();

    engine::object_ref m_confirm;
    engine::save_values m_offered;
};

// The question before a loaded save replaces the current one.
inline constexpr const char* replace_question = "いまのセーブは上書きされます。よろしいですか？";

}
