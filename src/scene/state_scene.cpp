#include "scene/state_scene.h"

#include "engine/animator.h"
#include "engine/image.h"
#include "engine/text.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "state/charadatabase.h"
#include "state/comdatabase.h"
#include "state/guestdatabase.h"
#include "state/infopop.h"
#include "state/status.h"

namespace game {

void build_catalogues(engine::game_object& root)
{
    // Before everything else in the tree, so the catalogues are full before any other component
    // wakes.
    auto& catalogues = root.add_child("catalogues");
    catalogues.add<charadatabase>();
    catalogues.add<comdatabase>();
    catalogues.add<guestdatabase>();
}

namespace {

// The notices appear in the upper part of the screen, above the house and the panels, their
// words inset 30 and 20 from the popup's edges.
constexpr kit::frame popup_area { { 0, 330 }, { 580, 170 } };
constexpr engine::vec2 notice_size = kit::inset(popup_area.size, 30, 20);

engine::game_object& info_popup(engine::game_object& parent)
{
    auto& popup = parent.add_child(std::string(popup_object_name));
    popup.size = popup_area.size;
    popup.add<engine::image>("popup", engine::color { 1, 1, 1, 1 });
    auto& notice = popup.add_child("notice");
    notice.size = notice_size;
    notice.add<engine::text>("", 30);
    kit::ribbon_title(popup, "お知らせ", kit::popup_ribbon(popup_area.size), 17);
    popup.add<engine::animator>(&infopop::animations());
    popup.add<infopop>();
    return popup;
}

}

void build_status(engine::game_object& root)
{
    auto& holder = root.add_child("status");
    holder.size = engine::canvas_size;
    holder.add_child("state");
    auto& popups = holder.add_child("popups");
    popups.size = engine::canvas_size;
    auto& area = popups.add_child("popup_area");
    area.position = popup_area.at;
    area.size = popup_area.size;
    holder.add<status>().infopre = info_popup;
}

}
