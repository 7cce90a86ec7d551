/*
 * Slides the consent panel in unless acceptance is already stored, and out again when SavePrefs
 * stores it. A link opens in the system when it has an address and there is a connection;
 * otherwise its offline view is switched on until HideContent.
 */
#include "shell/parents/privacy_policy_alert.h"

#include "common/misc.h"
#include "engine/platform/platform.h"
#include "engine/tween/tweens.h"
#include "persistence/user_preferences.h"

namespace boats {
namespace {

constexpr float kMoveSeconds = 0.25f;

}

void PrivacyPolicyAlert::OnFirstFrame() {
  if (UserPreferences::Instance()->PrivacyPolicyAccepted()) return object.SetActive(false);
  Tweens::Fade(fade, 1, kMoveSeconds);
  Tweens::Scale(content->object, 1.f, kMoveSeconds);
}

void PrivacyPolicyAlert::SavePrefs() {
  Tweens::Fade(fade, 0, kMoveSeconds);
  // The object goes off only after the shrinking ends, while acceptance is stored without waiting
  // for it.
  Tweens::Scale(content->object, 0.f, kMoveSeconds).OnComplete(object, &Object::SetActive, false);
  UserPreferences::Instance()->SetPrivacyPolicyAccepted(true);
}

void PrivacyPolicyAlert::Open(const std::string& link, Object offlineView) {
  if (!link.empty() && Misc::InternetAvailable()) {
    Platform::OpenUrl(link);
  } else {
    offlineView.SetActive(true);
  }
}

void PrivacyPolicyAlert::HideContent() {
  termOfUseView.SetActive(false);
  privacyPolicyView.SetActive(false);
}

}  // namespace boats
