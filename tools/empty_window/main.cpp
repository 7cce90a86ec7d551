// The benchmark's yardstick: the least that any program needs to show one OpenGL picture.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return EXIT_FAILURE;
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
  SDL_GL_SwapWindow(window);
  // The moment of the picture, on the clock that the benchmark reads.
  std::printf("%lld\n", static_cast<long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::fflush(stdout);
  std::_Exit(EXIT_SUCCESS);
}
