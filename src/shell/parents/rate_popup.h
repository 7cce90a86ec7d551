#pragma once

#include "engine/animation/animator.h"
#include "shell/parents/rate_manager.h"
#include "shell/popups/base_popup.h"

namespace boats {

// One page of the rate popup.
class RateView : public Component {
 public:
  void Show() { object.SetActive(true); }
  void Hide() { object.SetActive(false); }
};

// Asks whether the game pleases, and then for a rating or a letter. The pages' buttons call these.
class RatePopup : public BasePopup {
 public:
  Handle<RateView> startView;
  Handle<BasePopup> connectionAlertPopup;
  RateType rateType = RateType::AfterBoatsReloaded;
  Handle<Animator> _star;
  bool rateThroughParentGate = true;

  using BasePopup::Show;
  void Show(bool throughParentGate);
  void SwitchView(Handle<RateView> view);
  void LikeApp(bool like);
  void Rate();
  void DontRate();
  void ContactUs(bool showParentalGate);
  void Close();
  void MakeStarSad();
  void SendEventRateShow(const std::string& answer) const;

 protected:
  // Every showing starts on the first page.
  void OnShow() override { SwitchView(startView); }

 private:
  void BehindGate(bool gated, Action action);
  void OpenStore();
  void WriteLetter();

  Handle<RateView> _currentRateView;
};

}  // namespace boats
