#pragma once

namespace boats {

void BuildGarageScene();

}  // namespace boats
