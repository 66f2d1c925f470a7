#pragma once
// Small trees of engine objects that show the front-end's drawing without the game: a title-like
// screen (the benchmarks' and tests' common case) and a gallery of every picture, slider and
// text style, for looking at the art. They use only engine widgets and the picture names.

namespace engine {
class audio_library;
class scene;
}

namespace frontend {

// A backdrop, a header ribbon with the title, a panel and three labelled buttons.
void build_demo_title(engine::scene& scene);
// Every picture of the vocabulary on one canvas, with a slider, wrapped and aligned texts and
// a disabled button.
void build_demo_gallery(engine::scene& scene);
// The game's fifteen clips with the lengths the synthesiser is written for.
void add_demo_clips(engine::audio_library& clips);

}
