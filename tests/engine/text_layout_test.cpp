#include "engine/text_layout.h"

#include <gtest/gtest.h>

namespace {

using engine::text_layout;

// Every code point is 10 pixels wide.
int fit_tens(std::string_view s, int width)
{
    int count = 0, used = 0;
    for (std::size_t i = 0; i < s.size();
         i += static_cast<std::size_t>(text_layout::utf8_length(static_cast<unsigned char>(s[i])))) {
        if (used + 10 > width)
            break;
        used += 10;
        ++count;
    }
    return count;
}

using lines = std::vector<std::string>;

TEST(TextLayout, BreaksJapaneseAtTheBoxWidthAndAtNewlines)
{
    struct row {
        const char* text;
        int width;
        lines expected;
    };
    const row rows[] = {
        { "あいうえおかきく", 50, { "あいうえお", "かきく" } },
        { "あい\nうえ", 100, { "あい", "うえ" } },
        { "あい\n\nうえ", 100, { "あい", "", "うえ" } },
        { "あいうえお", 0, { "あいうえお" } },   // no width: no wrapping
        { "", 50, { "" } },
        // A comma or full stop hangs at the end of the line, with a closing bracket after it.
        { "あいうえお。かき", 50, { "あいうえお。", "かき" } },
        { "「あいうえ。」かき", 50, { "「あいうえ。」", "かき" } },
        // A small kana or a long vowel mark does not start a line: the character before it goes too.
        { "あいうえおっと", 50, { "あいうえ", "おっと" } },
        { "あいうえおーる", 50, { "あいうえ", "おーる" } },
        // An opening bracket does not end a line.
        { "あいうえ「お」", 50, { "あいうえ", "「お」" } },
        // Latin words break at spaces, and the space is not kept.
        { "ver 0.1.0 build", 60, { "ver", "0.1.0", "build" } },
        { "hello world", 80, { "hello", "world" } },
        // A word longer than the box is cut where it must be.
        { "abcdefghij", 40, { "abcd", "efgh", "ij" } },
        // Even a box narrower than one character makes progress.
        { "あい", 5, { "あ", "い" } },
    };
    for (auto& r : rows)
        EXPECT_EQ(text_layout::break_lines(r.text, r.width, fit_tens), r.expected) << r.text << " @" << r.width;
}

TEST(TextLayout, CarriageReturnsBeforeNewlinesAreDropped)
{
    EXPECT_EQ(text_layout::break_lines("あ\r\nい", 100, fit_tens), (lines { "あ", "い" }));
}

}

namespace {

using engine::text_layout;
using lines = std::vector<std::string>;

// Every code point is 10 pixels wide (again, for this half of the file).
int tens(std::string_view s, int width)
{
    int count = 0;
    for (std::size_t i = 0; i < s.size() && (count + 1) * 10 <= width;
         i += static_cast<std::size_t>(text_layout::utf8_length(static_cast<unsigned char>(s[i]))))
        ++count;
    return count;
}

TEST(TextLayout, WhereTheLineHasRoomAWordIsKeptWhole)
{
    struct row {
        const char* text;
        int width;
        lines expected;
    };
    const row rows[] = {
        // Before the kanji of a new word, not inside 「正座」.
        { "ペンギンが三羽正座してたんです", 80, { "ペンギンが", "三羽正座してたん", "です" } },
        // Before a kanji word after kana, not between the last kana of 「ましょう」.
        { "来月はさらにウケるよう頑張りましょう！！", 170, { "来月はさらにウケるよう", "頑張りましょう！！" } },
        // At a space: a name stays whole.
        { "1 / 5 組目 ミッドナイト岩瀬 ＆ みかんもち", 210, { "1 / 5 組目 ミッドナイト岩瀬 ＆", "みかんもち" } },
        // After punctuation.
        { "はい、わかりました", 50, { "はい、", "わかりま", "した" } },
        // A kanji and the kana after it are one word: the break goes before the kanji.
        { "きょうは頑張りました", 70, { "きょうは", "頑張りました" } },
        // No word ends in the part of the line that could give way: a plain break.
        { "あいうえおかきくけこさしすせそ", 100, { "あいうえおかきくけこ", "さしすせそ" } },
        // A word ending too early would leave the line half empty: a plain break.
        { "あ漢字漢字漢字漢字漢字漢字", 100, { "あ漢字漢字漢字漢字漢", "字漢字" } },
        // The last character of a paragraph does not stand alone on its line, its closing
        // punctuation with it or not.
        { "あいうえおか", 50, { "あいうえ", "おか" } },
        { "あいうえおか！！", 50, { "あいうえ", "おか！！" } },
        // The author's breaks come first and are kept as written.
        { "短い\n行", 100, { "短い", "行" } },
    };
    for (auto& r : rows)
        EXPECT_EQ(text_layout::break_lines(r.text, r.width, tens), r.expected) << r.text << " @" << r.width;
}

TEST(TextEstimate, AJapaneseCharacterIsOneEmAndLatinLettersAreNarrower)
{
    namespace est = engine::text_estimate;
    // Twelve characters at 20: at least 240 for the twelve ems, a little more for the rounding
    // of a smaller window.
    float twelve = est::width("あいうえおかきくけこさし", 20);
    EXPECT_GE(twelve, 240);
    EXPECT_LT(twelve, 255);
    EXPECT_LT(est::width("ver 0.1.0", 20), est::width("あいうえおかきくけ", 20));
    EXPECT_GT(est::width("WWW", 20), est::width("iii", 20));
    // Lines: one line is the font's height; each further line is line_spacing more.
    EXPECT_NEAR(est::height(2, 20) - est::height(1, 20), 20 * text_layout::line_spacing, 2);
    EXPECT_GE(est::height(1, 20), 29);
    EXPECT_EQ(est::height(0, 20), 0);

    auto b = est::lay_out("あいうえおかきく\nけこ", 20, 120);
    EXPECT_EQ(b.lines, (lines { "あいうえお", "かきく", "けこ" }));
    EXPECT_EQ(b.size.y, est::height(3, 20));
    EXPECT_EQ(b.size.x, est::width("あいうえお", 20));
    EXPECT_EQ(est::authored_lines("あ\n\nい"), 3u);
    EXPECT_EQ(est::authored_lines(""), 1u);
}

}
