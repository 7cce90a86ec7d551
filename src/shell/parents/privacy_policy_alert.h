#pragma once

#include "common/prelude.h"
#include "engine/ui/canvas.h"

namespace boats {

// Greets a first run, and stays away for good once accepted.
class PrivacyPolicyAlert : public Component {
 public:
  Handle<RectTransform> content;
  Handle<CanvasGroup> fade;
  // The offline copies, which show in place of a link that is empty or out of reach.
  Object termOfUseView;
  Object privacyPolicyView;
  std::string _privacyLink;
  std::string _termsLink;

  void SavePrefs();
  void OpenTermOfUse() { Open(_termsLink, termOfUseView); }
  void OpenPrivacyOfPolicy() { Open(_privacyLink, privacyPolicyView); }
  bool CheckShowedContent() const { return termOfUseView.ActiveSelf() || privacyPolicyView.ActiveSelf(); }
  void HideContent();

  void OnFirstFrame() override;

 private:
  static void Open(const std::string& link, Object offlineView);
};

}  // namespace boats
