/*
 * Builds the rating popup, its chain of question pages, and the menu star that goes with it. The
 * like page comes first: its yes leads to the store page, its no leads to the letter page or hides
 * the popup. Each page is built inactive and handed to the popup as a view, either as startView or
 * as the argument bound to SwitchView. AddRateStar looks for the popup in ui.controller, so
 * AddRatePopup has to run before it.
 */
#include "content/parents/page_parts.h"
#include "content/parents/parents.h"
#include "content/widgets/popups.h"
#include "shell/parents/outward_links.h"
#include "shell/parents/rate_buttons.h"
#include "shell/popups/ui_controller.h"
#include "shell/startup/app_setup.h"
#include "shell/text/scale_text_font.h"

namespace boats {
namespace {

constexpr int kQuestionFontSize = 72;
constexpr Vec2 kQuestionSize{1040, 260};
constexpr Vec2 kQuestionPlace{0, -130};

struct Page {
  Handle<RateView> view;
  Handle<Button> no;
  Handle<Button> yes;
};

Page AddPage(Handle<RatePopup> popup, std::string name) {
  const Object page = AddStretchedRect(popup->content->object, std::move(name))->object;
  // Every page stretches over the same area of the popup, so pages left active together would draw
  // over one another.
  page.SetActive(false);
  const Object row = AddRow(page, {0, -440}, 200);
  const auto no = AddRoundButton(row, "NoButton", ButtonPicture::ThumbDown, 250);
  // The no button is made in a statement of its own, which makes it the first child of the row and
  // yes the second.
  return {page.Add<RateView>(), no, AddRoundButton(row, "YesButton", ButtonPicture::ThumbUp, 250)};
}

Handle<RateView> AddStorePage(Handle<RatePopup> popup) {
  const Page page = AddPage(popup, "StorePage");
  const auto question = AddWrappedText(page.view->object, kQuestionFontSize, kQuestionSize, kQuestionPlace,
                                       [](Object text) { text.Add<SwitchTextAppStore>(); });
  question->object.Get<ScaleTextFont>()->isSelfExecute = false;
  page.yes->onClick.Add(popup, &RatePopup::Rate);
  page.no->onClick.Add(popup, &RatePopup::DontRate);
  // Only the no button hides the popup here. After yes, what becomes of the popup is left to Rate.
  HideOnClick(page.no, popup);
  return page.view;
}

Handle<RateView> AddLetterPage(Handle<RatePopup> popup) {
  const Page page = AddPage(popup, "LetterPage");
  AddParagraph(page.view->object, "rate_question_write", kQuestionFontSize, kQuestionSize, kQuestionPlace);
  page.yes->onClick.Add(popup, &RatePopup::ContactUs, true);
  HideOnClick(page.no, popup);
  return page.view;
}

Handle<RateView> AddLikePage(Handle<RatePopup> popup) {
  const Page page = AddPage(popup, "LikePage");
  AddParagraph(page.view->object, "rate_question_like", kQuestionFontSize, kQuestionSize, kQuestionPlace);
  page.yes->onClick.Add(popup, &RatePopup::LikeApp, true);
  // AddStorePage runs now, while the popup is being set up, and the click only hands over the
  // finished view.
  page.yes->onClick.Add(popup, &RatePopup::SwitchView, AddStorePage(popup));
  page.no->onClick.Add(popup, &RatePopup::LikeApp, false);
  page.no->onClick.Add(popup, &RatePopup::MakeStarSad);
  // Without a mail address to link to, no letter page is built and a no simply hides the popup.
  if (CanLinkTo(Settings::Current().supportMail)) {
    page.no->onClick.Add(popup, &RatePopup::SwitchView, AddLetterPage(popup));
  } else {
    HideOnClick(page.no, popup);
  }
  return page.view;
}

}  // namespace

void AddRatePopup(const SceneUi& ui, RateType type) {
  // Leaving here keeps ratePopup unset by this function, and AddRateStar then adds no star either.
  if (!CanLinkTo(Settings::Current().storeUrl)) return;
  const auto popup = AddPopup<RatePopup>(ui.popups, "RatePopup", {1240, 960});
  ui.controller->ratePopup = popup;
  popup->rateType = type;
  popup->parentalGatePopup = ui.controller->parentGateNumber;
  popup->connectionAlertPopup = ui.controller->connectionPopup;
  popup->_star = AddStar(popup->content->object, "Star", 420, {0, 200}).Get<Animator>();
  popup->startView = AddLikePage(popup);
  AddCloseButton(popup->content->object)->onClick.Add(popup, &RatePopup::Close);
  FadeButton(popup)->onClick.Add(popup, &RatePopup::Close);
}

void AddRateStar(const SceneUi& ui, Vec2 anchor, Vec2 offset, float size) {
  if (!ui.controller->ratePopup) return;
  const Object star = AddStar(ui.buttons, "RateStar", size, {});
  star.Get<RectTransform>()->Place(anchor, offset);
  const auto rate = star.Add<RateBtn>();
  rate->connectionAlertPopup = ui.controller->connectionPopup;

  const Object figure = star.Part("Figure");
  const auto touchArea = figure.Add<Image>();
  // The image is there to take touches, and full transparency keeps it from covering the star.
  touchArea->color.a = 0;
  MakeButton(touchArea)->onClick.Add(rate, &RateBtn::OnPress);
  // Hiding the figure takes the touch area with it. The star object itself stays active, so its
  // start event can still arrive.
  figure.SetActive(false);
  // A run's first menu comes up without the scene switcher, whose hooks show the star in the others.
  star.Add<StartEventDispatcher>()->_started.Add(&RateManager::ShowStarRateButton);
}

}  // namespace boats
