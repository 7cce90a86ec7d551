#pragma once

#include "common/prelude.h"

// What the holders do alike to a toy.
namespace boats {

class ObjectDrag;

// A copy under `holder` that has woken even when the holder is culled, so that it can be stopped and resized at once.
Object MakeAwake(const Template& toy, Object holder);
void MarkOnIsland(Object toy);
void SetCulling(Object toy, bool on);
// Sends the toy to its home, in front of everything, and grows it to its full size.
void HandOut(Handle<ObjectDrag> toy);

}  // namespace boats
