#pragma once

#include "shell/parents/rate_popup.h"

namespace boats {

// The star that opens the rate popup. In the main menu it takes the logo's place.
class RateBtn : public Component {
 public:
  static inline Handle<RateBtn> instance;

  Handle<BasePopup> connectionAlertPopup;

  void OnPress();
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  void OnCreate() override;

 private:
  void SetShown(bool shown);

  int childCount = 0;
};

// A plain button that opens the rate popup once the connection is checked.
class RateUsBtn : public Component {
 public:
  Handle<BasePopup> _connectionAlertPopup;
  Handle<RatePopup> _ratePopup;

  void ShowRate();
};

}  // namespace boats
