#include "scene/shell_scene.h"

#include "engine/animator.h"
#include "engine/audio_player.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "scene/hub_scene.h"
#include "scene/opening_scene.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "scene/show_scene.h"
#include "screens/buttoncon.h"
#include "shell/msgcon.h"
#include "shell/opbutton.h"
#include "shell/privacy.h"
#include "shell/shell_animations.h"
#include "shell/soundman.h"
#include "shell/textcon.h"
#include "shell/ver.h"
#include "shell/volumecon.h"

#include <cstdio>
#include <functional>
#include <string_view>

namespace game {

static_assert(msgwaku_name == guide_window_name, "the driver finds the guide windows by the bubbles' name");

namespace {

using engine::color;
using engine::vec2;
using namespace kit;

// The volume sliders run over the mixer's whole useful range, silence at the left.
constexpr float volume_min = engine::audio_mixer::silence_db;
constexpr float volume_max = 0;

// ---- sound --------------------------------------------------------------------------------

struct clip_length {
    std::string_view name;
    float seconds;
    const engine::audio_clip* soundman::* field;
};

// The front-end synthesises each clip from its name and length.
constexpr clip_length clip_lengths[] = {
    { "bgm_op", 32, &soundman::bgm_op },
    { "bgm_apart", 48, &soundman::bgm_apart },
    { "bgm_manzaichoice", 32, &soundman::bgm_manzaichoice },
    { "bgm_zero", 4, &soundman::bgm_zero },
    { "se_click", 0.08f, &soundman::se_click },
    { "se_laugh", 2.5f, &soundman::se_laugh },
    { "se_laughsmall", 1.2f, &soundman::se_laughsmall },
    { "se_money", 0.6f, &soundman::se_money },
    { "se_nextmonth", 1.2f, &soundman::se_nextmonth },
    { "se_talk1", 0.15f, &soundman::se_talk1 },
    { "se_talk2", 0.3f, &soundman::se_talk2 },
    { "se_talk3", 0.5f, &soundman::se_talk3 },
    { "se_tukkomi", 0.25f, &soundman::se_tukkomi },
    { "se_uke", 3.0f, &soundman::se_uke },
    { "se_yayauke", 2.0f, &soundman::se_yayauke },
};

void build_sound(engine::game_object& root)
{
    auto& sc = root.scene();
    auto& sound = root.add_child("sound");
    // Music first, effects second: the sound manager takes them in this order.
    sound.add<engine::audio_player>("bgm");
    sound.add<engine::audio_player>("se");
    auto& manager = sound.add<soundman>();
    manager.mixer = &sc.mixer();
    for (auto& c : clip_lengths)
        manager.*c.field = &sc.clips().add(std::string(c.name), c.seconds);
}

// ---- settings -----------------------------------------------------------------------------

struct volume_sliders {
    engine::slider* bgm;
    engine::slider* se;
};

engine::slider& volume_slider(engine::game_object& panel, std::string name, std::string words, float y)
{
    label(panel, name + "_label", std::move(words), 30, { -200, y }, { 160, 56 });
    // The picture is only the slider's hit area; the front-end draws the groove and knob itself.
    auto& o = hit_area(panel, std::move(name), { 70, y }, { 340, 56 });
    return o.add<engine::slider>(volume_min, volume_max, volume_min);
}

volume_sliders build_settings(engine::game_object& parent, volumecon& volume)
{
    auto& config = panel(parent, "config", { 0, 40 }, { 620, 700 }, "せってい", 300);
    config.set_shown(false);
    // The close button is the hub's settings switch: the same click and the same panel rules.
    close_button(config, { 262, 296 }, 84, "conbutton", [&config, &volume] {
        auto* hub = config.parent() ? config.parent()->find_child("hub") : nullptr;
        if (auto* switches = hub ? hub->get<buttoncon>() : nullptr) {
            switches->conbutton();
            return;
        }
        volume.seon();
        config.set_shown(false);
    });
    volume_sliders sliders {};
    constexpr row_stack rows { 150, 120 };
    sliders.bgm = &volume_slider(config, "bgms", "音楽", rows.y(0));
    sliders.se = &volume_slider(config, "ses", "効果音", rows.y(1));
    push_button(config, "seon", "button", { 0, -110 }, { 320, 90 }, "音をためす", 30, "seon", [&volume] { volume.seon(); });
    label(config, "hint", "つまみを左いっぱいにすると、音が消えます", 22, { 0, -240 }, { 560, 60 }, faded_ink);
    return sliders;
}

engine::game_object& build_volume(engine::game_object& root)
{
    // Shown from start-up, unlike the panel that holds the sliders, so that the stored volumes
    // reach the mixer in the first frame.
    auto& holder = root.add_child("volume");
    auto& v = holder.add<volumecon>();
    // The settings panel is the hub's, but not its child: the hub's own children keep the
    // places the hub counts on. Drawn over the hub.
    auto sliders = build_settings(root, v);
    v.bgms = sliders.bgm;
    v.ses = sliders.se;
    v.mixer = &root.scene().mixer();
    sliders.bgm->on_value_changed = [&v] { v.Changebgm(); };
    sliders.se->on_value_changed = [&v] { v.Changese(); };
    return *root.find_child("config");
}

// ---- title --------------------------------------------------------------------------------

constexpr const char* credits_text =
    "こもれび館\n"
    "\n"
    "企画・プログラム・絵・音\n"
    "こもれび館 制作室\n"
    "\n"
    "絵も音楽も、ぜんぶプログラムで\n"
    "描いて、奏でています\n"
    "\n"
    "使わせていただいたソフトウェア\n"
    "SDL2・SDL_ttf・SDL_mixer\n"
    "cairo・fontconfig・SQLite\n"
    "nlohmann/json\n"
    "\n"
    "芸人さんたちと館のみんなより\n"
    "遊んでくれて、ありがとう！";

constexpr const char* privacy_text =
    "こもれび館は、あなたの情報を\n"
    "何ひとつ集めません。\n"
    "遊んだ記録はこのパソコンの中にだけ\n"
    "保存され、どこにも送られません。\n"
    "ネットワークにつながることもありません。\n"
    "\n"
    "くわしい説明のページを、\n"
    "ブラウザで開きますか？";

engine::game_object& build_credits(engine::game_object& title)
{
    // The veil takes every tap, so a tap that closes the credits reaches nothing beneath.
    auto& credits = blocker(title, "credit", 0.55f);
    credits.set_shown(false);
    auto& sheet = panel(credits, "panel", { 0, 20 }, { 620, 920 }, "クレジット", 410, taps::ignored);
    label(sheet, "body", credits_text, 27, { 0, -10 }, { 540, 700 });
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
        label(window, "body", privacy_text, 25, { 0, 40 }, { 570, 300 });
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

    auto& version = label(title, "ver", "", 24, { 220, -610 }, { 240, 40 }, ink, engine::text_align::right);
    version.object().add<ver>();

    screen.apartcom = &hub;
    screen.op = &opening;
    screen.creditobj = &build_credits(title);
    screen.privacypre = privacy_dialog(privacy_page_address());
    return title;
}

bool unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~' || c == '/';
}

}

