/*
 * Puts finished frames into an SDL window, either by copying pixels into the window's surface or
 * by uploading them to a texture that an SDL renderer draws. window_presenter::open chooses
 * between them; left on automatic it tries the GPU first and falls back to the surface when the
 * renderer turns out to run on the processor. resolve_renderer can settle the choice beforehand by
 * trying the GPU path in a child process. Both presenters copy just the changed rectangles unless
 * the whole frame is needed.
 */
#include "frontend/window_presenter.h"

#include "frontend/tree_renderer.h"

#include <SDL.h>

#ifndef __EMSCRIPTEN__
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <cstring>

namespace frontend {

namespace {

// The window's framebuffer: SDL's window surface without a renderer behind it.
class surface_presenter final : public window_presenter {
public:
    explicit surface_presenter(SDL_Window* window)
        : m_window(window)
    {
    }

    // open_surface calls this before handing the presenter out, so a window without a surface is
    // reported at opening and not at the first frame.
    bool usable(std::string& error)
    {
        if (SDL_GetWindowSurface(m_window))
            return true;
        error = std::string("komorebi: cannot draw into the window: ") + SDL_GetError();
        return false;
    }

    std::pair<int, int> output_size() override
    {
        SDL_Surface* s = SDL_GetWindowSurface(m_window);
        if (!s)
            return { 0, 0 };
        return { s->w, s->h };
    }

    void present(const tree_renderer& frame, const std::vector<pixel_rect>& changed, bool whole) override
    {
        // Asked for again at each frame, because SDL replaces the surface when the window changes
        // size.
        SDL_Surface* s = SDL_GetWindowSurface(m_window);
        if (!s || s->w != frame.width() || s->h != frame.height())
            return;   // resized since the frame was drawn: the next one fits
        // A new surface holds nothing yet.
        whole = whole || s != m_last;
        m_last = s;
        m_rects.clear();
        if (whole)
            m_rects.push_back({ 0, 0, s->w, s->h });
        else
            for (auto& r : changed)
                m_rects.push_back({ r.x, r.y, r.w, r.h });
        if (m_rects.empty())
            return;
        // The frame is 32-bit ARGB. When red, green and blue sit in the same places, rows can be
        // copied as they are; the alpha mask is not compared, so a surface without alpha qualifies
        // too.
        const bool same_layout = s->format->BytesPerPixel == 4 && s->format->Rmask == 0x00ff0000
            && s->format->Gmask == 0x0000ff00 && s->format->Bmask == 0x000000ff;
        if (SDL_MUSTLOCK(s))
            SDL_LockSurface(s);
        for (auto& r : m_rects) {
            // Byte offset of the rectangle's corner: x = 10, y = 2 with a stride of 400 gives 800
            // + 40 = 840. Widening before multiplying keeps large frames from overflowing int.
            const auto* from = reinterpret_cast<const std::uint8_t*>(frame.pixels())
                + static_cast<std::ptrdiff_t>(r.y) * frame.stride() + static_cast<std::ptrdiff_t>(r.x) * 4;
            auto* to = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(r.y) * s->pitch
                + static_cast<std::ptrdiff_t>(r.x) * s->format->BytesPerPixel;
            if (same_layout) {
                // Row by row, since the frame's stride and the surface's pitch may differ.
                for (int y = 0; y < r.h; ++y)
                    std::memcpy(to + static_cast<std::ptrdiff_t>(y) * s->pitch,
                        from + static_cast<std::ptrdiff_t>(y) * frame.stride(), static_cast<std::size_t>(r.w) * 4);
            } else {
                SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ARGB8888, from, frame.stride(), s->format->format, to,
                    s->pitch);
            }
        }
        if (SDL_MUSTLOCK(s))
            SDL_UnlockSurface(s);
        SDL_UpdateWindowSurfaceRects(m_window, m_rects.data(), static_cast<int>(m_rects.size()));
    }

