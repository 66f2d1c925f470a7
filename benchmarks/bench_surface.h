#pragma once
// A 720 x 1280 surface with SDL's software renderer on it: what the benchmarks draw into, as
// the headless screenshots do.

#include <SDL.h>

namespace bench {

struct surface_target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~surface_target()
    {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

}
