#include "engine/scene.h"

#include <algorithm>

#include "engine/runtime.h"

namespace engine {

Scene::Scene(Runtime& runtime, std::string name, int buildIndex)
    : runtime_(&runtime), name_(std::move(name)), buildIndex_(buildIndex) {}

// By index: the hook may add components.
void Scene::CallOnDestroy(const std::vector<Behaviour*>& list) {
  for (size_t i = 0, n = list.size(); i < n; ++i) {
    Behaviour* b = list[i];
    if (b->awoken_ && b->type().onDestroy) b->type().onDestroy(*b);
  }
}

Scene::~Scene() {
  // Every component hears of the unload while all of them still exist.
  CallOnDestroy(components_);
  // Sequences next: a routine's frame may hold references into components.
  for (Behaviour* b : components_) runtime_->scheduler().StopAll(b);
  for (Behaviour* b : components_) {
    if (b->awoken_ && b->type().detached) b->type().detached(*b);
  }
  for (Behaviour* b : components_) b->type().destroy(b);
  components_.clear();
  byType_.clear();
  fixedUpdaters_.clear();
  updaters_.clear();
  guiDrawers_.clear();
  objects_.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), nextId_++));
  GameObject& o = *objects_.back();
  // Ids only grow, so appending keeps each name's list in creation order.
  byName_[o.name()].push_back(&o);
  if (parent) o.transform().SetParent(parent, false);
  return o;
}

GameObject& Scene::CloneRecursive(const GameObject& src, Transform* parent) {
  GameObject& o = CreateObject(src.name(), nullptr);
  o.SetTag(src.tag());
  o.activeSelf_ = src.activeSelf();
  o.transform_.localPosition_ = src.transform().localPosition();
  o.transform_.localRotation_ = src.transform().localRotation();
  o.transform_.localScale_ = src.transform().localScale();
  o.transform_.Touch();
  // Attach before the parent is set so that waking happens once, below.
  bool wasBuilding = building_;
  building_ = true;
  if (parent) o.transform().SetParent(parent, false);
  o.activeInHierarchy_ = o.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
  for (Behaviour* b : src.components()) {
    if (b->type().clone) o.Attach(b->type().clone(*b), b->type());
  }
  for (Transform* child : src.transform().children())
    CloneRecursive(child->gameObject(), &o.transform());
  building_ = wasBuilding;
  return o;
}

static void WakeTree(Scene& scene, GameObject& o) {
  if (!o.activeInHierarchy()) return;
  scene.OnBecameActive(o);
  for (Transform* c : o.transform().children()) WakeTree(scene, c->gameObject());
}

GameObject& Scene::Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                               Transform* parent) {
  GameObject& o = CloneRecursive(original, parent);
  o.transform().SetPositionAndRotation(position, rotation);
  if (!building_) WakeTree(*this, o);
  return o;
}

static void MarkDestroyed(GameObject& o, std::vector<GameObject*>& out) {
  out.push_back(&o);
  for (Transform* c : o.transform().children()) MarkDestroyed(c->gameObject(), out);
}

void Scene::Destroy(GameObject& object) {
  if (object.destroyed()) return;
  std::vector<GameObject*> tree;
  MarkDestroyed(object, tree);
  for (GameObject* o : tree) {
    o->destroyed_ = true;
    for (Behaviour* b : o->components_) b->destroyed_ = true;
  }
  pendingDestroy_.push_back(&object);
}

GameObject* Scene::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.front();
}

GameObject* Scene::FindById(uint64_t id) const {
  // Objects are appended as they are made and ids only grow, so the list is in id order.
  auto it = std::lower_bound(
      objects_.begin(), objects_.end(), id,
      [](const std::unique_ptr<GameObject>& o, uint64_t key) { return o->id() < key; });
  return it != objects_.end() && (*it)->id() == id ? it->get() : nullptr;
}

void Scene::ForgetName(GameObject& o, const std::string& name) {
  auto it = byName_.find(name);
  if (it == byName_.end()) return;
  std::erase(it->second, &o);
  if (it->second.empty()) byName_.erase(it);
}

void Scene::OnRenamed(GameObject& o, const std::string& oldName) {
  ForgetName(o, oldName);
  std::vector<GameObject*>& list = byName_[o.name()];
  auto at = std::lower_bound(list.begin(), list.end(), o.id(),
                             [](const GameObject* a, uint64_t id) { return a->id() < id; });
  list.insert(at, &o);
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (o->tag() == tag && o->activeInHierarchy() && !o->destroyed()) out.push_back(o.get());
  }
  return out;
}

void Scene::EndBuild() {
  building_ = false;
  // Wake in creation order of the components, which is the file's order.
  std::vector<Behaviour*> all = components_;
  for (Behaviour* b : all) {
    if (!b->destroyed_ && b->gameObject().activeInHierarchy()) Wake(*b);
  }
}

