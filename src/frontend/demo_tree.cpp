/*
 * Builds two sample scenes, a title screen and a crowded gallery of pictures, texts and controls,
 * and registers a set of sample sound clips. The scenes are put together by small nested helpers:
 * place() makes a positioned child, picture() gives it an image, and label() and button() build on
 * those. Each helper returns what it made, so that callers can hang children on it or adjust it
 * afterwards.
 */
#include "frontend/demo_tree.h"

#include "engine/audio.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/slider.h"
#include "engine/text.h"

#include <string>

namespace frontend {

namespace {

using engine::game_object;

game_object& place(game_object& parent, const std::string& name, float x, float y, float w, float h)
{
    game_object& o = parent.add_child(name);
    o.position = { x, y };
    o.size = { w, h };
    return o;
}

// The one name serves both as the object's name and as the picture the image asks for, so showing
// a picture twice gives two objects of the same name.
game_object& picture(game_object& parent, const std::string& name, float x, float y, float w, float h,
    engine::color tint = {})
{
    game_object& o = place(parent, name, x, y, w, h);
    o.add<engine::image>(name, tint);
    return o;
}

// The text box copies the size `o` has at this moment, so `o` must be sized first; a later resize
// does not reach the label through this code. The text is returned so that its colour can still be
// changed.
engine::text& label(game_object& o, const std::string& value, float size,
    engine::color colour = { 0.29f, 0.2f, 0.14f, 1 })
{
    game_object& t = place(o, "label", 0, 0, o.size.x, o.size.y);
    return t.add<engine::text>(value, size, colour);
}

// `op` names both the object and the button's operation, while the callback does nothing. The
// lettering scales with the height: 96 gives a size of about 34.6, 76 about 27.4. An empty `text`
// adds no label, which suits buttons whose picture says it all.
game_object& button(game_object& parent, const std::string& op, const std::string& text, float x, float y, float w,
    float h, const std::string& pic = "button")
{
    game_object& b = place(parent, op, x, y, w, h);
    b.add<engine::image>(pic, engine::color {}, true);
    b.add<engine::button>(op, [] {});
    if (!text.empty())
        label(b, text, h * 0.36f);
    return b;
}

}

void build_demo_title(engine::scene& scene)
{
    scene.build([](game_object& root) {
        root.size = engine::canvas_size;
        picture(root, "backdrop_title", 0, 0, 720, 1280);
        game_object& header = picture(root, "header", 0, 360, 560, 120);
        label(header, "こもれび館", 60).set_colour({ 0.25f, 0.16f, 0.1f, 1 });
        game_object& panel = picture(root, "panel", 0, -390, 520, 420);
        // The buttons are 96 high and 120 apart, which leaves gaps of 24; together they reach 168
        // either side of the panel's middle, inside its 210.
        button(panel, "startb", "はじめる", 0, 120, 400, 96);
        button(panel, "credit", "クレジット", 0, 0, 400, 96);
        button(panel, "privacyb", "プライバシーポリシー", 0, -120, 400, 96);
        game_object& ver = place(root, "ver", 0, -610, 600, 40);
        ver.add<engine::text>("ver 0.1.0", 22, engine::color { 1, 0.98f, 0.92f, 1 });
    });
}

void build_demo_gallery(engine::scene& scene)
{
    scene.build([](game_object& root) {
        root.size = engine::canvas_size;
        picture(root, "backdrop_apartment", 0, 0, 720, 1280);
        game_object& house = picture(root, "house", 0, 300, 640, 520);
        // Five rooms a floor, the last two of the upper floor not built yet.
        for (int f = 0; f < 2; ++f)
            for (int r = 0; r < 5; ++r) {
                // Columns run from -236 to 236 around the house's middle; rooms 110 wide at steps
                // of 118 leave gaps of 8. Floor 0 is the upper one, as larger y is higher up.
                float x = -236 + r * 118.0f, y = f == 0 ? 80 : -112;
                bool built = !(f == 0 && r >= 3);
                picture(house, built ? "room_built" : "room_unbuilt", x, y, 110, 170);
            }
        game_object& sign = place(house, "sign", 0, 224, 240, 56);
        sign.add<engine::text>("こもれび館", 32);
        picture(root, "coin", -310, 610, 56, 56);
        picture(root, "leaf", -250, 610, 52, 52);
        picture(root, "star", -190, 610, 56, 56);
        button(root, "close", "", 318, 610, 64, 64, "button_close");

        game_object& msg = picture(root, "msgwindow", 0, -60, 690, 190);
        game_object& msg_text = place(msg, "text", 95, 0, 450, 150);
        // The sentence has no line break of its own, and its 36 full-width characters at size 26
        // need roughly 936 units, about twice the 450 of the box.
        msg_text.add<engine::text>("おおやさん、おはようございます！私はてんのこえ、このアパートの妖精です。", 26)
            .set_align(engine::text_align::left);

        game_object& card = picture(root, "panel", -180, -300, 340, 280);
        game_object& head = picture(card, "header", 0, 100, 300, 70);
        label(head, "おしらせ", 30);
        game_object& vol = place(card, "volume", 0, 10, 250, 44);
        vol.add<engine::slider>(0.0f, 1.0f, 0.65f);
        game_object& note = place(card, "note", 0, -75, 280, 90);
        note.add<engine::text>("右寄せの文は\nここで改行します。", 22).set_align(engine::text_align::right);
        game_object& pop = picture(root, "popup", 180, -290, 320, 250);
        label(pop, "家賃収入\n120,000円", 30);

        game_object& bub = picture(root, "bubble", -190, -500, 300, 110);
        label(bub, "いや興味持てよ！！", 26);
        picture(root, "curtain", 110, -500, 170, 130);
        picture(root, "seat", 110, -530, 60, 60);
        picture(root, "frame", 270, -500, 130, 120);
        picture(root, "coin", 270, -500, 60, 60);

        button(root, "ok", "けってい", -210, -600, 230, 76);
        game_object& off = button(root, "no", "できない", 30, -600, 230, 76);
        // The pointer is used unchecked because button() has just added that component.
        off.get<engine::button>()->interactable = false;
        button(root, "info", "", 190, -600, 76, 76, "button_round");
        game_object& dark = picture(root, "panel_dark", 290, -600, 110, 70);
        label(dark, "暗い", 24, { 1, 0.96f, 0.88f, 1 });
        // picture() does not check the name, so this object is built like the others whether or
        // not such a picture exists.
        picture(root, "no_such_picture", 0, 0, 100, 100);
    });
}

void add_demo_clips(engine::audio_library& clips)
{
    // Names with lengths in seconds. The audio output goes through the library once, in its
    // constructor, so clips have to be added before it is created in order to be rendered.
    const std::pair<const char*, float> all[] = {
        { "bgm_op", 32 },
        { "bgm_apart", 48 },
        { "bgm_manzaichoice", 32 },
        { "bgm_zero", 4 },
        { "se_click", 0.08f },
        { "se_laugh", 2.5f },
        { "se_laughsmall", 1.2f },
        { "se_money", 0.6f },
        { "se_nextmonth", 1.2f },
        { "se_talk1", 0.15f },
        { "se_talk2", 0.3f },
        { "se_talk3", 0.5f },
        { "se_tukkomi", 0.25f },
        { "se_uke", 3.0f },
        { "se_yayauke", 2.0f },
    };
    for (auto& [name, seconds] : all)
        clips.add(name, seconds);
}

}
