#pragma once

#include <vector>

#include "common/prelude.h"

// What the holders do alike to a toy.
namespace boats {

class ObjectDrag;

// Logs an error when the holder's list is empty.
bool HasToys(const std::vector<Template>& toys, Object holder);
// A copy under `holder` that has woken even when the holder is culled, so that it can be stopped and resized at once.
Object MakeAwake(const Template& toy, Object holder);
void MarkOnIsland(Object toy);
void SetCulling(Object toy, bool on);
// Switches it on, if it was culled, and keeps it so.
void StopCulling(Object thing);
// Sends the toy to its home, in front of everything, and grows it to its full size.
void HandOut(Handle<ObjectDrag> toy);

}  // namespace boats