void Scene::OnAttached(Behaviour& b) {
  components_.push_back(&b);
  const ComponentType& t = b.type();
  byType_[&t].push_back(&b);
  if (t.fixedUpdate) fixedUpdaters_.push_back(&b);
  if (t.update) updaters_.push_back(&b);
  if (t.onGUI) guiDrawers_.push_back(&b);
  if (!building_ && b.gameObject().activeInHierarchy()) Wake(b);
}

void Scene::OnBecameActive(GameObject& o) {
  if (building_) return;
  std::vector<Behaviour*> comps(o.components_.begin(), o.components_.end());
  for (Behaviour* b : comps) {
    if (b->destroyed_) continue;
    if (!b->awoken_) {
      Wake(*b);
    } else if (b->enabled && b->type().onEnable) {
      b->type().onEnable(*b);
    }
  }
}

void Scene::Wake(Behaviour& b) {
  if (b.awoken_) return;
  b.awoken_ = true;
  const ComponentType& t = b.type();
  if (t.attached) t.attached(b);
  if (t.awake) t.awake(b);
  if (b.enabled && t.onEnable && !b.destroyed_) t.onEnable(b);
  pendingStart_.push_back(&b);
}

void Scene::RunStarts() {
  // In place, since hidden components wait here frame after frame. Components attached by a
  // Start are appended and wait for the next frame, as do the hidden ones kept at the front.
  const size_t waiting = pendingStart_.size();
  size_t kept = 0;
  for (size_t i = 0; i < waiting; ++i) {
    Behaviour* b = pendingStart_[i];
    if (b->destroyed_ || b->started_) continue;
    if (!b->isActiveAndEnabled()) {
      pendingStart_[kept++] = b;  // starts when it is first shown
      continue;
    }
    b->started_ = true;
    if (b->type().start) b->type().start(*b);
  }
  pendingStart_.erase(pendingStart_.begin() + static_cast<std::ptrdiff_t>(kept),
                      pendingStart_.begin() + static_cast<std::ptrdiff_t>(waiting));
}

const std::vector<Behaviour*>& Scene::ComponentsOfType(const ComponentType& type) const {
  static const std::vector<Behaviour*> kNone;
  auto it = byType_.find(&type);
  return it == byType_.end() ? kNone : it->second;
}

template <class Fn>
static void ForEachLive(const std::vector<Behaviour*>& list, Fn&& fn) {
  // Index loop: hooks may attach components, which appends to the list.
  size_t n = list.size();
  for (size_t i = 0; i < n; ++i) fn(list[i]);
}

// The lists hold only components whose class has the hook (OnAttached), so it is never null.
void Scene::RunFixedUpdate() {
  ForEachLive(fixedUpdaters_, [](Behaviour* b) {
    if (b->started_ && b->isActiveAndEnabled()) b->type().fixedUpdate(*b);
  });
}

void Scene::RunUpdate() {
  ForEachLive(updaters_, [](Behaviour* b) {
    if (b->started_ && b->isActiveAndEnabled()) b->type().update(*b);
  });
}

void Scene::RunOnGUI() {
  ForEachLive(guiDrawers_, [](Behaviour* b) {
    if (b->started_ && b->isActiveAndEnabled()) b->type().onGUI(*b);
  });
}

void Scene::DestroyNow(GameObject& root) {
  std::vector<GameObject*> tree;
  MarkDestroyed(root, tree);
  // Children first, so that no parent outlives a pointer from its child.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* o = *it;
    CallOnDestroy(o->components_);
    for (Behaviour* b : o->components_) {
      runtime_->scheduler().StopAll(b);
      if (b->awoken_ && b->type().detached) b->type().detached(*b);
    }
    for (Behaviour* b : o->components_) {
      std::erase(components_, b);
      std::erase(byType_[&b->type()], b);
      std::erase(fixedUpdaters_, b);
      std::erase(updaters_, b);
      std::erase(guiDrawers_, b);
      std::erase(pendingStart_, b);
      b->type().destroy(b);
    }
    o->components_.clear();
    if (Transform* p = o->transform().parent()) std::erase(p->children_, &o->transform());
    o->transform_.parent_ = nullptr;
    ForgetName(*o, o->name());
    std::erase_if(objects_, [o](const std::unique_ptr<GameObject>& u) { return u.get() == o; });
  }
}

void Scene::EndOfFrame() {
  while (!pendingDestroy_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(pendingDestroy_);
    for (GameObject* o : batch) {
      // Skip roots that went with an ancestor destroyed earlier in this batch.
      bool alive = std::any_of(objects_.begin(), objects_.end(),
                               [o](const std::unique_ptr<GameObject>& u) { return u.get() == o; });
      if (alive) DestroyNow(*o);
    }
  }
}

}  // namespace engine
