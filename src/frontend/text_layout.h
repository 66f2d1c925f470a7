#pragma once
// The line breaker is the engine's now (engine/text_layout.h), shared with the game's estimates
// of how much room a text takes.

#include "engine/text_layout.h"

namespace frontend {

using text_layout = engine::text_layout;

}
