// Scene values overridden for a run of the simulator, so that balance can be
// tried without editing the scenes: "Object/Component.field=value" settings
// from the command line or a tuning file. They are written into the scene
// files' text, which the scene loader then reads and checks as it does the
// originals.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct SceneSetting {
  std::string object;
  std::string component;  // empty: an object setting (position, rotation, scale, active, tag)
  std::string field;
  std::string value;   // TOML: 72, [1, 0, 3], true, "text"; anything else is a string
  std::string origin;  // where it came from, for messages
};

// "Object/Component.field=value", or "Object.position=[x, y, z]" for an object setting.
std::string ParseSetting(std::string_view text, SceneSetting& out);

// A tuning file: one table per "Object/Component" (or "Object" for its own
// settings) holding fields and values, e.g.
//   ["Boundry/Collider"]
//   radius = 72
std::string ReadTuningFile(const std::string& path, std::vector<SceneSetting>& out);

// The game's scene texts with the settings applied, by scene name, or why a
// setting does not fit: no such object in any scene, no such component on it,
// no such field, or a value the loader refuses.
struct TunedScenes {
  std::map<std::string, std::string> texts;
  std::string error;
};
TunedScenes TuneScenes(const std::vector<SceneSetting>& settings, const std::string& assetsDir);

}  // namespace sim

namespace sim {

// Tuned scene texts written to files of their own for the runs to load, in a
// fresh temporary folder that goes when this does.
class SceneFileCopies {
 public:
  explicit SceneFileCopies(const std::map<std::string, std::string>& texts);
  ~SceneFileCopies();
  SceneFileCopies(const SceneFileCopies&) = delete;
  SceneFileCopies& operator=(const SceneFileCopies&) = delete;

  // Scene name -> file; empty with `error` set when they could not be written.
  const std::map<std::string, std::string>& files() const { return files_; }
  const std::string& error() const { return error_; }

 private:
  std::string folder_;
  std::map<std::string, std::string> files_;
  std::string error_;
};

}  // namespace sim
