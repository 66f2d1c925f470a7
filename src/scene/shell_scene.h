#pragma once
// The scene's objects for the presentation and shell: the sound manager and volume settings, the
// title screen with its credits and privacy dialog, the settings panel, the placeholders of the
// hub and the opening, and (drawn over everything) the guide's message windows. Also the speech
// bubble template that every Part showing a spoken line instantiates.

#include "engine/game_object.h"
#include "state/globals.h"

#include <string>

namespace game {

// Screens drawn under the game state's notices.
void build_shell_screens(engine::game_object& root, globals& g);
// The guide's message windows, drawn over everything.
void build_shell_overlays(engine::game_object& root, globals& g);

// The privacy page opened from the title: the page shipped with the game, as a file address.
std::string privacy_page_address();
// A local path as a file:// address, with everything outside the unreserved characters and "/"
// percent-encoded.
std::string file_address(const std::string& path);

// The speech bubble template (a textcon bubble with its text as its only child), named "bubble".
engine::game_object& speech_bubble(engine::game_object& parent);
// The guide's message window template, named "msgwaku(Clone)".
engine::game_object& guide_window(engine::game_object& parent);

}
