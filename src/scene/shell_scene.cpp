#include "scene/shell_scene.h"

#include "engine/animator.h"
#include "engine/scene.h"
#include "scene/hub_scene.h"
#include "scene/opening_scene.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "scene/settings_scene.h"
#include "scene/show_scene.h"
#include "scene/sound_scene.h"
#include "scene/title_scene.h"
#include "screens/buttoncon.h"
#include "screens/live_opening.h"
#include "shell/admob.h"
#include "shell/bubble_layout.h"
#include "shell/chararandom.h"
#include "shell/msgcon.h"
#include "shell/save_watch.h"
#include "shell/shell_animations.h"
#include "shell/textcon.h"

#include <iostream>

namespace game {

static_assert(msgwaku_name == guide_window_name, "the driver finds the guide windows by the bubbles' name");

using namespace kit;

namespace {

// The ordinary bubble, its text a little above the middle, clear of the tail.
constexpr engine::vec2 bubble_size { 300, 160 };
constexpr frame bubble_text { { 0, 14 }, { 266, 112 } };
// In a guide window the fairy takes the square at the left end; the text fills the rest.
constexpr frame guide_text { { 92, 0 }, { 452, 146 } };
// The most a message may take: eight lines, the window then reaching up over the panels' foot.
constexpr float guide_text_tallest = 260;
// A line a character too long for the window is set a little smaller rather than wrapped.
constexpr float guide_smallest_font = 20;
// The banner's place at the top of the screen.
constexpr float banner_height = 100;

}

engine::game_object& speech_bubble(engine::game_object& parent)
{
    return sized_bubble(parent, bubble_size, bubble_text, 24);
}

engine::game_object& sized_bubble(engine::game_object& parent, engine::vec2 size, const frame& text, float font)
{
    auto& bubble = picture(parent, "bubble", "bubble", filling(size));
    // Its only child: a bubble with two or more children clears them away.
    label(bubble, "text", "", font, text);
    bubble.add<engine::animator>(&bubble_animations());
    bubble.add<textcon>();
    // Sized to its line when it opens; whoever makes the template says where it goes.
    bubble.add<bubble_layout>();
    return bubble;
}

engine::game_object& guide_window(engine::game_object& parent)
{
    // Between the hub's panels and its main buttons, covering neither the buttons nor the
    // confirmations at the foot of the panels: five lines of text.
    auto& window =
        picture(parent, std::string(msgwaku_name), "msgwindow", kit::guide_window_at, kit::guide_window_size);
    label(window, "text", "", 23, guide_text, ink, engine::text_align::left);
    window.add<engine::animator>(&msgwindow_animations());
    window.add<textcon>();
    // As wide as ever; a message of more lines than it holds makes it taller, upwards. A new
    // window hides the older ones beneath it, so that nothing shows through or comes back when
    // a short message closes before a longer one.
    auto& layout = window.add<bubble_layout>();
    layout.fixed_width = true;
    layout.tallest = guide_text_tallest;
    layout.smallest_font = guide_smallest_font;
    layout.covers_earlier = true;
    return window;
}

void build_shell_screens(engine::game_object& root, globals& g)
{
    build_sound(root);

    // Placeholders the title's start button shows: the main screens and the opening.
    auto& hub = root.add_child("hub");
    hub.size = engine::canvas_size;
    hub.set_shown(false);
    auto settings = build_settings(root);
    auto& opening = root.add_child("opening");
    opening.size = engine::canvas_size;
    opening.set_shown(false);
    build_hub(hub, *settings.config, g);
    build_opening(opening, g);
    // The wanderers wait while the opening plays.
    auto& switches = *hub.get<buttoncon>();
    switches.overlay().get<chararandom>()->opobj = &opening;
    settings.close->on_click = [&switches] { switches.conbutton(); };
    // Over the hub and the opening, under the title.
    hub.get<live_opening>()->manzaicom = &build_show(root, hub, g);

    build_title(root, hub, opening);
}

void build_shell_overlays(engine::game_object& root, globals&)
{
    // The banner's place at the top of the screen, for the whole run; the holder asks for the
    // banner once, now, at launch.
    auto& banner = root.add_child("AdMob");
    auto place = anchored(engine::canvas_size, { engine::canvas_size.x, banner_height }, edge::top);
    banner.position = place.at;
    banner.size = place.size;
    banner.add<AdMob>();

    auto& spawner = root.add_child("msg");
    spawner.size = engine::canvas_size;
    // Before the spawner, so that a save report is shown in the frame it is posted.
    spawner.add<save_watch>().log = &std::cerr;
    spawner.add<msgcon>().msgpre = guide_window;
}

}
