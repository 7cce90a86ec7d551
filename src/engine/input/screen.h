#pragma once

#include "engine/core/math.h"

// The window's drawing area, in pixels from its bottom left corner.
namespace engine::Screen {

int Width();
int Height();
inline Vec2 Size() { return {Width(), Height()}; }
inline float Aspect() { return Size().x / Size().y; }
// What no notch or rounded corner covers: all of it, unless the platform says otherwise.
Rect SafeArea();

// For the window and the test Player. Components hear OnResize at the start of the next frame.
void Resize(int width, int height);
void SetSafeArea(Rect area);
// For the frame loop: whether anything changed since the last call.
bool TakeChange();

}  // namespace engine::Screen
