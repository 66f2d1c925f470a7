#pragma once
// Tells the player when the game stops being saved, and when saving works again. The save store
// keeps a failed commit and retries it at every later commit, so a full disk or a save folder
// deleted under the running game would otherwise lose months without a word. Each frame this
// reads how the store's last commit went: the first failure of an episode posts a guide message
// and writes one line to the log; the first success after it says that saving works again. A
// failure that persists is told once, not every frame. When the game starts without a save file
// at all (the start-up message on standard error says why), the guide says so once at start, and
// so it does when the save was damaged and kept aside under another name while a new game began.

#include "state/game_component.h"

#include <iosfwd>
#include <string>

namespace game {

class save_watch final : public game_component {
public:
    std::ostream* log = nullptr;   // where the one-line reports go (standard error); none when null
    bool unsaved = false;          // set before the first frame: this game is played without a save file
    std::string moved_aside;       // set before the first frame: the name the damaged save was kept under

    bool failing() const { return m_failing; }

protected:
    void start() override;
    void update() override;

private:
    bool m_failing = false;   // inside a failure episode: told, not yet recovered
};

// The guide's words when saving fails, at a start without a save file, and when saving works again.
inline constexpr const char* save_failed_message =
    "たいへん！セーブできませんでした……\n"
    "ディスクの空きやセーブのフォルダを\n"
    "確かめてくださいね。\n"
    "なおるまで、遊んだ分は残りません！";
inline constexpr const char* unsaved_message =
    "ごめんなさい！\n"
    "ここにはセーブできないみたいです……\n"
    "このまま遊べますが、\n"
    "ここからの分は残りません。";
// The guide's words at the start of a new game when the save was damaged and kept as `kept_as`.
std::string moved_aside_message(const std::string& kept_as);
inline constexpr const char* save_recovered_message =
    "セーブできるようになりました！\n"
    "遊んだ分は、ちゃんと残りましたよ。";

}
