#include "scene/scene_kit.h"

#include "engine/button.h"
#include "engine/image.h"

namespace game::kit {

engine::game_object& picture(engine::game_object& parent, std::string name, std::string pic, engine::vec2 at,
    engine::vec2 size, engine::color tint, bool takes_taps)
{
    auto& o = parent.add_child(std::move(name));
    o.position = at;
    o.size = size;
    o.add<engine::image>(std::move(pic), tint, takes_taps);
    return o;
}

engine::text& label(engine::game_object& parent, std::string name, std::string words, float font, engine::vec2 at,
    engine::vec2 box, engine::color colour, engine::text_align align)
{
    auto& o = parent.add_child(std::move(name));
    o.position = at;
    o.size = box;
    auto& t = o.add<engine::text>(std::move(words), font, colour);
    t.set_align(align);
    return t;
}

engine::game_object& push_button(engine::game_object& parent, std::string name, std::string pic, engine::vec2 at,
    engine::vec2 size, std::string words, float font, std::string operation, std::function<void()> on_click)
{
    auto& b = picture(parent, std::move(name), std::move(pic), at, size, white, true);
    b.add<engine::button>(std::move(operation), std::move(on_click));
    if (!words.empty())
        label(b, "label", std::move(words), font, { 0, 4 }, { size.x - 24, size.y - 16 });
    return b;
}

void header(engine::game_object& panel, std::string words, float y)
{
    auto& h = picture(panel, "header", "header", { 0, y }, { 440, 100 });
    label(h, "title", std::move(words), 38, { 0, 6 }, { 380, 60 }, wood_dark);
}

}
