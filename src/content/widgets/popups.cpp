/*
 * Builds the popups and wires their buttons. DressPopup gives a popup its dimming, in fadeScreen,
 * and its board, in content, so it must run before either field is used. The gate, the alert and
 * the exit popup then put their pictures, texts and buttons on the board, and also give the
 * dimming's button a handler, so that a tap beside the board gets an answer.
 */
#include "content/widgets/popups.h"

#include "engine/ui/layout_group.h"
#include "shell/menus/button_color.h"

namespace boats {
namespace {

constexpr Color kDimming = Color::Hex(0x252C5E, 0.62f);
constexpr Color kQuestionColor = Color::Hex(0x14969A);
constexpr Color kPressedAnswerColor = Color::Hex(0xFFE88A);
constexpr float kCornerInset = 50;

void AddAnswer(Handle<ParentGateNumbers> gate, Object row) {
  constexpr float kTileScale = 1.1f;
  const auto tile = AddImage(row, "popups/tile", {0, 0}, kTileScale);
  // The number is the list's size before this answer is pushed, so the tiles are Answer0, Answer1
  // and so on.
  tile->object.SetName(fmt::format("Answer{}", gate->_answersText.size()));
  // Its light is a child, since the gate tints the tile itself.
  AddImage(tile->object, "popups/tile_gloss", {0, 0}, kTileScale);
  const auto text = AddText(tile->object, "Number", 136, {240, 200}, {0, 20});
  gate->_answersText.push_back(text);
  const auto colors = tile->object.Add<ButtonColor>();
  colors->coloredItems.emplace_back().text = text;
  colors->coloredItems.back().pressedColor = kPressedAnswerColor;

  const auto button = MakeButton(tile);
  button->onPress.Add(colors, &ButtonColor::heightlightedColor);
  button->onRelease.Add(colors, &ButtonColor::RestoreColor);
  // The text is bound to the click, which tells the gate which of its answers was pressed.
  button->onClick.Add(gate, &ParentGateNumbers::CheckAnswer, text);
}

}  // namespace

// The LayoutGroup places what is added to the row, so callers give its buttons no position of
// their own.
Object AddRow(Object board, Vec2 position, float spacing) {
  const Object row = AddRect(board, "Row", Vec2(0), position)->object;
  row.Add<LayoutGroup>()->spacing = spacing;
  return row;
}

void HideOnClick(Handle<Button> button, Handle<BasePopup> popup) {
  button->onClick.Add(popup, [popup] { popup->Hide(); });
}

Handle<CanvasGroup> AddDimming(Object parent) {
  const auto fade = AddFill(parent, "Fade", kDimming);
  // Catches presses that would otherwise go to what lies behind the popup.
  fade->raycastTarget = true;
  return fade->object.Add<CanvasGroup>();
}

Handle<RectTransform> AddBoard(Object parent, std::string name, Vec2 size) {
  const auto rect = AddRect(parent, std::move(name), size);
  const auto board = rect->object.Add<Image>();
  board->sprite = Sprite::Find("popups/panel");
  board->sliced = true;
  // Without this, a press on the bare panel would fall through to the dimming, whose button can
  // hide the popup.
  board->raycastTarget = true;
  return rect;
}

void DressPopup(Handle<BasePopup> popup, Vec2 size) {
  // Switched off before anything is added, so the popup is put together out of sight.
  popup->object.SetActive(false);
  popup->popupSound = AudioClip::Find("ui/swish");

  popup->fadeScreen = AddDimming(popup->object);
  // A press should not make the full-screen dimming shrink.
  popup->fadeScreen->object.Add<Button>()->squashes = false;
  popup->content = AddBoard(popup->object, "Board", size);
  const Object ring = AddImage(popup->content->object, "popups/life_ring")->object;
  ring.Get<RectTransform>()->Place(Anchor::kTopLeft, {kCornerInset, -kCornerInset});
}

Handle<Button> AddCloseButton(Object board) {
  const auto button = AddRoundButton(board, "CloseButton", ButtonPicture::Cross, 210);
  // Measured from the top right corner, -50 on both axes means 50 to the left and 50 down; the
  // life ring opposite needs +50 across.
  button->object.Get<RectTransform>()->Place(Anchor::kTopRight, Vec2(-kCornerInset));
  return button;
}

// Needs a popup that DressPopup has been through, since that is where the button is added.
Handle<Button> FadeButton(Handle<BasePopup> popup) { return popup->fadeScreen->object.Get<Button>(); }

Handle<ParentGateNumbers> AddParentGate(Object popups) {
  const auto gate = AddPopup<ParentGateNumbers>(popups, "ParentGate", {1200, 940});
  const Object board = gate->content->object;
  AddCaption(board, "parent_gate_title", {800, 120}, {0, 320});
  gate->_questionText = AddText(board, "Question", 230, {1000, 300}, {0, 110});
  gate->_questionText->color = kQuestionColor;
  const Object row = AddRow(board, {0, -210}, 60);
  // Leaves _answersText with exactly _answersCount entries, in the order of the tiles.
  for (int i = 0; i < ParentGateNumbers::_answersCount; ++i) AddAnswer(gate, row);
  // The cross and the dimming call different methods, so the gate can tell the two ways out apart.
  AddCloseButton(board)->onClick.Add(gate, &ParentGateNumbers::HideFromClose);
  FadeButton(gate)->onClick.Add(gate, &ParentGateNumbers::HideFromFade);
  return gate;
}

Handle<BasePopup> AddConnectionAlert(Object popups) {
  const auto alert = AddPopup<BasePopup>(popups, "ConnectionAlert", {1200, 900});
  const Object board = alert->content->object;
  AddImage(board, "popups/offline", {0, 140}, 1.2f);
  AddCaption(board, "no_connection", {1020, 120}, {0, -190});
  const auto ok = AddRoundButton(board, "OkButton", ButtonPicture::Tick, 260);
  ok->object.Get<RectTransform>()->Place(Anchor::kBottom, {0, 30});
  HideOnClick(ok, alert);
  HideOnClick(FadeButton(alert), alert);
  return alert;
}

Handle<ExitPopup> AddExitPopup(Object popups) {
  const auto popup = AddPopup<ExitPopup>(popups, "ExitPopup", {1200, 940});
  const Object board = popup->content->object;
  AddImage(board, "popups/goodbye", {0, 150}, 1.25f);
  AddCaption(board, "exit_question", {1020, 120}, {0, -190});
  // Half of the board's 940 is 470, so at -440 buttons of 270 hang over its lower edge.
  const Object row = AddRow(board, {0, -440}, 200);
  AddRoundButton(row, "QuitButton", ButtonPicture::Leave, 270)->onClick.Add(popup, &ExitPopup::Quit);
  // A child who cannot read presses the green one.
  HideOnClick(AddRoundButton(row, "StayButton", ButtonPicture::Play, 270), popup);
  // A tap beside the board counts as staying; only QuitButton calls Quit.
  HideOnClick(FadeButton(popup), popup);
  return popup;
}

}  // namespace boats
