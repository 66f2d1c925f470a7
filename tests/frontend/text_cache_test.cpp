#include "frontend_fixture.h"

#include "engine/game_object.h"
#include "engine/text.h"

namespace {

using frontend_test::scene_holder;
using frontend_test::software_target;

engine::text& add_text(engine::game_object& root, const std::string& value, float x, float y)
{
    auto& o = root.add_child("t");
    o.position = { x, y };
    o.size = { 300, 80 };
    return o.add<engine::text>(value, 28);
}

TEST(FrontendTextCache, RasterisesATextOnlyWhenWhatItShowsChanges)
{
    FRONTEND_REQUIRE_FONT(face);
    scene_holder h;
    engine::text *a = nullptr, *b = nullptr;
    h.scene.build([&](engine::game_object& root) {
        a = &add_text(root, "こんにちは", 0, 200);
        b = &add_text(root, "家賃 60,000円", 0, 0);
        add_text(root, "", 0, -200);
    });
    software_target target(face);
    target.draw(h.scene);
    EXPECT_EQ(target.stats().texts_rasterised, 2u) << "the empty text has nothing to rasterise";
    EXPECT_EQ(target.stats().texts, 2);

    struct step {
        const char* what;
        std::function<void()> change;
        std::uint64_t rasterised;
    };
    const step steps[] = {
        { "nothing changed", [] {}, 0 },
        { "the same string set again", [&] { a->set("こんにちは"); }, 0 },
        { "a new string", [&] { a->set("こんばんは"); }, 1 },
        { "a colour change is applied when drawing",
            [&] {
                b->set_colour({ 1, 0, 0, 0.5f });
            },
            0 },
        { "alignment", [&] { b->set_align(engine::text_align::left); }, 1 },
        { "font size", [&] { a->set_font_size(40); }, 1 },
        { "a wider box wraps differently", [&] { b->object().size.x = 500; }, 1 },
        { "hidden", [&] { a->object().set_shown(false); }, 0 },
        { "shown again, still cached", [&] { a->object().set_shown(true); }, 0 },
    };
    for (auto& s : steps) {
        s.change();
        target.draw(h.scene);
        EXPECT_EQ(target.stats().texts_rasterised, s.rasterised) << s.what;
    }
    // While the window is being resized the old textures are stretched; once its size has
    // settled every text is rasterised again at the new pixel size, once.
    const frontend::letterbox smaller(360, 640);
    target.draw(h.scene, smaller);
    EXPECT_EQ(target.stats().texts_rasterised, 0u);
    EXPECT_EQ(target.stats().texts, 2);
    std::uint64_t total = 0;
    for (int i = 0; i < frontend::tree_renderer::settle_frames + 2; ++i) {
        target.draw(h.scene, smaller);
        total += target.stats().texts_rasterised;
    }
    EXPECT_EQ(total, 2u);
    target.draw(h.scene, smaller);
    EXPECT_EQ(target.stats().texts_rasterised, 0u);
}

TEST(FrontendTextCache, AnotherWidgetUnderTheSameKeyIsRasterisedAfresh)
{
    FRONTEND_REQUIRE_FONT(face);
    frontend::text_cache cache(face);
    ASSERT_EQ(cache.open(), "");
    scene_holder h;
    engine::text *one = nullptr, *two = nullptr;
    h.scene.build([&](engine::game_object& root) {
        one = &add_text(root, "いち", 0, 0);
        two = &add_text(root, "に", 0, 0);
    });
    auto& first = cache.get(1, *one, 28, 300);
    ASSERT_FALSE(first.lines.empty());
    EXPECT_NE(first.lines[0].mask, nullptr);
    EXPECT_GT(first.width, 0);
    cache.get(1, *one, 28, 300);
    EXPECT_EQ(cache.rasterised(), 1u);
    cache.get(1, *two, 28, 300);
    EXPECT_EQ(cache.rasterised(), 2u);
}

TEST(FrontendTextCache, WrappedLinesStackInsideTheBox)
{
    FRONTEND_REQUIRE_FONT(face);
    frontend::text_cache cache(face);
    ASSERT_EQ(cache.open(), "");
    scene_holder h;
    engine::text *one = nullptr, *three = nullptr;
    h.scene.build([&](engine::game_object& root) {
        one = &add_text(root, "あいうえお", 0, 0);
        three = &add_text(root, "あいうえお\nかきくけこ\nさしすせそ", 0, 0);
    });
    auto single = cache.get(1, *one, 30, 400);
    auto triple = cache.get(2, *three, 30, 400);
    EXPECT_GT(triple.height, single.height * 2);
    // Narrower than the line: it wraps, so it is taller and no wider than the box.
    auto wrapped = cache.get(3, *one, 30, 70);
    EXPECT_LE(wrapped.width, 70 + 30);
    EXPECT_GT(wrapped.height, single.height);
}

}

