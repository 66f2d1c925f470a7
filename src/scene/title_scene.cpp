#include "scene/title_scene.h"

#include "engine/button.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "scene/scene_kit.h"
#include "shell/opbutton.h"
#include "shell/privacy.h"
#include "shell/soundnote.h"
#include "shell/title_texts.h"
#include "shell/ver.h"

#include <string>

namespace game {

namespace {

using engine::color;
using engine::vec2;
using namespace kit;

engine::game_object& build_credits(engine::game_object& title, opbutton& screen)
{
    // The veil takes every tap, so a tap that closes the credits reaches nothing beneath.
    auto& credits = blocker(title, "credit", 0.55f);
    credits.set_shown(false);
    auto& sheet = panel(credits, "panel", { 0, 20 }, { 620, 920 }, "クレジット", 410, taps::ignored);
    label(sheet, "body", std::string(credits_text), 26, { 0, 15 }, { 560, 680 });
    // Where the build has a page of the licences (the browser), a link to it; the tap on it is
    // the one tap that leaves the credits open.
    screen.licences_address = licences_page_address();
    if (!screen.licences_address.empty()) {
        auto& link = push_button(sheet, "licences", "", { 0, -350 }, { 460, 56 }, "ライセンスの全文（licenses.html）",
            23, "licences", [&screen] { screen.licences(); });
        link.get_in_children<engine::text>()->set_colour(link_green);
    }
    label(sheet, "hint", "画面のどこかをタップすると閉じます", 22, { 0, -405 }, { 540, 50 }, faded_ink);
    return credits;
}

engine::object_template privacy_dialog(std::string address)
{
    return [address](engine::game_object& parent) -> engine::game_object& {
        auto& dialog = blocker(parent, "privacy", 0.45f);
        auto& p = dialog.add<privacy>();
        p.address = address;
        auto& window = picture(dialog, "window", "popup", { 0, 20 }, { 620, 700 });
        p.thisobj = &window;
        // The popup wears its ribbon across the top edge; the title sits under it.
        label(window, "title", "プライバシーについて", 34, { 0, 230 }, { 540, 60 }, wood_dark);
        label(window, "body", std::string(privacy_text), 25, { 0, 40 }, { 570, 300 });
        auto* owner = &p;
        auto& link = push_button(window, "link", "", { 0, -150 }, { 460, 56 }, "説明のページ（privacy.html）", 23,
            "urllink", [owner, address] { owner->urllink(address); });
        link.get_in_children<engine::text>()->set_colour(link_green);
        push_button(window, "yes", "button", { -140, -255 }, { 240, 96 }, "はい", 32, "yes", [owner] { owner->yes(); });
        push_button(window, "no", "button", { 140, -255 }, { 240, 96 }, "いいえ", 32, "no", [owner] { owner->no(); });
        return dialog;
    };
}

void decorate_title(engine::game_object& title)
{
    // Leaves drifting in the light around the house's name, and a star over it.
    struct leaf_at {
        vec2 at;
        float size;
        color tint;
    };
    const leaf_at leaves[] = {
        { { -280, 520 }, 96, white },
        { { 290, 470 }, 72, { 0.85f, 1, 0.8f, 1 } },
        { { -300, 160 }, 60, { 1, 0.95f, 0.8f, 1 } },
        { { 300, 130 }, 84, white },
    };
    int n = 0;
    for (auto& l : leaves)
        picture(title, "leaf" + std::to_string(++n), "leaf", l.at, { l.size, l.size }, l.tint);
    picture(title, "star", "star", { 300, 440 }, { 52, 52 });
}

}

engine::game_object& build_title(engine::game_object& root, engine::game_object& hub, engine::game_object& opening)
{
    auto& title = root.add_child("title");
    title.size = engine::canvas_size;
    auto& screen = title.add<opbutton>();
    picture(title, "backdrop", "backdrop_title", { 0, 0 }, engine::canvas_size);
    decorate_title(title);
    label(title, "name", "こもれび館", 112, { 0, 330 }, { 680, 160 }, wood_dark);
    label(title, "catch", "芸人さんだけが住む、ちいさなアパート", 32, { 0, 215 }, { 680, 56 });

    push_button(title, "startb", "button", { 0, -330 }, { 380, 124 }, "はじめる", 46, "startb",
        [&screen] { screen.startb(); });
    push_button(title, "creditb", "button", { -165, -480 }, { 300, 96 }, "クレジット", 32, "credit",
        [&screen] { screen.credit(); });
    push_button(title, "privacyb", "button", { 165, -480 }, { 300, 96 }, "プライバシー", 32, "privacyb",
        [&screen] { screen.privacyb(); });

    // Between the house and the start button, on a fresh install only.
    auto& note = picture(title, "soundnote", "panel", { 0, -200 }, { 560, 92 });
    label(note, "words", std::string(soundnote::words), 23, { 0, 0 }, { 520, 72 }, wood_dark);
    note.set_shown(false);
    title.add<soundnote>().note = &note;

    auto& version = label(title, "ver", "", 24, { 220, -610 }, { 240, 40 }, ink, engine::text_align::right);
    version.object().add<ver>();

    screen.apartcom = &hub;
    screen.op = &opening;
    screen.creditobj = &build_credits(title, screen);
    screen.privacypre = privacy_dialog(privacy_page_address());
    return title;
}

}
