#pragma once

#include "common/prelude.h"

namespace boats {

enum class RateType { AfterBoatsReloaded = 0, MainMenu = 2, OutDoor = 3, None = 4 };

// When to ask for a rating. Its state and its handlers are static: the first manager registers them for the whole run.
class RateManager : public Component {
 public:
  // Made on first use, in the active scene.
  static Handle<RateManager> Instance();

  // Never without a store page to go to.
  static bool CanShowRatePopUp(bool forceShow);
  static bool CanShowRateStarButton();
  static void ShowStarRateButton();
  static void HideStarRateButton();
  static void OnStarRateButtonPress(bool rateThroughParentGate);
  static void ShowRatePopupOnBoatsReLoaded();
  static void ShowRatePopup(bool rateThroughParentGate, RateType type);
  // The game counts as rated only once the system took the store page.
  static void GoToStore();
  // There is no native rating dialog here, so it is the store page.
  static void ShowNativeRatePopup() { GoToStore(); }
  static void DiscardRateInSession();

  static bool CanShowNativeRatePopUpFirstTime();
  static bool CanShowNativeRatePopUpSecondTime();
  static bool CanShowNativeRatePopUpThirdTime();
  static void SetCanShowNativeRatePopUpFirstTime(bool value);
  static void SetCanShowNativeRatePopUpSecondTime(bool value);
  static void SetCanShowNativeRatePopUpThirdTime(bool value);

  void OnFirstFrame() override;

 private:
  static inline Handle<RateManager> _instance;
  static inline bool isRateStarButtonDiscarded = false;
  static inline bool isOnFinishRateShowDiscarded = false;
  static inline bool isRateShowFromStarButton = false;
};

}  // namespace boats
