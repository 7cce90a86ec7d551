/*
 * Holds the window's size and safe area, and one flag that both setters raise and TakeChange
 * lowers.
 */
#include "engine/input/screen.h"

#include <optional>
#include <utility>

namespace engine::Screen {
namespace {

glm::ivec2 size{1280, 720};
std::optional<Rect> safeArea;
bool changed = false;

}  // namespace

int Width() { return size.x; }
int Height() { return size.y; }
Rect SafeArea() { return safeArea.value_or(Rect{{0, 0}, Size()}); }

void Resize(int width, int height) {
  const glm::ivec2 wanted{std::max(width, 1), std::max(height, 1)};
  if (wanted == size) return;
  size = wanted;
  // The old area belonged to the old size, so a new one must be set after the Resize.
  safeArea.reset();
  changed = true;
}

void SetSafeArea(Rect area) {
  safeArea = area;
  changed = true;
}

bool TakeChange() { return std::exchange(changed, false); }

}  // namespace engine::Screen