    std::string name() const override { return "software"; }

private:
    SDL_Window* m_window;
    // Only compared with the current surface to notice a new one, never read through.
    SDL_Surface* m_last = nullptr;
    // A member so that its storage is reused from frame to frame.
    std::vector<SDL_Rect> m_rects;
};

// An SDL renderer with a streaming texture of the frame.
class texture_presenter final : public window_presenter {
public:
    // Takes over the renderer, which the destructor destroys; the window stays the caller's.
    explicit texture_presenter(SDL_Renderer* renderer)
        : m_renderer(renderer)
    {
    }
    ~texture_presenter() override
    {
        // The texture goes first, because destroying a renderer frees its textures as well.
        if (m_texture)
            SDL_DestroyTexture(m_texture);
        SDL_DestroyRenderer(m_renderer);
    }

    std::pair<int, int> output_size() override
    {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
        return { w, h };
    }

    void present(const tree_renderer& frame, const std::vector<pixel_rect>& changed, bool whole) override
    {
        if (frame.width() <= 0 || frame.height() <= 0)
            return;
        if (!m_texture || m_width != frame.width() || m_height != frame.height()) {
            if (m_texture)
                SDL_DestroyTexture(m_texture);
            m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                frame.width(), frame.height());
            // The pointer is null after a failure, so the next frame tries again.
            if (!m_texture)
                return;
            // The frame replaces what is there; its alpha must not blend with the renderer's old
            // contents.
            SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
            m_width = frame.width();
            m_height = frame.height();
            // A new texture has undefined contents, so the changed rectangles alone would not do.
            whole = true;
        }
        if (!whole && changed.empty())
            return;
        const auto* pixels = reinterpret_cast<const std::uint8_t*>(frame.pixels());
        if (whole) {
            SDL_UpdateTexture(m_texture, nullptr, pixels, frame.stride());
        } else {
            for (auto& r : changed) {
                SDL_Rect at { r.x, r.y, r.w, r.h };
                SDL_UpdateTexture(m_texture, &at,
                    pixels + static_cast<std::ptrdiff_t>(r.y) * frame.stride() + static_cast<std::ptrdiff_t>(r.x) * 4,
                    frame.stride());
            }
        }
        // What was shown before is gone after a swap: the whole texture is drawn each time.
        SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
        SDL_RenderPresent(m_renderer);
    }

    std::string name() const override
    {
        SDL_RendererInfo info {};
        SDL_GetRendererInfo(m_renderer, &info);
        return info.name ? info.name : "";
    }

private:
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    int m_width = 0;
    int m_height = 0;
};

// The renderer string of the GL context the renderer made current, if it is an OpenGL one.
std::string gl_renderer_string(SDL_Renderer* renderer)
{
    SDL_RendererInfo info {};
    // Comparing six characters accepts "opengl" as well as names such as "opengles2".
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return {};
    using get_string_fn = const unsigned char* (*)(unsigned int);
    // Looked up through SDL, so the program need not link to a GL library. The context must be
    // current, which creating the renderer has seen to.
    auto get_string = reinterpret_cast<get_string_fn>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int gl_renderer = 0x1F01;
    const unsigned char* s = get_string ? get_string(gl_renderer) : nullptr;
    return s ? reinterpret_cast<const char*>(s) : "";
}

