/*
 * Builds, edits and searches the tree of nodes that Object handles point at. A node sits in one
 * list at a time, its parent's children or the roots, and creating, reparenting and reordering all
 * work on that list. What components must hear of, such as activity, a new parent or their own
 * waking, goes on to Lifecycle once the tree is consistent again. The searches share one
 * depth-first walk, which takes a node before its children and siblings in list order.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/lifecycle.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

std::vector<Object> ObjectsOf(const std::vector<Node*>& nodes) { return {nodes.begin(), nodes.end()}; }

// Depth first, until `visit` returns true.
template <class F>
Node* Search(const std::vector<Node*>& nodes, Include include, F&& visit) {
  for (Node* node : nodes) {
    // An inactive node hides its whole subtree, so testing activeSelf is enough: the nodes between
    // the start of the walk and a visited one are all active.
    if (include == Include::ActiveOnly && !node->activeSelf) continue;
    if (visit(*node)) return node;
    if (Node* found = Search(node->children, include, visit)) return found;
  }
  return nullptr;
}

void AppendComponents(const std::vector<Node*>& nodes, Include include, std::vector<Component*>& all) {
  // The visitor always returns false, so the walk never stops early and parents' components come
  // before their children's.
  Search(nodes, include, [&](const Node& node) {
    all.insert(all.end(), node.components.begin(), node.components.end());
    return false;
  });
}

// False when the move is refused or changes nothing.
bool Relink(Object object, Object parent) {
  Node& node = object.GetNode();
  Node* newParent = parent ? &parent.GetNode() : nullptr;
  if (newParent == node.parent || node.dying || (newParent && newParent->dying)) return false;
  // IsInside counts the object itself, so making it its own parent throws as well. Nothing has
  // been changed yet, so the tree is intact after the throw.
  if (parent && parent.IsInside(object)) throw std::logic_error(node.name + " cannot go inside itself");
  // Only a root's scene counts, so the node takes over its old root's while the links still lead
  // there. A child of a root in scene 3 that becomes a root stays in scene 3.
  node.scene = object.Root().GetNode().scene;
  // Siblings() follows `parent`, so the node must leave the old list before the pointer changes
  // and join the new one after.
  std::erase(node.Siblings(), &node);
  node.parent = newParent;
  node.Siblings().push_back(&node);
  node.MarkMoved();
  return true;
}

void AnnounceNewParent(Object object) {
  // The object may be gone after the refresh, hence the test before its components are read.
  Lifecycle::RefreshActivity(object.GetNode());
  if (object) Lifecycle::Broadcast(object.ComponentsInChildren(Include::ActiveOnly), &Component::OnParentChanged);
}

}  // namespace

std::vector<Node*>& Node::Roots() {
  // The list is never freed, so destructors of static objects can still reach it at exit.
  static auto& roots = *new std::vector<Node*>;
  return roots;
}

Object::Object(Node* node) : _node(node) {}

Object Object::Create(std::string name, Vec2 position) {
  Node* node = new Node;
  node->name = std::move(name);
  node->localPosition = Vec3(position, 0);
  node->scene = Scenes::IdForNewObjects();
  Node::Roots().push_back(node);
  return Object(node);
}

Object Object::AddChild(std::string name, Vec2 localPosition) const {
  Node& parent = *_node;
  Node* node = new Node;
  node->name = std::move(name);
  node->localPosition = Vec3(localPosition, 0);
  node->parent = &parent;
  // activeSelf starts as true, so the child is active exactly when its parent is. Its own scene
  // stays 0, since the root is asked for that.
  node->activeInHierarchy = parent.activeInHierarchy;
  parent.children.push_back(node);
  return Object(node);
}

const std::string& Object::Name() const { return _node->name; }
void Object::SetName(std::string name) const { _node->name = std::move(name); }
bool Object::HasTag(std::string_view tag) const { return _node->tag == tag; }
void Object::SetTag(std::string_view tag) const { _node->tag = tag; }
int Object::Layer() const { return _node->layer; }
void Object::SetLayer(int layer) const { _node->layer = layer; }

bool Object::ActiveSelf() const { return _node->activeSelf; }
bool Object::ActiveInHierarchy() const { return _node->activeInHierarchy; }

void Object::SetActive(bool active) const {
  _node->activeSelf = active;
  Lifecycle::RefreshActivity(*_node);
}

void Object::Destroy() const { DestroyAfter(0); }
void Object::DestroyAfter(float delay) const { Lifecycle::DestroyLater(*this, delay); }

void Object::DestroyNow() const {
  if (*this) Lifecycle::DestroyNow({*this});
}

void Object::KeepAcrossLoads() const {
  // This comes first because Relink writes the old root's scene into the node and would overwrite
  // the mark set below. An object that is already a root just gets the mark.
  SetParent({});
  _node->scene = Scenes::kKeptAcrossLoads;
}

Object Object::Parent() const { return Object(_node->parent); }
Object Object::Root() const { return _node->parent ? Parent().Root() : *this; }

void Object::SetParent(Object parent) const {
  // The world pose is read while the old parent still applies, then written back in terms of the
  // new one.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  if (!Relink(*this, parent)) return;
  SetPosition(position);
  SetRotation(rotation);
  const Vec3 inherited = parent ? parent.WorldScale() : Vec3(1);
  // World scale 2 under a parent of world scale 4 becomes local scale 0.5. A zero in x or y leaves
  // the local scale as it was; a zero in z alone counts as 1.
  if (inherited.x != 0 && inherited.y != 0) {
    SetLocalScale(scale / Vec3(inherited.x, inherited.y, inherited.z != 0 ? inherited.z : 1));
  }
  AnnounceNewParent(*this);
}

void Object::SetParentKeepingLocal(Object parent) const {
  if (Relink(*this, parent)) AnnounceNewParent(*this);
}

bool Object::IsInside(Object ancestor) const {
  return *this == ancestor || (_node->parent && Parent().IsInside(ancestor));
}

int Object::ChildCount() const { return static_cast<int>(_node->children.size()); }
// at() throws for an index out of range, negative ones included, as they turn into huge unsigned
// values.
Object Object::Child(int index) const { return Object(_node->children.at(index)); }
std::vector<Object> Object::Children() const { return ObjectsOf(_node->children); }

int Object::SiblingIndex() const {
  const auto& siblings = _node->Siblings();
  return static_cast<int>(std::ranges::find(siblings, _node.Get()) - siblings.begin());
}

void Object::SetSiblingIndex(int index) const {
  auto& siblings = _node->Siblings();
  std::erase(siblings, _node.Get());
  // Clamped after the erase, against the siblings that remain: of three, index 5 becomes 2, the
  // last place, and -1 becomes 0.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), _node.Get());
}

Object Object::Find(std::string_view name) const {
  return Object(Search(_node->children, Include::Inactive, [&](const Node& node) { return node.name == name; }));
}

Object Object::Part(std::string_view name) const {
  const Object part = Find(name);
  if (!part) throw std::logic_error(fmt::format("{} has no part named {}", Name(), name));
  return part;
}

std::span<Component* const> Object::Components() const { return _node->components; }

std::vector<Component*> Object::ComponentsInChildren(Include include) const {
  // The object's own components go in without a test; `include` governs only the descendants.
  std::vector<Component*> all = _node->components;
  AppendComponents(_node->children, include, all);
  return all;
}

void Object::Attach(Component* component, unsigned hooks) const {
  // One counter serves all objects, so serials rise in the order of attaching, starting at 1.
  static std::uint64_t lastSerial = 0;
  component->object = *this;
  component->_serial = ++lastSerial;
  component->_hooks = hooks;
  _node->components.push_back(component);
  // Comes last, as waking can call into the component, which must by then have its object, serial
  // and hooks and be in the list.
  Lifecycle::Wake({component});
}

std::vector<Object> RootObjects() { return ObjectsOf(Node::Roots()); }

Object FindObject(std::string_view name, Include include) {
  return Object(Search(Node::Roots(), include, [&](const Node& node) { return node.name == name; }));
}

std::vector<Component*> AllComponents(Include include) {
  std::vector<Component*> all;
  AppendComponents(Node::Roots(), include, all);
  return all;
}

}  // namespace engine
