#include "scene/state_scene.h"

#include "engine/animator.h"
#include "engine/image.h"
#include "engine/text.h"
#include "scene/scene_builder.h"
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

engine::game_object& info_popup(engine::game_object& parent)
{
    auto& popup = parent.add_child(std::string(popup_object_name));
    popup.size = { 580, 170 };
    popup.add<engine::image>("popup", engine::color { 1, 1, 1, 1 });
    auto& notice = popup.add_child("notice");
    notice.size = { 520, 130 };
    notice.add<engine::text>("", 30);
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
    // The notices appear in the upper part of the screen, above the house and the panels.
    auto& popups = holder.add_child("popups");
    popups.size = engine::canvas_size;
    auto& area = popups.add_child("popup_area");
    area.position = { 0, 330 };
    area.size = { 580, 170 };
    holder.add<status>().infopre = info_popup;
}

}
