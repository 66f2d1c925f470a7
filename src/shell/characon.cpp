/*
 * Drives a walker through one pending command: update turns com into an animator trigger and the
 * move flag, then clears it. on_enable queues the first walk, a due stop queues talk, and the
 * talking sequence queues walk again once its wait ends. Within a frame the clock comes first,
 * then the step, then the command, so a new command changes his stepping only from the next frame.
 */
#include "shell/characon.h"

#include "engine/animator.h"
#include "engine/game_object.h"
#include "shell/bubble_fit.h"
#include "shell/textcon.h"

namespace game {

namespace {

// A comedian's idle thoughts: money, food, part-time work, the stage and the house. The bubble
// holds 4 lines of 12 characters; each line stays long enough to be read.
constexpr std::array<muttered_line, 18> idle_lines { {
    { "ここ、こもれび館って\n芸人しか住めない\nアパートなんだって ", 4 },
    { "ごはん何にしよう……？ ", 3 },
    { "今月の家賃……\nちゃんと払えるかな…… ", 4 },
    { "バイトのシフト\nまた増やさなきゃ…… ", 4 },
    { "いつかテレビに出て\n大きな劇場で\nやってみたいなあ ", 4 },
    { "お財布の中身……\n小銭だけだ ", 3 },
    { "コンビニの廃棄弁当\nもらえないかなあ ", 4 },
    { "おなかすいた ", 2 },
    { "新ネタ\n思いついたかも！ ", 2.5f },
    { "バイト先の店長に\nまた怒られちゃった…… ", 4 },
    { "次のライブで\nウケたら\nきっと売れっ子に\nなれるはず！ ", 5 },
    { "館の壁、うすいから\nとなりのネタ合わせ\n全部きこえるんだよね ", 4 },
    { "もやし炒め\n今日で五日目だ…… ", 4 },
    { "一発ギャグ\n考えなきゃ…… ", 3 },
    { "♪ふわふわ　もちもち\nぴよぴよ　ぽんぽこ\nこもれび　びびびん\nおやちん　まってて♪ ", 6 },
    { "鬱 ", 1.5f },
    { "いつか大家さんに\n恩返しできるくらい\nビッグになるぞ！ ", 4.5f },
    { "百円拾った！\nいや、ボタンだった…… ", 4 },
} };

}

const std::array<muttered_line, 18>& characon::lines()
{
    return idle_lines;
}

void characon::on_enable()
{
    auto& self = object();
    for (std::size_t i = 0; i < self.child_count(); ++i)
        scene().remove(self.child(i));
    com = walk;
    timerandom = scene().random().range(stop_min, stop_max);
    left = scene().random().range(0, 2) == 1;
    // Only x is replaced below, so his height and vertical scale stay as placed.
    pos = self.position;
    scl = self.scale;
    pos.x = left ? -enter_x : enter_x;
    scl.x = left ? -1 : 1;
    self.position = pos;
    self.scale = scl;
}

void characon::update()
{
    auto& self = object();
    ++m_frames;
    timecount = static_cast<float>(static_cast<double>(m_frames) * engine::scene::dt);
    // The longest line lasts 6 s, less than stop_min's 7, so one talk is over before the next stop
    // falls due.
    if (timecount > timerandom) {
        timerandom = scene().random().range(stop_min, stop_max);
        m_frames = 0;
        timecount = 0;
        if (in_sight())
            com = talk;
    }
    if (move) {
        pos = self.position;
        pos.x += left ? step : -step;
        self.position = pos;
    }
    switch (com) {
    case walk:
        trigger("walk");
        move = true;
        com = none;
        break;
    case talk:
        trigger("stop");
        start_sequence("talk", talking());
        move = false;
        com = none;
        break;
    default:
        break;
    }
    // Starting at 420 he must cross 920 units to pass the far limit, about 1,315 steps of 0.7.
    if (self.position.x > leave_x || self.position.x < -leave_x)
        scene().remove(self);
}

engine::sequence characon::talking()
{
    auto& tmpl = left ? talk1pre : talk2pre;
    // The upper bound is exclusive, giving 0 to 17 for the 18 lines. The table is static, so this
    // reference stays valid across the wait.
    const auto& line = idle_lines[static_cast<std::size_t>(scene().random().range(0, 18))];
    // The bubble finds its own place over him, clear of the others' lines.
    open_bubble(scene(), tmpl, object(), line.text, line.closetime);
    co_await engine::wait_seconds(line.closetime);
    com = walk;
}

bool characon::in_sight() const
{
    return in_canvas(scene(), object());
}

void characon::trigger(const char* name)
{
    object().get<engine::animator>()->set_trigger(name);
}

void characon::check_partners() const
{
    need(talk1pre, "talk1pre (his bubble from the left)");
    need(talk2pre, "talk2pre (his bubble from the right)");
    need_beside<engine::animator>("an animator on its object");
}

}
