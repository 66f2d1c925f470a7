#pragma once
// A scene of its own for the engine's tests, on a memory store with fake services, ticked by
// hand; a tap presses and releases at a point and runs the frame that handles it.

#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/services.h"

namespace engine_test {

struct fixture {
    engine::memory_store store;
    engine::fake_services services;
    engine::scene scene { store, services, 1 };

    void tap(engine::vec2 p)
    {
        scene.pointer_down(p);
        scene.pointer_up(p);
        scene.run_frame();
    }
};

}
