#pragma once

#include "content/widgets/widgets.h"
#include "shell/parents/rate_manager.h"

// What is meant for parents. Whatever lacks its address in the Settings is left out.
namespace boats {

void AddRatePopup(const SceneUi& ui, RateType type);
// After AddRatePopup. It stands `offset` from that Anchor of the screen.
void AddRateStar(const SceneUi& ui, Vec2 anchor, Vec2 offset, float size);
// The page and the button that opens it; after AddRatePopup.
void AddForParents(const SceneUi& ui);
void AddBanner(const SceneUi& ui);
void AddConsent(const SceneUi& ui);

}  // namespace boats
