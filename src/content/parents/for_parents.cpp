/*
 * Builds the parents' page with its opening button, and the banner in the corner of a menu. Both
 * take the parental gate and the connection alert from the scene's UI controller, so those must be
 * set beforehand. The Settings decide what appears: a link without a usable address gets no
 * button, and without a banner list there's no banner at all.
 */
#include "content/parents/page_parts.h"
#include "content/parents/parents.h"
#include "content/widgets/popups.h"
#include "shell/parents/banner_loader.h"
#include "shell/parents/for_parents_popup.h"
#include "shell/parents/load_image_from_cache.h"
#include "shell/parents/outward_links.h"
#include "shell/parents/rate_buttons.h"
#include "shell/popups/ui_controller.h"

namespace boats {
namespace {

// Each button depends on its own address, so the row may hold from none to four, and AddForParents
// checks for an empty one afterwards.
void AddLinks(Handle<ForParentsPopup> page, Object row) {
  const Settings& settings = Settings::Current();
  if (CanLinkTo(settings.privacyUrl)) {
    AddLinkButton(row, "PrivacyButton", "privacy", "privacy_policy")
        ->onClick.Add(page, &ForParentsPopup::OpenPrivacyPolicy);
  }
  if (CanLinkTo(settings.termsUrl)) {
    AddLinkButton(row, "TermsButton", "terms", "terms_of_use")->onClick.Add(page, &ForParentsPopup::OpenTerms);
  }
  if (CanLinkTo(settings.supportMail)) {
    AddLinkButton(row, "ContactButton", "mail", "contact_us")->onClick.Add(page, &ForParentsPopup::ContactUs);
  }
  if (CanLinkTo(settings.storeUrl)) {
    AddLinkButton(row, "RateButton", "rate", "rate_us")->onClick.Add(page, &ForParentsPopup::Rate, false);
  }
}

// On the board's corner, it opens the question that the menu's star asks.
void AddFeedbackStar(Handle<ForParentsPopup> page, Handle<RatePopup> ratePopup) {
  const Object star = AddStar(page->content->object, "FeedbackStar", 240, {});
  // The star is created at the centre and then moved, because Place sets both the anchor and the
  // offset from it.
  star.Get<RectTransform>()->Place(Anchor::kBottomRight, {-10, 20});
  const auto rate = star.Add<RateUsBtn>();
  rate->_connectionAlertPopup = page->connectionAlertPopup;
  rate->_ratePopup = ratePopup;
  // The button goes on the body's picture and not on the star's square, which is a bare rectangle
  // without an image to press.
  MakeButton(star.Part("body").Get<Image>());
  star.Part("body").Get<Button>()->onClick.Add(rate, &RateUsBtn::ShowRate);
}

}  // namespace

void AddForParents(const SceneUi& ui) {
  const auto page = AddPopup<ForParentsPopup>(ui.popups, "ForParents", {1580, 1180});
  ui.controller->forParentsPopup = page;
  page->parentalGatePopup = ui.controller->parentGateNumber;
  // Opening goes through the gate, so the page needs parentalGatePopup from the line above.
  page->canShowParentalGateBeforeShow = true;
  page->connectionAlertPopup = ui.controller->connectionPopup;

  const Object board = page->content->object;
  AddCaption(board, "for_parents", {1000, 130}, {0, 450});
  AddPrivacyText(board, {0, 115});
  const Object row = AddRow(board, {0, -340}, 20);
  AddLinks(page, row);
  // With no links the row would leave a hole in the board, so a picture takes its place.
  if (row.ChildCount() == 0) AddImage(board, "parents/harbour", {0, -330});
  // The handle is empty in a scene that has no rate popup, and the page then goes without its
  // star. This is why AddRatePopup has to come first.
  if (ui.controller->ratePopup) AddFeedbackStar(page, ui.controller->ratePopup);
  HideOnClick(AddCloseButton(board), page);
  // A click on the dimmed area around the board closes the page just as the close button does.
  HideOnClick(FadeButton(page), page);

  const auto button = AddRoundButton(ui.buttons, "ParentsButton", ButtonPicture::Parents, 190);
  PinToEdge(button->object, Anchor::kTopRight);
  // The handle is captured by value, since `page` is gone once this function returns and the click
  // comes later.
  button->onClick.Add(page, [page] { page->Show(); });
}

void AddBanner(const SceneUi& ui) {
  if (!CanLinkTo(Settings::Current().bannerList)) return;
  const Object holder = AddStretchedRect(ui.buttons, "Banners")->object;
  const auto view = holder.Add<LoadImageFromCache>();
  view->parentalGate = ui.controller->parentGateNumber;
  view->connectionAlertPopup = ui.controller->connectionPopup;
  view->room = {460, 280};

  // The frame is the picture's room plus 120 each way, 580 by 400, which leaves a border of 60 on
  // each side.
  const Object frame = AddBoard(holder, "Banner", view->room + 120.f)->object;
  PinToEdge(frame, Anchor::kBottomRight);
  // Just the frame is hidden. The holder stays active, so the view and the loader on it can work
  // before there's a picture to show.
  frame.SetActive(false);
  view->banner = frame.Add<Button>();
  const Object picture = AddRect(frame, "Picture", view->room, {0, 6})->object;
  view->rawImage = picture.Add<RawImage>();
  // Lets the picture receive touches, which the button on the same object relies on.
  view->rawImage->raycastTarget = true;
  view->image = picture.Add<Button>();

  const auto loader = holder.Add<BannerLoader>();
  loader->banner = view;
  loader->remoteJsonPath = Settings::Current().bannerList;
}

}  // namespace boats