namespace {

// A bubble reveals its words letter by letter: each step renders only the line that grew, and
// every line sits where it will sit in the whole text, which breaks otherwise than its beginnings
// would (a kana never ends a paragraph alone, so "あいうえおか／き" would be "あいうえお／かき").
TEST(FrontendTextCache, ARevealRendersOnlyTheLineThatGrewWhereTheWholeTextPutsIt)
{
    FRONTEND_REQUIRE_FONT(face);
    frontend::text_cache cache(face);
    ASSERT_EQ(cache.open(), "");
    frontend_test::scene_holder h;
    engine::text* t = nullptr;
    engine::text* whole = nullptr;
    h.scene.build([&](engine::game_object& root) {
        t = &add_text(root, "", 0, 0);
        whole = &add_text(root, "", 0, 0);
    });
    // Three lines of six characters in a box that holds six.
    const std::string kana = "あいうえおかきくけこさしすせそたちつ";
    whole->set(kana);
    const frontend::text_texture done = [&] {
        const auto& made = cache.get(2, *whole, 30, 6 * 30 + 10);
        frontend::text_texture copy;
        copy.width = made.width;
        copy.height = made.height;
        for (auto& l : made.lines) {
            frontend::text_line placed;
            placed.value = l.value;
            placed.x = l.x;
            placed.y = l.y;
            copy.lines.push_back(std::move(placed));
        }
        return copy;
    }();
    ASSERT_EQ(done.lines.size(), 3u);
    std::vector<std::uint64_t> first_serials;
    for (std::size_t shown = 1; shown <= 18; ++shown) {
        t->reveal(kana, shown * 3);
        EXPECT_EQ(t->str(), kana.substr(0, shown * 3));
        std::uint64_t lines_before = cache.lines_rendered();
        const auto& made = cache.get(1, *t, 30, 6 * 30 + 10);
        EXPECT_EQ(cache.lines_rendered() - lines_before, 1u) << shown << " characters shown";
        ASSERT_EQ(made.lines.size(), 3u) << shown;
        EXPECT_EQ(made.height, done.height) << "the block the whole text takes, from the first letter";
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(made.lines[i].y, done.lines[i].y);
            if (!made.lines[i].value.empty()) {
                EXPECT_EQ(made.lines[i].x, done.lines[i].x) << "line " << i << " at " << shown;
            }
        }
        // The lines above the growing one keep their masks.
        for (std::size_t i = 0; i < first_serials.size() && (i + 1) * 6 < shown; ++i)
            EXPECT_EQ(made.lines[i].serial, first_serials[i]) << "line " << i << " at " << shown;
        if (shown % 6 == 0)
            first_serials.push_back(made.lines[shown / 6 - 1].serial);
    }
    // Set as a text of its own, the beginning breaks as its own lines again.
    t->set(kana.substr(0, 7 * 3));
    EXPECT_EQ(cache.get(1, *t, 30, 6 * 30 + 10).lines.size(), 2u);
}

}
