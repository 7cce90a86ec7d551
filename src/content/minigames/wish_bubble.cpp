/*
 * Builds a hovering cloud with one picture for each wish, and hands them to a SpeechBubble. Cloud
 * and wishes all start hidden, and the pictures are stored in the order of the wishes.
 */
#include "content/minigames/wish_bubble.h"

#include "engine/render/rig.h"
#include "ride/scenery/idle_motion.h"

namespace boats {
namespace {

constexpr std::string_view kCloud = "crane/bubble";
constexpr Vec2 kRoom{1.7f, 1.25f};
constexpr Idle kHovering{.sway = 2.5f, .breath = 0.03f, .period = 2.2f};

Handle<SpriteRenderer> AddWish(Object cloud, std::string_view picture, Vec2 center, int order) {
  const Rect bounds = Sprite::Find(picture).Bounds();
  // The smaller ratio fits both sides: a picture of 3.4 by 2 gets min(0.5, 0.625) = 0.5. The
  // bounds must not be empty. Taking off the scaled centre below puts the picture's middle, not
  // its pivot, at center.
  const float scale = std::min(kRoom.x / bounds.Width(), kRoom.y / bounds.Height());
  const Object wish = AddSprite(cloud, picture, center - bounds.Center() * scale, order);
  wish.SetName("Wish");
  wish.SetLocalScale(Vec2(scale));
  wish.SetActive(false);
  return wish.Get<SpriteRenderer>();
}

}  // namespace

Handle<SpeechBubble> AddWishBubble(Object parent, Vec2 tip, const std::vector<std::string>& wishes, int order,
                                   bool mirrored) {
  const Object object = parent.AddChild("SpeechBubble", tip);
  SetNightTint(object, NightTint::Actor);
  object.Add<IdleMotion>(kHovering);
  const auto cloud = AddSpriteRenderer(object, kCloud, order);
  cloud->flipX = mirrored;
  cloud->color.a = 0;
  cloud->SetEnabled(false);

  const auto bubble = object.Add<SpeechBubble>();
  // flipX mirrors the cloud about its pivot, so the wish's x is mirrored too.
  const Vec2 center = ArtPoint(kCloud, "wish") * Vec2(mirrored ? -1 : 1, 1);
  for (const std::string& wish : wishes) bubble->_pictures.push_back(AddWish(object, wish, center, order + 1));
  return bubble;
}

}  // namespace boats
