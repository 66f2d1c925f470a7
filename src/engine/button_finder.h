#pragma once
// Finding the buttons a player could tap: the shown objects with a button, in draw order (an
// object before its children, children in order), skipping hidden subtrees and objects marked
// for removal. The headless driver's taps, the tests and any scripted player share these, so
// they all agree on what "the n-th shown button bound to an operation" is.

#include "engine/game_object.h"
#include "engine/scene.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

std::vector<game_object*> shown_buttons(game_object& root);

// The n-th (from 1) shown button bound to the operation, or nullptr.
game_object* find_button(game_object& root, std::string_view operation, std::size_t nth = 1);

// The first shown button whose label is the text, or nullptr.
game_object* find_button_labelled(game_object& root, std::string_view text);

// The button a tap at the object's centre would reach (whatever lies on top there), or nullptr.
game_object* button_reached_at(const scene& s, game_object& o);

// What the back input taps: the way out of the last shown object marked as a cancel_target in
// draw order (the topmost), when a tap at its centre reaches it; otherwise nullptr.
game_object* back_target(const scene& s, game_object& root);

}
