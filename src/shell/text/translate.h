#pragma once

#include "engine/text/localization.h"
#include "engine/text/right_to_left.h"

namespace boats {

// The term in the current language, with the right-to-left fix where that language needs it.
inline std::string TranslateShaped(std::string_view term) {
  const std::string text = engine::Localization::Translate(term);
  return engine::Localization::IsRightToLeft() ? engine::ShapeRightToLeft(text) : text;
}

}  // namespace boats
