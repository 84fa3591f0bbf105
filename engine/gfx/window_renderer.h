// The SDL renderer a window gets. A graphics card's OpenGL draws fastest.
// Without a card, OpenGL is Mesa rasterising on the CPU (llvmpipe): several
// cores' worth for what SDL's own software renderer draws on one (the
// drawing keeps pictures scaled to their shown size for it), and some 60 MB
// of LLVM mapped into the game. So a machine with no GPU device gets the
// software renderer, drawing straight into the window's shared memory
// rather than through an OpenGL texture. SDL_RENDER_DRIVER still decides
// when it is set.
#pragma once

#include <filesystem>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// A GPU's device node under `devices`: dri/renderD*, or nvidia* (NVIDIA's
// own driver).
bool gpuDevicePresent(const std::filesystem::path& devices = "/dev");

// Null, with SDL's error, when no renderer can draw in the window.
SDL_Renderer* createWindowRenderer(SDL_Window* window, bool vsync);

}  // namespace engine
