/*
 * Supplies the shared parts of the parents' pages: wrapped paragraphs, the privacy text, captioned
 * link buttons and the star with a face. Paragraphs all pass through AddWrappedText, which sets
 * colour and per-language sizes, while the caller provides the component that supplies the words.
 * The privacy text is put together from the current Settings, so it changes with what this run is
 * set up to contact.
 */
#include "content/parents/page_parts.h"

#include "content/parts/clips.h"
#include "content/parts/pictures.h"
#include "engine/animation/animator.h"
#include "shell/parents/outward_links.h"
#include "shell/text/scale_text_font.h"

namespace boats {
namespace {

// AddStar divides by this to fit the art to the wanted size: a star of 240 is drawn at 0.6.
constexpr float kStarDrawnSize = 400;

// The tracks move "Figure" and not the star itself, so a caller can place and size the star
// without the animation overriding it. The sad mood leans to -9 degrees, sways by 2 around that
// and swaps the mouths.
StateMachine StarMoods() {
  using enum Property;
  StateMachine machine;
  machine.State("Glad", WithEyesShut(Loop(3, {{"Figure", Angle, Sine(5, 3)}, {"Figure", Scale, Sine(0.03f, 3, 1, 2)}}),
                                     2, 2.12f));
  machine.State("Sad", Loop(3, {{"Figure", Angle, Sine(2, 3, -9)}, Shown("mouth", false), Shown("mouth-sad")}));
  machine.Go("Glad", "Sad").If("Sad").Blend(0.3f);
  return machine;
}

std::vector<std::string> PrivacyTerms() {
  const Settings& settings = Settings::Current();
  std::vector<std::string> terms{"privacy_stores"};
  if (!settings.analyticsHost.empty()) terms.push_back("privacy_sends_events");
  if (!settings.probeHost.empty()) terms.push_back("privacy_contacts_server");
  // Claims that nothing is sent just when neither host is set. The list thus has two terms, or
  // three when both hosts are set.
  if (terms.size() == 1) terms.push_back("privacy_sends_nothing");
  return terms;
}

}  // namespace

Handle<Text> AddWrappedText(Object parent, int fontSize, Vec2 size, Vec2 position,
                            const std::function<void(Object)>& addSource) {
  const auto text = AddText(parent, "Paragraph", fontSize, size, position);
  text->color = kInkColor;
  addSource(text->object);
  // Multiplies before dividing, since 21 / 20 in integers would be 1. A size of 54 becomes 56 and
  // 42 becomes 44.
  const int denser = fontSize * 21 / 20;
  text->object.Add<ScaleTextFont>()->languagesForScale = {
      {"ko", denser, 1.05f}, {"he", fontSize, 1.05f}, {"ar", fontSize, 1.1f}, {"ja", denser, 1.05f}};
  return text;
}

Handle<Text> AddParagraph(Object parent, std::string term, int fontSize, Vec2 size, Vec2 position) {
  // Capturing by reference and moving `term` out are fine here, because AddWrappedText calls this
  // once, before it returns.
  return AddWrappedText(parent, fontSize, size, position, [&](Object text) {
    const auto localized = text.Add<LocalizedText>();
    localized->term = std::move(term);
    // AddWrappedText expects unshaped text from its source.
    localized->shapeRightToLeft = false;
  });
}

void AddPrivacyText(Object parent, Vec2 position) {
  constexpr Vec2 kRoom{1360, 520};
  const std::vector<std::string> terms = PrivacyTerms();
  // Shares the room evenly. Two terms get 260 each, centred at 130 and -130; three get about 173
  // each, at 173, 0 and -173. There are at least two terms, so the division is sound.
  const float height = kRoom.y / terms.size();
  float y = (kRoom.y - height) / 2;
  for (const std::string& term : terms) {
    // Three terms get less height each, so they use the smaller type.
    AddParagraph(parent, term, terms.size() > 2 ? 42 : 54, {kRoom.x, height}, position + Vec2(0, y));
    y -= height;
  }
}

Handle<Button> AddLinkButton(Object row, std::string name, const std::string& picture, std::string term) {
  const Object cell = AddRect(row, "Link", {320, 300})->object;
  const auto dome = AddImage(cell, "buttons/dome_blue", {0, 40}, 0.85f);
  // The button sits on the dome, so the dome takes the given name and the cell around it stays
  // "Link".
  dome->object.SetName(std::move(name));
  AddImage(dome->object, "parents/" + picture, {0, 0}, 0.85f);
  AddCaption(cell, std::move(term), {280, 58}, {0, -105});
  return MakeButton(dome);
}

Object AddStar(Object parent, std::string name, float size, Vec2 position) {
  const Object star = AddRect(parent, std::move(name), Vec2(size), position)->object;
  const Object figure = AddRect(star, "Figure", Vec2(size))->object;
  for (const std::string part : {"body", "eyes-open", "eyes-closed", "mouth", "mouth-sad"}) {
    const Object layer = AddImage(figure, "parents/star#" + part, {0, 0}, size / kStarDrawnSize)->object;
    // Starts glad and awake. The closed eyes and the sad mouth stay hidden until the animator
    // shows them.
    layer.SetActive(part != "eyes-closed" && part != "mouth-sad");
  }
  star.Add<Animator>(StarMoods());
  return star;
}

}  // namespace boats
