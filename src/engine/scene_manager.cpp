/*
 * Keeps the list of known scenes and swaps the active one. Requests by name or index are checked
 * at once but only recorded; EndOfFrame carries them out through Load, which builds the new scene
 * completely before letting go of the old one. LoadNow takes the same path without waiting.
 */
#include "engine/scene_manager.h"

#include "engine/registry.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace engine {

static std::string NoSceneNamed(std::string_view name) {
  return "no scene named '" + std::string(name) + "'";
}

SceneManager::SceneManager(Runtime& runtime)
    : runtime_(runtime), active_(std::make_unique<Scene>(runtime, "Empty", -1)) {}

// Defined here because unique_ptr needs the full Scene type to delete it, and the header only
// declares that type.
SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, int buildIndex, std::string file) {
  // Registering a known name replaces its entry. The erase must come first, as name is moved from
  // below.
  std::erase_if(entries_, [&](const Entry& e) { return e.name == name; });
  entries_.push_back({std::move(name), buildIndex, std::move(file)});
}

bool SceneManager::Has(std::string_view name) const {
  return Find(name) != nullptr;
}

const SceneManager::Entry* SceneManager::Find(std::string_view name) const {
  for (const Entry& e : entries_) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

const SceneManager::Entry* SceneManager::Find(int index) const {
  for (const Entry& e : entries_) {
    if (e.buildIndex == index) return &e;
  }
  return nullptr;
}

LoadResult SceneManager::Load(const Entry& e) {
  std::string path = e.file;
  if (!path.empty() && path[0] != '/') path = runtime_.config().assetsDir + "/" + path;
  auto next = std::make_unique<Scene>(runtime_, e.name, e.buildIndex);
  LoadResult r = BuildSceneFromFile(*next, path, runtime_.registry());
  if (!r) {
    lastError_ = r.error;
    runtime_.log().Error("scene '" + e.name + "' refused: " + r.error);
    return r;
  }
  // The old scene goes first: its sequences stop and its bodies leave the world
  // before the new scene's components wake.
  active_.reset();
  active_ = std::move(next);
  // Counts accepted loads only, and before EndBuild, so waking components already see the new
  // scene and count.
  ++loadCount_;
  active_->EndBuild();
  return r;
}

LoadResult SceneManager::LoadNow(std::string_view name) {
  const Entry* e = Find(name);
  if (!e) return LoadResult::Fail(NoSceneNamed(name));
  return Load(*e);
}

bool SceneManager::LoadScene(std::string_view name) {
  if (!Find(name)) {
    lastError_ = NoSceneNamed(name);
    runtime_.log().Error(lastError_);
    return false;
  }
  pending_ = std::string(name);
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  const Entry* e = Find(buildIndex);
  if (!e) {
    lastError_ = "no scene with build index " + std::to_string(buildIndex);
    runtime_.log().Error(lastError_);
    return false;
  }
  pending_ = e->name;
  return true;
}

void SceneManager::ReloadActive() {
  LoadScene(active().buildIndex());
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!Find(name)) {
    lastError_ = NoSceneNamed(name);
    runtime_.log().Error(lastError_);
    // Already done, so a caller waiting on it does not wait for ever.
    op->isDone = true;
    return op;
  }
  // Holds the load back until the caller sets this to true.
  op->allowSceneActivation = false;
  pending_.clear();
  pendingAsync_ = op;
  asyncName_ = std::string(name);
  return op;
}

void SceneManager::EndOfFrame() {
  if (pendingAsync_) {
    // The file is read when activation is allowed; until then the load waits ready.
    if (pendingAsync_->allowSceneActivation) {
      auto op = std::move(pendingAsync_);
      // Find gives an entry here: the name was checked when asked for, and Register replaces
      // entries without losing a name.
      Load(*Find(asyncName_));
      op->progress = 1;
      op->isDone = true;
      return;
    }
    pendingAsync_->progress = 0.9f;
  }
  if (!pending_.empty()) {
    std::string name = std::move(pending_);
    // Cleared before Load, so a LoadScene made while the new scene wakes is kept for the next
    // frame.
    pending_.clear();
    Load(*Find(name));
  }
}

}  // namespace engine
