// The yardstick for start-up time and memory: the game's window and nothing in it. It reports its first frame, and ends
// with its input.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>

int main() {
    // The game's drivers, so that both fail alike without a display. A failure says why, in one line.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // The engine's NoDisplay::Line, by which the benchmark knows what to advise.
        std::puts("There is no display to open a window on.");
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, 1600, 720, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::printf("A window with OpenGL ES 3.0 could not be opened: %s\n", SDL_GetError());
        return 1;
    }

    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    std::puts("painted");
    std::fflush(stdout);
    std::getchar();
    SDL_Quit();
}