std::string file_address(const std::string& path)
{
    std::string out = "file://";
    for (unsigned char c : path) {
        if (unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string privacy_page_address()
{
    return file_address(std::string(KOMOREBI_DATA_DIR) + "/privacy.html");
}

engine::game_object& speech_bubble(engine::game_object& parent)
{
    auto& bubble = picture(parent, "bubble", "bubble", { 0, 0 }, { 300, 160 });
    // Its only child: a bubble with two or more children clears them away.
    label(bubble, "text", "", 24, { 0, 14 }, { 266, 112 });
    bubble.add<engine::animator>(&bubble_animations());
    bubble.add<textcon>();
    return bubble;
}

engine::game_object& guide_window(engine::game_object& parent)
{
    auto& window = picture(parent, std::string(msgwaku_name), "msgwindow", { 0, -470 }, { 660, 200 });
    // The fairy takes the square at the window's left end; the text fills the rest.
    label(window, "text", "", 25, { 92, 0 }, { 452, 172 }, ink, engine::text_align::left);
    window.add<engine::animator>(&msgwindow_animations());
    window.add<textcon>();
    return window;
}

void build_shell_screens(engine::game_object& root, globals& g)
{
    build_sound(root);

    // Placeholders the title's start button shows: the main screens and the opening.
    auto& hub = root.add_child("hub");
    hub.size = engine::canvas_size;
    hub.set_shown(false);
    auto& config = build_volume(root);
    auto& opening = root.add_child("opening");
    opening.size = engine::canvas_size;
    opening.set_shown(false);
    build_hub(hub, config, g);
    build_opening(opening, g);
    // Over the hub and the opening, under the title.
    hub.get<buttoncon>()->manzaicom = &build_show(root, hub, g);

    build_title(root, hub, opening);
}

void build_shell_overlays(engine::game_object& root, globals&)
{
    auto& spawner = root.add_child("msg");
    spawner.size = engine::canvas_size;
    spawner.add<msgcon>().msgpre = guide_window;
}

}
