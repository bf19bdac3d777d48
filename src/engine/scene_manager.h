// Scenes by name and build index, loaded from their files. A load asked for
// during a frame happens at the end of that frame; every object of the old
// scene is destroyed, while class-wide fields of the game live on.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene_file.h"

namespace engine {

class Runtime;
class Scene;

struct AsyncOperation {
  float progress = 0;  // 0.9 while ready but held back, 1 once active
  bool isDone = false;
  bool allowSceneActivation = true;
};

class SceneManager {
 public:
  explicit SceneManager(Runtime& runtime);
  ~SceneManager();

  void Register(std::string name, int buildIndex, std::string file);
  bool Has(std::string_view name) const;

  // Loads at once, replacing the active scene; a refused file leaves the old scene active.
  LoadResult LoadNow(std::string_view name);
  // Loads at the end of the frame. Unknown names are refused at once.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  void ReloadActive();
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  Scene& active() { return *active_; }
  const std::string& lastError() const { return lastError_; }
  int loadCount() const { return loadCount_; }

  // Runs the loads that are due; called by the runtime at the end of each frame.
  void EndOfFrame();

 private:
  struct Entry {
    std::string name;
    int buildIndex;
    std::string file;
  };
  const Entry* Find(std::string_view name) const;
  const Entry* Find(int index) const;
  LoadResult Load(const Entry& e);

  Runtime& runtime_;
  std::vector<Entry> entries_;
  std::unique_ptr<Scene> active_;
  std::string pending_;
  std::shared_ptr<AsyncOperation> pendingAsync_;
  std::string asyncName_;
  std::string lastError_;
  int loadCount_ = 0;
};

}  // namespace engine
