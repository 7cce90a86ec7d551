/*
 * Records an object and its descendants as plain data, then builds copies from it at will. The
 * constructor and Create both recurse through the children, and RemoveByName prunes the record
 * between the two.
 */
#include "ride/islands/decor.h"

#include "common/constants_boat.h"

namespace boats {
namespace {

// The snapshot and the renderer name these alike, so one list copies them both ways.
template <class From, class To>
void CopyLook(const From& from, To& to) {
  to.sprite = from.sprite;
  to.color = from.color;
  to.flipX = from.flipX;
  to.flipY = from.flipY;
  to.drawMode = from.drawMode;
  to.size = from.size;
  to.sortingOrder = from.sortingOrder;
}

}  // namespace

Decor::Decor(Object source)
    : name(source.Name()), _transform{source.LocalPosition(), source.LocalEuler(), source.LocalScale()} {
  if (const auto renderer = source.Get<SpriteRenderer>()) CopyLook(*renderer, _renderer);
  if (const auto group = source.Get<SortingGroup>()) _sorting.order = group->sortingOrder;
  for (const Object child : source.Children()) _children.emplace_back(child);
}

Object Decor::Create(Object parent) const {
  const Object copy = parent ? parent.AddChild(name) : Object::Create(name);
  copy.SetLocalPosition(_transform.localPosition);
  copy.SetLocalEuler(_transform.localEuler);
  copy.SetLocalScale(_transform.localScale);
  // A source without a sprite gets no renderer in the copy.
  if (_renderer.sprite) CopyLook(_renderer, *copy.GetOrAdd<SpriteRenderer>());
  // An order of 0 still makes a group; only a missing one does not.
  if (_sorting.order) copy.Add<SortingGroup>()->sortingOrder = *_sorting.order;
  for (const Decor& child : _children) {
    // Skips the whole branch under a lock, though a root of that name is still built.
    if (child.name != ConstantsBoat::lockObject) child.Create(copy);
  }
  return copy;
}

void Decor::RemoveByName(std::string_view value) {
  // Erases first, so removed branches are not searched. The root's own name is not tested.
  std::erase_if(_children, [value](const Decor& child) { return child.name == value; });
  for (Decor& child : _children) child.RemoveByName(value);
}

}  // namespace boats
