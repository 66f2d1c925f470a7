#pragma once
// One entry of the routine chooser; its position in the list tells what it does: 1 "はずす"
// removes the routine at the edited position and every later one (the first cannot be removed),
// 2 "おまかせ" draws one of the comedian's routines that the slot does not use yet, and 3 + i
// sets routine i of the comedian's list unless the slot already has it. A routine set (or a
// draw that found nothing left) restarts the preview; then the chooser closes 0.04 s later.

#include "engine/scene.h"
#include "state/game_component.h"

namespace game {

class node_netacon final : public game_component {
public:
    // The guide's refusals.
    static constexpr const char* first_stays = "１番目ははずせません";
    static constexpr const char* no_more_routines = "これ以上ネタがありません";
    static constexpr const char* already_chosen = "すでに選ばれているネタは選べません";

    engine::object_ref charabox;   // the overview's preview box, looked up when the entry first runs

    // Bound to the entry's button.
    void netabutton();
    // Restarts the preview of the slot being edited (a restart runs as "delaychara").
    void choice();

    engine::sequence delaydestroy();

protected:
    void start() override;

private:
    void refuse(const char* message, float seconds);
};

}
