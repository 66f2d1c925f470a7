/*
 * Writes the game out as a dated copy and loads a save the player offers. saveout() does its work
 * in one call and reports where the copy went. Loading is spread over frames: savein() asks for a
 * file, update() takes whatever arrives, checks it and opens a question, and yes() or no() settles
 * it. Meanwhile the checked values wait in m_offered, and a set m_confirm marks the question as
 * open and keeps a second file from replacing them.
 */
#include "shell/save_transfer.h"

#include "engine/services.h"
#include "engine/sqlite_store.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <vector>

namespace game {

namespace {

// Ends in a line break because saveout() appends the folder and the file name.
constexpr const char* handed_over_here = "セーブを書き出しました！\n";
constexpr const char* downloaded =
    "セーブを書き出しました！\n"
    "ダウンロードしたファイルを、\n"
    "ほかの端末の「セーブを読み込む」で\n"
    "読み込めば、続きから遊べます。";
constexpr const char* downloaded_with_damaged =
    "セーブを書き出しました！\n"
    "こわれていた古いセーブも、\n"
    "いっしょにダウンロードしました。";
constexpr const char* not_handed_over =
    "ごめんなさい、セーブを\n"
    "書き出せませんでした……";
constexpr const char* choose =
    "読み込むセーブのファイルを、\n"
    "選んでくださいね。";
constexpr const char* drop_it =
    "読み込むセーブのファイルを、\n"
    "この画面にドラッグして\n"
    "はなしてくださいね。";
constexpr const char* kept = "いまのゲームは、そのままですよ。";

// update() calls this only for verdicts other than save; that case is listed so that the switch
// names each verdict without a default.
std::string refusal(engine::save_check::verdict v)
{
    using verdict = engine::save_check::verdict;
    switch (v) {
    case verdict::damaged:
        return std::string("このセーブは、こわれているみたいです……\n読み込めませんでした。\n") + kept;
    case verdict::newer:
        return std::string("このセーブは、新しいバージョンの\nこもれび館のものなので、\n読み込めませんでした。\n")
            + kept;
    case verdict::unreadable:
        return std::string("ファイルを読めませんでした……\n") + kept;
    case verdict::not_a_save:
    case verdict::save:
        break;
    }
    return std::string("このファイルは、こもれび館の\nセーブではないみたいです。\n") + kept;
}

}

// Uses the player's local date, so two copies made on one day ask for the same name. The ten
// characters of the date and the terminator fit in the 16 bytes of stamp.
std::string save_transfer::copy_name()
{
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d", &local);
    return std::string("komorebi-save-") + stamp + ".db";
}

// Fills the guide's single message slot: a second call before msgcon's next update replaces the
// first message.
void save_transfer::say(const std::string& words, float seconds)
{
    g().msgcon.msg = words;
    g().msgcon.msgclose = seconds;
}

namespace {

// The damaged saves the store kept beside the save (save.db.broken-YYYYMMDD-HHMMSS, without the
// journals that went with them), oldest first.
std::vector<std::filesystem::path> kept_aside(const engine::save_store& store)
{
    std::vector<std::filesystem::path> out;
    // Only the SQLite store has a path to search beside; for another kind of store the list stays
    // empty.
    auto* file = dynamic_cast<const engine::sqlite_store*>(&store);
    if (!file)
        return out;
    std::error_code ec;
    const std::string prefix = file->path().filename().string() + ".broken-";
    for (const auto& entry : std::filesystem::directory_iterator(file->path().parent_path(), ec)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm")
            && !name.ends_with("-journal"))
            out.push_back(entry.path());
    }
    // The stamp runs from year down to second at a fixed width, so sorting by name is sorting by
    // time.
    std::sort(out.begin(), out.end());
    return out;
}

}

void save_transfer::saveout()
{
    g().soundman.request(effect::se_click);
    auto& store = scene().store();
    // The copy is the game as it stands: every change of this month committed first.
    store.flush();
    engine::save_values values = store.values();
    auto& services = scene().services();
    auto result = services.hand_over_file(copy_name(),
        [&values](const std::filesystem::path& path) { return engine::write_save_file(values, path); });
    // Where the player cannot reach the game's files, a damaged save the game kept aside goes with
    // the copy, as it was found (it stays kept as well).
    int damaged = 0;
    if (result.error.empty() && services.files_out_of_reach()) {
        for (auto& broken : kept_aside(store)) {
            // ".broken-" is 8 characters long, so what follows is the stamp:
            // save.db.broken-YYYYMMDD-HHMMSS becomes komorebi-damaged-YYYYMMDD-HHMMSS.db. The
            // search cannot fail, as kept_aside() lists only names containing it.
            std::string name = "komorebi-damaged-"
                + broken.filename().string().substr(broken.filename().string().rfind(".broken-") + 8) + ".db";
            auto copied = services.hand_over_file(name, [&broken](const std::filesystem::path& path) {
                std::error_code ec;
                std::filesystem::copy_file(broken, path, ec);
                return ec ? ec.message() : std::string();
            });
            // A damaged save that cannot be handed over is merely not counted; the main copy is
            // still reported as a success.
            damaged += copied.error.empty() ? 1 : 0;
        }
    }
    if (!result.error.empty()) {
        if (log)
            *log << "komorebi: the save could not be handed over: " << result.error << "\n";
        say(not_handed_over, 5);
    } else if (result.downloaded) {
        say(damaged > 0 ? downloaded_with_damaged : downloaded, 7);
    } else {
        auto folder = result.path.parent_path().string();
        say(handed_over_here + folder + "/\n" + result.path.filename().string(), 8);
        if (log)
            *log << "komorebi: the save was copied to " << result.path.string() << "\n";
    }
}

void save_transfer::savein()
{
    g().soundman.request(effect::se_click);
    if (m_confirm)
        return;
    say(scene().services().ask_for_file() ? choose : drop_it, 6);
}

void save_transfer::on_enable()
{
    // Whatever was dropped while the panel was closed was not meant for it.
    while (scene().services().take_file()) { }
}

void save_transfer::update()
{
    // Taken before the check on m_confirm, so a file that arrives while the question is open is
    // used up and dropped instead of raising a new question after the answer.
    auto file = scene().services().take_file();
    if (!file || m_confirm)
        return;
    engine::save_check found = engine::check_save_file(*file);
    if (found.result != engine::save_check::verdict::save) {
        if (log)
            *log << "komorebi: " << file->string() << " was not loaded: " << found.reason << "\n";
        say(refusal(found.result), 7);
        return;
    }
    // The values are kept, not the path: yes() loads exactly what was checked, even if the file
    // has changed since.
    m_offered = std::move(found.values);
    if (confirmpre)
        m_confirm = &scene().instantiate(confirmpre, object());
}

void save_transfer::yes()
{
    g().soundman.request(effect::se_click);
    close_dialog();
    scene().services().request_restart(std::move(m_offered));
    m_offered.clear();
}

void save_transfer::no()
{
    g().soundman.request(effect::se_click);
    close_dialog();
    m_offered.clear();
    say(std::string("読み込むのをやめました。\n") + kept, 4);
}

void save_transfer::close_dialog()
{
    if (auto* dialog = m_confirm.get())
        scene().remove(*dialog);
    // Clearing the reference lets savein() and update() accept a file again.
    m_confirm = {};
}

}
