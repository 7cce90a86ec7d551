#pragma once

#include "common/prelude.h"

namespace boats {

class PaintDepartment;

// The painter, the wall of tools, the sponge and the pots. What shows of them stands on `bay`.
Handle<PaintDepartment> AddPaintBay(Object room, Object bay);

}  // namespace boats
