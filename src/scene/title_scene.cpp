#include "scene/title_scene.h"

#include "engine/button.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "scene/scene_kit.h"
#include "shell/opbutton.h"
#include "shell/privacy.h"
#include "shell/soundnote.h"
#include "shell/title_life.h"
#include "shell/title_texts.h"
#include "shell/ver.h"

#include <string>

namespace game {

namespace {

using engine::color;
using engine::vec2;
using namespace kit;

// The title from the top down: the house's name and its catch line, the note of a fresh
// install between the house and the start button, the start button, the credits and privacy
// buttons side by side under it, and the version in the lower right corner.
constexpr frame house_name { { 0, 330 }, { 680, 160 } };
constexpr frame catch_line { { 0, 215 }, { 680, 56 } };
constexpr frame sound_note { { 0, -200 }, { 560, 92 } };
constexpr vec2 sound_note_words { 520, 72 };
constexpr frame start_button { { 0, -330 }, { 380, 124 } };
constexpr column_stack small_buttons = column_stack::centred(2, 330);
constexpr float small_buttons_y = -480;
constexpr vec2 small_button_size { 300, 96 };
constexpr frame version_label { { 220, -610 }, { 240, 40 } };

// Leaves resting in the light around the house's name, and a star over it; others drifting down
// over everything (the title's life), and the pane over one of the house's lit windows, upstairs
// right of the middle, whose light goes out now and then.
constexpr frame title_star { { 300, 440 }, square(52) };
constexpr float falling_leaf_sizes[] = { 34, 26, 40, 30, 22 };
constexpr frame upstairs_window { { 56, -101.5f }, { 34, 40 } };

// The credits: a sheet over a veil, its body under the ribbon and the hint at its foot.
constexpr frame credits_sheet { { 0, 20 }, { 620, 920 } };
constexpr float credits_title_y = 410;
constexpr frame credits_body { { 0, 15 }, { 560, 680 } };
// Where the build has a page of the licences (the browser), a link to it over the hint.
constexpr frame credits_link { { 0, -350 }, { 460, 56 } };
constexpr frame credits_hint { { 0, -405 }, { 540, 50 } };

// The privacy dialog: its window (which shrinks as it closes), the title on its ribbon, the
// text, the link to the page and the two answers side by side.
constexpr frame privacy_window { { 0, 20 }, { 620, 700 } };
constexpr frame privacy_body { { 0, 90 }, { 570, 320 } };
constexpr frame privacy_link { { 0, -150 }, { 460, 56 } };
constexpr column_stack answers = column_stack::centred(2, 280);
constexpr float answers_y = -255;
constexpr vec2 answer_size { 240, 96 };

engine::game_object& build_credits(engine::game_object& title, opbutton& screen)
{
    // The veil takes every tap, so a tap that closes the credits reaches nothing beneath.
    auto& credits = cancels(blocker(title, "credit", 0.55f));
    credits.set_shown(false);
    auto& sheet = panel(credits, "panel", credits_sheet, "クレジット", credits_title_y, taps::ignored);
    label(sheet, "body", std::string(credits_text), 26, credits_body);
    // The tap on the link is the one tap that leaves the credits open.
    screen.licences_address = licences_page_address();
    if (!screen.licences_address.empty()) {
        auto& link = push_button(sheet, "licences", "", credits_link, "ライセンスの全文（licenses.html）", 23,
            "licences", [&screen] { screen.licences(); });
        link.get_in_children<engine::text>()->set_colour(link_green);
    }
    label(sheet, "hint", "画面のどこかをタップすると閉じます", 22, credits_hint, faded_ink);
    return credits;
}

engine::object_template privacy_dialog(std::string address)
{
    return [address](engine::game_object& parent) -> engine::game_object& {
        auto& dialog = blocker(parent, "privacy", 0.45f);
        auto& p = dialog.add<privacy>();
        p.address = address;
        auto& window = picture(dialog, "window", "popup", privacy_window);
        p.thisobj = &window;
        ribbon_title(window, "プライバシーについて", popup_ribbon(privacy_window.size), 28);
        label(window, "body", std::string(privacy_text), 25, privacy_body);
        auto* owner = &p;
        auto& link = push_button(window, "link", "", privacy_link, "説明のページ（privacy.html）", 23, "urllink",
            [owner, address] { owner->urllink(address); });
        link.get_in_children<engine::text>()->set_colour(link_green);
        push_button(window, "yes", "button", answers.column(0, answer_size, answers_y), "はい", 32, "yes",
            [owner] { owner->yes(); });
        cancels(dialog,
            push_button(window, "no", "button", answers.column(1, answer_size, answers_y), "いいえ", 32, "no",
                [owner] { owner->no(); }));
        return dialog;
    };
}

void decorate_title(engine::game_object& title)
{
    struct leaf_at {
        vec2 at;
        float size;
        color tint;
    };
    // clang-format off
    static constexpr leaf_at leaves[] = {
        { { -280, 520 }, 96, white },   // over the name's left end
        { {  290, 470 }, 72, { 0.85f, 1, 0.8f, 1 } },
        { { -300, 160 }, 60, { 1, 0.95f, 0.8f, 1 } },   // beside the catch line
        { {  300, 130 }, 84, white },
    };
    // clang-format on
    int n = 0;
    for (auto& l : leaves)
        picture(title, "leaf" + std::to_string(++n), "leaf", l.at, square(l.size), l.tint);
    picture(title, "star", "star", title_star);

    auto& life = title.add<title_life>();
    life.unlit_window = picture(title, "window", "window_unlit", upstairs_window).get<engine::image>();
    n = 0;
    for (float side : falling_leaf_sizes)
        life.leaves.push_back(&picture(title, "falling" + std::to_string(++n), "leaf", { centre, square(side) }));
}

}

engine::game_object& build_title(engine::game_object& root, engine::game_object& hub, engine::game_object& opening)
{
    auto& title = root.add_child("title");
    title.size = engine::canvas_size;
    auto& screen = title.add<opbutton>();
    picture(title, "backdrop", "backdrop_title", filling(engine::canvas_size));
    decorate_title(title);
    label(title, "name", "こもれび館", 112, house_name, wood_dark);
    label(title, "catch", "芸人さんだけが住む、ちいさなアパート", 32, catch_line);

    push_button(title, "startb", "button", start_button, "はじめる", 46, "startb", [&screen] { screen.startb(); });
    push_button(title, "creditb", "button", small_buttons.column(0, small_button_size, small_buttons_y), "クレジット",
        32, "credit", [&screen] { screen.credit(); });
    push_button(title, "privacyb", "button", small_buttons.column(1, small_button_size, small_buttons_y),
        "プライバシー", 32, "privacyb", [&screen] { screen.privacyb(); });

    // Between the house and the start button, on a fresh install only.
    auto& note = picture(title, "soundnote", "panel", sound_note);
    label(note, "words", std::string(soundnote::words), 23, centre, sound_note_words, wood_dark);
    note.set_shown(false);
    title.add<soundnote>().note = &note;

    auto& version = label(title, "ver", "", 24, version_label, ink, engine::text_align::right);
    version.object().add<ver>();

    screen.apartcom = &hub;
    screen.op = &opening;
    screen.creditobj = &build_credits(title, screen);
    screen.privacypre = privacy_dialog(privacy_page_address());
    return title;
}

}
