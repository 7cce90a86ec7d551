/*
 * Declares the parents' page, whose legal addresses are copied from the settings when the popup is
 * constructed.
 */
#pragma once

#include "common/settings.h"
#include "shell/popups/base_popup.h"

namespace boats {

// The page of links for parents. Its buttons call these.
class ForParentsPopup : public BasePopup {
 public:
  static inline Handle<ForParentsPopup> instance;

  Handle<BasePopup> connectionAlertPopup;
  std::string _privacyLink = Settings::Current().privacyUrl;
  std::string _termsLink = Settings::Current().termsUrl;

  using BasePopup::Show;
  // The using line above keeps the inherited Show() callable, which this override would otherwise
  // hide. Show() still arrives here through its virtual call.
  void Show(Action onComplete) override;
  void ContactUs();
  void OpenPrivacyPolicy() { OpenLink(_privacyLink); }
  void OpenTerms() { OpenLink(_termsLink); }
  void Rate(bool showParentalGate);

  void OnCreate() override { instance = this; }

 protected:
  void OnShow() override { SendEvent("settings_open"); }

 private:
  void OpenLink(const std::string& address);
  void ShowRate(bool showParentalGate);
  void OpenStore();
};

}  // namespace boats
