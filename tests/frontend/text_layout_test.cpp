#include "frontend/text_layout.h"

#include <gtest/gtest.h>

namespace {

using frontend::text_layout;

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

TEST(FrontendTextLayout, BreaksJapaneseAtTheBoxWidthAndAtNewlines)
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

TEST(FrontendTextLayout, CarriageReturnsBeforeNewlinesAreDropped)
{
    EXPECT_EQ(text_layout::break_lines("あ\r\nい", 100, fit_tens), (lines { "あ", "い" }));
}

}
