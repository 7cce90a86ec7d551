#pragma once

#include "content/widgets/widgets.h"

// What the parents' pages are made of.
namespace boats {

// Wrapped lines in any language. `addSource` gives the object the component that supplies its unshaped text.
Handle<Text> AddWrappedText(Object parent, int fontSize, Vec2 size, Vec2 position,
                            const std::function<void(Object)>& addSource);
Handle<Text> AddParagraph(Object parent, std::string term, int fontSize, Vec2 size, Vec2 position);
// What this run stores and sends, centred on `position` in a room 1360 wide and 520 high.
void AddPrivacyText(Object parent, Vec2 position);
// A round button with a caption under it, for a row; `picture` is in assets/art/parents.
Handle<Button> AddLinkButton(Object row, std::string name, const std::string& picture, std::string term);
// A star with a face, whose animator has the bool "Sad". Its object's rectangle has that size.
Object AddStar(Object parent, std::string name, float size, Vec2 position);

}  // namespace boats
