#pragma once
// The owner of the game state. Loads it from the save store in two steps (when created, and
// when it first runs, once the roster exists), derives the month's show from it every frame,
// caps the money, starts the month's income sequence when the turnover asks for it, and shows
// the notice popups that the month cycle posts.

#include "engine/scene.h"
#include "state/game_component.h"

#include <string>
#include <string_view>

namespace game {

class status final : public game_component {
public:
    engine::object_template infopre;   // the notice popup, set in the scene
    engine::object_ref infop;          // the popup created last

    // Shows a notice: a new popup under the popup area (first child of this object's second
    // child), its first child's text set to the notice. Popups go away by themselves.
    void show_info(const std::string& notice);

    // The notices: the month's income (its figure as a plain number, "入金額 60000円"), rooms
    // behind with the rent, a room emptied, a comedian moving in.
    static std::string income_notice(int minc);
    static constexpr const char* arrears_notice = "家賃未納の部屋があります";
    static std::string eviction_notice(int room);
    static std::string move_in_notice(std::string_view name, int room);

    // The month cycle's timed sequences.
    engine::sequence inccheck();
    engine::sequence addmember();
    engine::sequence opmember(int opn);

protected:
    void check_partners() const override;
    void awake() override;
    void start() override;
    void update() override;
};

}
