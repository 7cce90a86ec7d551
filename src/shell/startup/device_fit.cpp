/*
 * Switches objects and sets a collider's width to suit the platform and the screen's shape.
 */
#include "shell/startup/device_fit.h"

#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/platform/platform.h"

namespace boats {
namespace {

template <class Entry, class Key>
void ShowOnlyFirstMatch(const std::vector<Entry>& entries, Key Entry::*key, Key wanted) {
  // Everything goes off before the match goes on, so an object listed under several entries still
  // ends up on if the match has it. Without a match all stay off.
  for (const Entry& entry : entries) {
    for (const Object& dependent : entry.dependentObjects) dependent.SetActive(false);
  }
  const auto match = std::ranges::find(entries, wanted, key);
  if (match == entries.end()) return;
  for (const Object& dependent : match->dependentObjects) dependent.SetActive(true);
}

}  // namespace

void PlatformDependentObjects::InitObjects() {
  const bool apple = Platform::current == RuntimePlatform::MacOS || Platform::current == RuntimePlatform::IPhone;
  ShowOnlyFirstMatch(targetPlatforms, &TargetPlatform::buildPlatform,
                     apple ? BuildPlatform::Ios : BuildPlatform::Android);
}

void AspectDependedObjects::InitObjects() {
  // Taking the larger ratio makes 1024 by 768 and 768 by 1024 both 1.333, which counts as 4:3.
  const float ratio = std::max(Screen::Aspect(), Screen::Size().y / Screen::Size().x);
  const bool fourByThree = ratio >= 1.32f && ratio <= 1.34f;
  ShowOnlyFirstMatch(targetApects, &TargetApect::ratio,
                     fourByThree ? AspectRatio::Aspect_4by3 : AspectRatio::AspectOthers);
}

void ColliderSize::Fit() {
  const auto box = object.Get<BoxCollider>();
  const float aspect = Screen::Aspect();
  // 1.33 takes XSize4x3 and 1.78 takes XSize16x9; outside 1.3 to 2.3 the width is left alone.
  if (box && aspect >= 1.3f && aspect <= 2.3f) box->size.x = aspect <= 1.73f ? XSize4x3 : XSize16x9;
}

}  // namespace boats
