/*
 * Works the thumb out afresh from the list's current scroll on each update, so nothing is carried
 * between calls.
 */
#include "engine/scroll_indicator.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/vertical_list.h"

#include <algorithm>

namespace engine {

void scroll_indicator::update()
{
    auto& bar = object();
    game_object* thumb = bar.child_count() > 0 ? &bar.child(0) : nullptr;
    const float over = list ? list->max_scroll() : 0;
    const bool shows = over > 0;
    if (auto* img = bar.get<image>())
        img->visible = shows;
    if (!thumb)
        return;
    if (auto* img = thumb->get<image>())
        img->visible = shows;
    if (!shows)
        return;
    const float content = list->content_height();
    const float track = bar.size.y;
    // A track of 200, content 1000 and over 800 give 40. The inner min keeps clamp's bounds in
    // order on a track under 24.
    const float length = std::clamp(track * (content - over) / content, std::min(shortest_thumb, track), track);
    const float along = std::clamp(list->scroll() / over, 0.0f, 1.0f);
    thumb->size = { bar.size.x, length };
    // That thumb's y runs from 80 down to -80.
    thumb->position = { 0, track / 2 - length / 2 - along * (track - length) };
}

}
