/*
 * Builds the consent dialog: a dimmed overlay, a board with a short text and three buttons, and
 * two further boards that hold the privacy and terms texts inside the app. The buttons call a
 * PrivacyPolicyAlert, which gets the links, the fade, the board and both views here. The main
 * board must exist before the views, since they are its children.
 */
#include "content/parents/page_parts.h"
#include "content/parents/parents.h"
#include "content/widgets/popups.h"
#include "shell/parents/outward_links.h"
#include "shell/parents/privacy_policy_alert.h"

namespace boats {
namespace {

constexpr Vec2 kBoardSize{1580, 1120};

// A board over the consent's own, with a title and a button that puts it away.
Object AddOfflineView(Handle<PrivacyPolicyAlert> alert, std::string name, std::string titleTerm) {
  // As a child of the consent's board it takes on that board's scale and visibility, so it can't
  // show while the board is shrunk away.
  const Object view = AddBoard(alert->content->object, std::move(name), kBoardSize)->object;
  view.SetActive(false);
  AddCaption(view, std::move(titleTerm), {1100, 130}, {0, 410});
  AddImage(view, "parents/harbour", {0, -350}, 0.85f);
  // Both views share this handler, so HideContent has to serve whichever is open.
  AddCloseButton(view)->onClick.Add(alert, &PrivacyPolicyAlert::HideContent);
  return view;
}

// An address that CanLinkTo refuses reaches the alert as an empty string, so the alert has one
// case to tell apart.
std::string LinkOrNone(const std::string& address) { return CanLinkTo(address) ? address : ""; }

}  // namespace

void AddConsent(const SceneUi& ui) {
  const Object overlay = AddStretchedRect(ui.popups, "Consent")->object;
  const auto alert = overlay.Add<PrivacyPolicyAlert>();
  alert->_privacyLink = LinkOrNone(Settings::Current().privacyUrl);
  alert->_termsLink = LinkOrNone(Settings::Current().termsUrl);
  alert->fade = AddDimming(overlay);
  // The dimming starts clear and the board at scale 0, so nothing shows until the alert brings
  // them in.
  alert->fade->alpha = 0;
  alert->content = AddBoard(overlay, "ConsentBoard", kBoardSize);

  const Object board = alert->content->object;
  board.SetLocalScale(0.f);
  AddImage(board, "parents/harbour", {0, 350}, 0.9f);
  AddCaption(board, "consent_title", {1200, 130}, {0, 110});
  AddParagraph(board, "consent_text", 54, {1340, 220}, {0, -70});
  const Object row = AddRow(board, {0, -345}, 130);
  AddLinkButton(row, "PrivacyButton", "privacy", "privacy_policy")
      ->onClick.Add(alert, &PrivacyPolicyAlert::OpenPrivacyOfPolicy);
  AddRoundButton(row, "AcceptButton", ButtonPicture::Tick, kMainButtonSize)
      ->onClick.Add(alert, &PrivacyPolicyAlert::SavePrefs);
  AddLinkButton(row, "TermsButton", "terms", "terms_of_use")->onClick.Add(alert, &PrivacyPolicyAlert::OpenTermOfUse);

  // Added after the board's own contents, so the views are drawn over them.
  alert->privacyPolicyView = AddOfflineView(alert, "PrivacyView", "privacy_policy");
  AddPrivacyText(alert->privacyPolicyView, {0, 80});
  alert->termOfUseView = AddOfflineView(alert, "TermsView", "terms_of_use");
  AddParagraph(alert->termOfUseView, "terms_text", 54, {1360, 500}, {0, 80});
}

}  // namespace boats
