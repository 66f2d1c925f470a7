/*
 * Builds the table that opcon plays and holds the fixed texts around it. Each small helper fills
 * one opening_action, so a step reads as a list of cues; fields that a cue has no use for get
 * neutral values, which opcon::act() does not read. opening_steps() builds the table on its first
 * call and returns the same one afterwards. The waits also decide how many idle lines the
 * followers get through, so a changed wait can shift who speaks when.
 */
#include "shell/opening_script.h"

namespace game {

namespace {

using cue = opening_cue;
using role = opening_role;
using bubble = opening_bubble;

opening_action fairy(std::string_view text)
{
    return { cue::fairy, role::none, bubble::talk2, 0, text };
}
// opcon remembers one fairy bubble at a time. Two fairy() cues without this between them would
// lose hold of the first, which has no close time of its own.
opening_action remove_fairy()
{
    return { cue::remove_fairy, role::none, bubble::talk2, 0, {} };
}
// Has to come before any stop, walk or retort, since a command to a walker who does not exist yet
// is dropped. The walkers start out walking, so no walk() is needed after it.
opening_action enter()
{
    return { cue::enter, role::none, bubble::talk2, 0, {} };
}
// Lasts until a walk() reaches the same walker. A retort halts ぽぽろ as well, so from step 25 all
// three stand still until step 39.
opening_action stop(role who)
{
    return { cue::stop, who, bubble::talk2, 0, {} };
}
opening_action walk(role who)
{
    return { cue::walk, who, bubble::talk2, 0, {} };
}
// ぽぽろ stays turned round after the slap; the next walk() faces him forward again.
opening_action retort()
{
    return { cue::retort, role::poporo, bubble::talk2, 0, {} };
}
// Belongs at the very end: it removes the opening, and the sequence with it.
opening_action month()
{
    return { cue::month, role::none, bubble::talk2, 0, {} };
}

// The close time runs apart from the step's wait. Step 27 closes after 2.5 s but waits only 1 s,
// so the answers of step 28 come while his question is still up.
opening_action poporo(bubble b, float closetime, std::string_view text)
{
    return { cue::line, role::poporo, b, closetime, text };
}
opening_action marutan(float closetime, std::string_view text)
{
    return { cue::line, role::marutan, bubble::talk2, closetime, text };
}
opening_action nukumo(float closetime, std::string_view text)
{
    return { cue::line, role::nukumo, bubble::talk2, closetime, text };
}

constexpr bubble talk1 = bubble::talk1;
constexpr bubble talk2 = bubble::talk2;

}

// The fairy is 「てんのこえ」: cheerful, polite, and not quite the ordinary fairy she says she is
// (her name is what television calls the unseen narrator who teases the comedians on a variety
// show). ぽぽろ leads the trio and does the talking, plain and brisk; まるたん is gloomy and
// answers in a word; ぬくも agrees with everybody, politely.
const std::vector<opening_step>& opening_steps()
{
    // The comment before each step gives its number and its start, the sum of the waits before it:
    // 3, then 3 + 8 = 11.0, then 11 + 1.5 = 12.5. The code does not read them, so a changed wait
    // means correcting every later time by hand.
    static const std::vector<opening_step> steps = {
        /*  0   0.0 */ { {}, 3 },
        /*  1   3.0 */
        { { fairy("はじめまして、おおやさん！\n"
                  "わたしはこの館に住む妖精、\n"
                  "「てんのこえ」といいます。\n"
                  "これから館のお仕事を、\n"
                  "そばでおてつだいしますね！") },
            8 },
        /*  2  11.0 */ { { remove_fairy() }, 1.5f },
        /*  3  12.5 */ { { fairy("そうです！　妖精です！") }, 2 },
        /*  4  14.5 */ { { remove_fairy() }, 1.2f },
        /*  5  15.7 */
        { { fairy("どこにでもいる、\n"
                  "ごくふつうの妖精ですよ？") },
            3 },
        /*  6  18.7 */ { { remove_fairy() }, 1.2f },
        /*  7  19.9 */ { { fairy("あやしくないです！") }, 1.7f },
        /*  8  21.6 */ { { remove_fairy() }, 1.2f },
        /*  9  22.8 */ { { fairy("ほんとですって！") }, 1.3f },
        /* 10  24.1 */ { { remove_fairy() }, 1 },
        /* 11  25.1 */ { { fairy("いや……") }, 0.6f },
        /* 12  25.7 */ { { remove_fairy() }, 0.2f },
        // The truth comes out and is cut off 1.2 s in, at about the 38th of its 85 characters:
        // the player reads as far as 「たちにツッコ」.
        /* 13  25.9 */
        { { fairy("そりゃ昔はテレビで「天の声」\n"
                  "なんて呼ばれて、ひな壇の芸人さん\n"
                  "たちにツッコミを入れてましたけど、\n"
                  "番組が終わったら仕事もぱったりで、\n"
                  "しかたなく羽をつけて妖精を名乗って") },
            1.2f },
        /* 14  27.1 */ { { remove_fairy() }, 0.2f },
        /* 15  27.3 */
        { { fairy("コホン。ようこそ「こもれび館」へ！\n"
                  "ここは芸人さんだけが住むアパート。\n"
                  "おおやさんには館を切り盛りして、\n"
                  "お笑いライブも成功させて、\n"
                  "この館を人気にしてほしいんです！") },
            12 },
        /* 16  39.3 */ { { remove_fairy() }, 2 },
        /* 17  41.3 */ { { fairy("おや？　だれか来たみたいですよ！") }, 3 },
        /* 18  44.3 */ { { remove_fairy(), enter() }, 10 },

        // ぽぽろ reads the advertisement aloud; the other two walk on after each stop, chatting
        // about anything else.
        /* 19  54.3 */
        { { poporo(talk2, 4,
                "お？　なんだこの貼り紙。\n"
                "「入居者募集」……？"),
              stop(role::all) },
            6 },
        /* 20  60.3 */ { { walk(role::all) }, 2 },
        /* 21  62.3 */
        { { poporo(talk2, 4,
                "「芸人さん限定」……\n"
                "家賃、たったの6万円！？"),
              stop(role::all) },
            6 },
        /* 22  68.3 */ { { walk(role::all) }, 2 },
        /* 23  70.3 */
        { { poporo(talk2, 4,
                "3人で住んだら、\n"
                "ひとり2万円……！"),
              stop(role::all) },
            6 },
        /* 24  76.3 */ { { walk(role::all) }, 3.5f },
        /* 25  79.8 */
        { { retort(), poporo(talk1, 2.5f, "いや興味持てよ！！ "), stop(role::marutan), stop(role::nukumo) }, 0.5f },
        /* 26  80.3 */ { { marutan(2, "ひいっ！") }, 3 },
        /* 27  83.3 */ { { poporo(talk1, 2.5f, "おれたち、金ないよな？") }, 1 },
        /* 28  84.3 */ { { nukumo(2, "はい "), marutan(2, "まあ ") }, 2 },
        /* 29  86.3 */
        { { poporo(talk1, 2.5f,
              "家賃は安いほうが\n"
              "いいよな？") },
            1 },
        /* 30  87.3 */ { { nukumo(2, "はい "), marutan(2, "まあ ") }, 2 },
        /* 31  89.3 */
        { { poporo(talk1, 2.5f,
              "3人で割ったら\n"
              "安いよな？") },
            3 },
        /* 32  92.3 */ { { nukumo(2, "……そうですかねぇ？") }, 0.5f },
        /* 33  92.8 */
        { { retort(),
              poporo(talk1, 6,
                  "いや安いだろ！！\n"
                  "月2万だぞ、月2万！\n"
                  "屋根と壁と床が\n"
                  "ついてくるんだぞ！！") },
            6.5f },
        /* 34  99.3 */
        { { nukumo(3,
              "言われてみれば、\n"
              "安いですね！") },
            2.8f },
        /* 35 102.1 */ { { marutan(1.5f, "……安いな") }, 2 },
        /* 36 104.1 */
        { { nukumo(4,
              "でも大きなお買い物\n"
              "ですし、いちど\n"
              "持ち帰りませんか？") },
            4.5f },
        /* 37 108.6 */
        { { poporo(talk1, 3,
              "よし！　前向きに\n"
              "検討しよう！") },
            1.5f },
        /* 38 110.1 */ { { nukumo(2, "はい "), marutan(2, "……じゃ、ども") }, 2.5f },
        /* 39 112.6 */ { { walk(role::all) }, 2.5f },

        /* 40 115.1 */
        { { fairy("おっ、これは……\n"
                  "脈アリかもしれませんね！") },
            3 },
        /* 41 118.1 */ { { remove_fairy() }, 0.5f },
        /* 42 118.6 */
        { { fairy("館の人気が上がると、\n"
                  "もっとたくさんの芸人さんが\n"
                  "住みに来てくれますよ。\n"
                  "人気を上げるには、お笑いライブを\n"
                  "成功させるのがいちばんです！") },
            10 },
        /* 43 128.6 */ { { remove_fairy() }, 0.5f },
        /* 44 129.1 */
        { { fairy("ネタのこと、住人さんの不満のこと、\n"
                  "そのほかいろいろは……\n"
                  "遊びながら少しずつ\n"
                  "覚えていけば大丈夫ですよ！") },
            10 },
        /* 45 139.1 */ { { remove_fairy() }, 0.5f },
        /* 46 139.6 */
        { { fairy("さあ、新しい住人さんを\n"
                  "待ってみましょう！\n"
                  "来月までに、お部屋が\n"
                  "うまるといいですね！") },
            8 },
        /* 47 147.6 */ { { remove_fairy() }, 3 },
        /* 48 150.6 */ { { month() }, 0 },
    };
    return steps;
}

const std::array<std::string_view, 3> marutan_idle_lines = {
    "帰る家が\nほしい……",
    "財布の中……\nレシートしかない",
    "次のオーディションも\nどうせ落ちる……",
};

// Her clock starts at 0, so her first two answers fall due about 4.5 s and 9 s into step 18, just
// inside its 10 s. With a wait of 8.5 s she would miss the second and answer one line behind from
// then on.
const std::array<std::string_view, 3> nukumo_idle_lines = {
    "ほしいですねぇ！\nわかります！",
    "レシートがあるなら\nまだ大丈夫ですよ！",
    "まるたんさんなら\nいけるんじゃないですか！ ",
};

// Steps 19 and 21 quote these words separately, and the 2万円 of steps 23 and 33 is this rent split
// three ways, so a new rent has to be changed there too.
const std::string_view advertisement_text = "入居者募集！\n芸人さん限定\n家賃 月6万円";

}