#ifndef __EMSCRIPTEN__
// What the GPU path would draw with, asked in a child process: the renderer's name and its GL
// renderer string, "" when no accelerated renderer opens (or the child does not answer in time).
std::string probe_renderer()
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    // Whatever the graphics driver does, even crashing or hanging, happens in the child and leaves
    // this process standing.
    pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return {};
    }
    if (child == 0) {
        close(fds[0]);
        std::string answer;
        if (SDL_Init(SDL_INIT_VIDEO) == 0) {
            SDL_Window* w = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
            SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
            SDL_RendererInfo info {};
            if (r && SDL_GetRendererInfo(r, &info) == 0 && info.name)
                answer = std::string(info.name) + ": " + gl_renderer_string(r);
        }
        ssize_t written = write(fds[1], answer.data(), answer.size());
        // _exit skips the exit handlers and buffered output that the child inherited from its
        // parent.
        _exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    // The parent must close its copy of the writing end, or read would not see the end of the
    // answer when the child exits.
    close(fds[1]);
    std::string answer;
    pollfd p { fds[0], POLLIN, 0 };
    constexpr int patience_ms = 5000;
    char buffer[256];
    // The limit applies to each wait, not to the whole exchange. The loop ends at the pipe's end,
    // on an error or when the child stays silent too long.
    while (poll(&p, 1, patience_ms) > 0) {
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    // A child that has already exited stays a zombie until waitpid collects it, so its process id
    // cannot yet belong to another process.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return answer;
}
#endif

std::unique_ptr<window_presenter> open_surface(SDL_Window* window, std::string& error)
{
    // The window's own framebuffer, not one SDL would make of a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto p = std::make_unique<surface_presenter>(window);
    if (!p->usable(error))
        return nullptr;
    return p;
}

}

// Exact, case-sensitive match; any other name gives nullopt for the caller to handle.
std::optional<renderer_choice> renderer_named(std::string_view name)
{
    if (name == "auto")
        return renderer_choice::automatic;
    if (name == "software")
        return renderer_choice::software;
    if (name == "gl")
        return renderer_choice::gl;
    return std::nullopt;
}

renderer_choice resolve_renderer(renderer_choice choice)
{
#ifdef __EMSCRIPTEN__
    return choice;
#else
    // An explicit choice is returned without starting the probe, which can block for seconds.
    if (choice != renderer_choice::automatic)
        return choice;
    std::string answer = probe_renderer();
    // No answer counts as software. The prefix catches SDL's own software renderer, and the search
    // catches GL drivers that draw on the processor.
    if (answer.empty() || answer.starts_with("software") || is_software_gl(answer))
        return renderer_choice::software;
    return renderer_choice::gl;
#endif
}

bool is_software_gl(std::string_view gl_renderer)
{
    static constexpr std::array<std::string_view, 7> processors { "llvmpipe", "softpipe", "swrast", "SwiftShader",
        "Software Rasterizer", "Software Renderer", "Microsoft Basic Render" };
    // A case-sensitive search anywhere in the text, so a prefix from the probe does no harm.
    return std::any_of(processors.begin(), processors.end(),
        [&](std::string_view p) { return gl_renderer.find(p) != std::string_view::npos; });
}

std::unique_ptr<window_presenter> window_presenter::open(SDL_Window* window, renderer_choice choice, std::string& error)
{
    if (choice == renderer_choice::software)
        return open_surface(window, error);
    // Synchronised to the display if possible; otherwise any accelerated renderer will do.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // An explicit request for GL is not second-guessed: a GL that runs on the processor is
    // accepted, and failure is an error with no fallback.
    if (choice == renderer_choice::gl) {
        if (!renderer) {
            error = std::string("komorebi: cannot draw with the GPU (--renderer gl): ") + SDL_GetError();
            return nullptr;
        }
        return std::make_unique<texture_presenter>(renderer);
    }
    if (renderer) {
        SDL_RendererInfo info {};
        SDL_GetRendererInfo(renderer, &info);
        bool processor = (info.flags & SDL_RENDERER_SOFTWARE) || (info.name && std::strcmp(info.name, "software") == 0)
            || is_software_gl(gl_renderer_string(renderer));
        if (!processor)
            return std::make_unique<texture_presenter>(renderer);
        // SDL does not allow a window's surface and a renderer on the same window together, so
        // this one must go before open_surface runs.
        SDL_DestroyRenderer(renderer);
    }
    return open_surface(window, error);
}

}
