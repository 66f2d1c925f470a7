/*
 * Compares each commit result with the remembered m_failing, so the guide speaks only when that
 * state changes; a start without a file or with a damaged save is announced once in start().
 */
#include "shell/save_watch.h"

#include "engine/save_store.h"

#include <ostream>

namespace game {

std::string moved_aside_message(const std::string& kept_as)
{
    return "セーブデータがこわれていたので、\n" + kept_as
        + "\nという名前でとっておきました。\n"
          "新しいゲームをはじめますね。";
}

void save_watch::start()
{
    // An unsaved game takes precedence: when both are set, only the unsaved message is posted.
    if (unsaved) {
        g().msgcon.msg = unsaved_message;
        g().msgcon.msgclose = 8.0f;
    } else if (!moved_aside.empty()) {
        g().msgcon.msg = moved_aside_message(moved_aside);
        g().msgcon.msgclose = 10.0f;
    }
}

void save_watch::update()
{
    // The commit of the previous frame: the store commits after every component has run.
    engine::commit_result last = scene().store().last_commit();
    using outcome = engine::commit_result::outcome;
    // A first failure gives true == false and goes on; the next gives true == true and returns.
    // Frames with nothing pending leave m_failing alone, so an idle store never ends an episode.
    if (last.result == outcome::nothing_pending || (last.result == outcome::failed) == m_failing)
        return;
    m_failing = last.result == outcome::failed;
    auto& m = g().msgcon;
    m.msg = m_failing ? save_failed_message : save_recovered_message;
    m.msgclose = m_failing ? 10.0f : 5.0f;
    if (log)
        *log << "komorebi: "
             << (m_failing ? last.message + " The changes are kept and written as soon as saving works again."
                           : "The game is being saved again; nothing of this session was lost.")
             << "\n";
}

}
