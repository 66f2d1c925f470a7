/*
 * Helpers that build the pieces of a screen as children of a given object. Pictures, hit areas,
 * blockers, buttons and panels all end in the one picture overload that adds the child, places it
 * and gives it its image; what sets them apart is added on top, such as a button component, a list
 * or a title. Text goes through label in the same way, and the overloads taking a frame only split
 * it into centre and size. The cancels functions come last in a chain, since they need the
 * finished button.
 */
#include "scene/scene_kit.h"

#include "engine/button.h"
#include "engine/cancel_target.h"
#include "engine/image.h"
#include "engine/scroll_indicator.h"
#include "engine/text_fit.h"
#include "engine/vertical_list.h"

using engine::vec2;

namespace game::kit {

namespace {

// The ribbon across a panel's top, its title a little above the middle of the band.
constexpr vec2 ribbon_size { 440, 100 };
// Inside the 440 x 100 ribbon this leaves 30 free at either side, and runs from 24 below the
// ribbon's middle to 36 above it.
constexpr frame header_title { { 0, 6 }, { 380, 60 } };

}

engine::game_object& picture(engine::game_object& parent, std::string name, std::string pic, engine::vec2 at,
    engine::vec2 size, engine::color tint, taps t)
{
    auto& o = parent.add_child(std::move(name));
    o.position = at;
    o.size = size;
    o.add<engine::image>(std::move(pic), tint, t == taps::taken);
    return o;
}

// Lets a caller choose the taps without naming a tint.
engine::game_object& picture(engine::game_object& parent, std::string name, std::string pic, engine::vec2 at,
    engine::vec2 size, taps t)
{
    return picture(parent, std::move(name), std::move(pic), at, size, white, t);
}

engine::game_object& picture(engine::game_object& parent, std::string name, std::string pic, const frame& f,
    engine::color tint, taps t)
{
    return picture(parent, std::move(name), std::move(pic), f.at, f.size, tint, t);
}

engine::game_object& picture(engine::game_object& parent, std::string name, std::string pic, const frame& f, taps t)
{
    return picture(parent, std::move(name), std::move(pic), f.at, f.size, white, t);
}

engine::game_object& hit_area(engine::game_object& parent, std::string name, engine::vec2 at, engine::vec2 size)
{
    return picture(parent, std::move(name), "", at, size, taps::taken);
}

// The veil is only the alpha of a white tint. Taps are taken over the given size alone, so a
// blocker smaller than the screen leaves what lies outside it within reach.
engine::game_object& blocker(engine::game_object& parent, std::string name, float veil, engine::vec2 size,
    engine::vec2 at)
{
    return picture(parent, std::move(name), "blocker", at, size, { 1, 1, 1, veil }, taps::taken);
}

engine::game_object& scrolling_box(engine::game_object& parent, std::string name, engine::vec2 at, engine::vec2 size,
    float spacing, float padding)
{
    auto& box = hit_area(parent, std::move(name), at, size);
    box.add<engine::vertical_list>(spacing, padding);
    return box;
}

engine::game_object& scrolling_box(engine::game_object& parent, std::string name, const frame& f, float spacing,
    float padding)
{
    return scrolling_box(parent, std::move(name), f.at, f.size, spacing, padding);
}

// The box must already carry its vertical_list, as one from scrolling_box does, because the
// indicator is handed whatever the box holds at this moment. The bar takes its name from the box,
// which keeps the bars of differently named lists apart.
engine::game_object& scroll_bar(engine::game_object& parent, engine::game_object& box, const frame& f)
{
    auto& bar = picture(parent, box.name() + "_bar", "scroll_track", f);
    picture(bar, "thumb", "scroll_thumb", filling(f.size));
    bar.add<engine::scroll_indicator>().list = box.get<engine::vertical_list>();
    return bar;
}

engine::game_object& scrolling_box_with_bar(engine::game_object& parent, std::string name, const frame& f,
    float spacing, float padding)
{
    // The entries keep clear of the bar: the box is narrower by the bar and a gap.
    const float beside = scroll_bar_width + 4;
    // Narrowing by the whole strip but shifting by half of it keeps the left edge where it was.
    // Were the bar 8 wide, the strip would be 12, and a 276 wide frame centred on 0 would give a
    // list 264 wide at -6, from -138 to 126, with the bar from 130 to 138.
    frame list { { f.at.x - beside / 2, f.at.y }, { f.size.x - beside, f.size.y } };
    auto& box = scrolling_box(parent, std::move(name), list, spacing, padding);
    // The bar is a sibling of the box, whose own children are the list's entries. It is shorter by
    // the padding at both ends: 300 high with a padding of 6 gives 288.
    scroll_bar(parent, box,
        { { f.right() - scroll_bar_width / 2, f.at.y }, { scroll_bar_width, f.size.y - 2 * padding } });
    return box;
}

engine::text& label(engine::game_object& parent, std::string name, std::string words, float font, const frame& f,
    engine::color colour, engine::text_align align)
{
    return label(parent, std::move(name), std::move(words), font, f.at, f.size, colour, align);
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
    auto& b = picture(parent, std::move(name), std::move(pic), at, size, taps::taken);
    b.add<engine::button>(std::move(operation), std::move(on_click));
    // A button without words gets no label child at all.
    if (!words.empty())
        label(b, "label", std::move(words), font, button_label_lift,
            inset(size, button_label_inset.x, button_label_inset.y));
    return b;
}

engine::game_object& push_button(engine::game_object& parent, std::string name, std::string pic, const frame& f,
    std::string words, float font, std::string operation, std::function<void()> on_click)
{
    return push_button(parent, std::move(name), std::move(pic), f.at, f.size, std::move(words), font,
        std::move(operation), std::move(on_click));
}

void header(engine::game_object& panel, std::string words, float y)
{
    auto& h = picture(panel, "header", "header", { 0, y }, ribbon_size);
    label(h, "title", std::move(words), 38, header_title, wood_dark);
}

engine::game_object& panel(engine::game_object& parent, std::string name, engine::vec2 at, engine::vec2 size,
    std::string title, float title_y, taps t)
{
    auto& p = picture(parent, std::move(name), "panel", at, size, t);
    header(p, std::move(title), title_y);
    return p;
}

engine::game_object& panel(engine::game_object& parent, std::string name, const frame& f, std::string title,
    float title_y, taps t)
{
    return panel(parent, std::move(name), f.at, f.size, std::move(title), title_y, t);
}

engine::game_object& close_button(engine::game_object& panel, engine::vec2 at, float side, std::string operation,
    std::function<void()> on_click)
{
    // The button is made first, as the argument, so the panel's cancel target can point at it.
    return cancels(panel,
        push_button(panel, "close", "button_close", at, { side, side }, "", 0, std::move(operation),
            std::move(on_click)));
}

engine::text& ribbon_title(engine::game_object& on, std::string words, const frame& ribbon, float font)
{
    auto& t = label(on, "ribbon_title", std::move(words), font, ribbon, ink);
    // The fit goes on the text's own object, and its size follows the font: a title of 30 passes
    // 24.
    t.object().add<engine::text_fit>(font - 6);
    return t;
}

// The panel keeps a bare pointer to the way out, which must therefore last as long as the panel
// does; a button inside the panel suits. Returning the way out lets the call wrap the one that
// makes it.
engine::game_object& cancels(engine::game_object& panel, engine::game_object& way_out)
{
    panel.add<engine::cancel_target>().via = &way_out;
    return way_out;
}

// Here the target sits on the way out itself, and via keeps its default.
engine::game_object& cancels(engine::game_object& way_out)
{
    way_out.add<engine::cancel_target>();
    return way_out;
}

}
