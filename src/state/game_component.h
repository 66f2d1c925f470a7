#pragma once
// The base of the game's own components: an engine component that reaches the game's global
// values through its scene, and names the partners its builder hands it (engine/wiring.h).

#include "engine/component.h"
#include "engine/scene.h"
#include "engine/wiring.h"
#include "state/globals.h"

#include <string_view>

namespace game {

class game_component : public engine::component {
protected:
    globals& g() const { return scene().context<globals>(); }

    // For check_partners(): each reports a wiring fault when its partner is missing.
    void need(const engine::object_ref& partner, std::string_view what) const
    {
        engine::need(*this, static_cast<bool>(partner), what);
    }
    void need(const engine::object_template& partner, std::string_view what) const
    {
        engine::need(*this, static_cast<bool>(partner), what);
    }
    void need(const void* partner, std::string_view what) const { engine::need(*this, partner != nullptr, what); }
    // A component of type T on the component's own object.
    template <class T>
    void need_beside(std::string_view what) const
    {
        engine::need(*this, object().get<T>() != nullptr, what);
    }
};

}
