/*
 * Turns overrides of scene values into scene files of their own. Settings come in as text through
 * ParseSetting or ReadTuningFile; TuneScenes puts them into the parsed TOML of the scenes that
 * have the named object, builds each changed scene once as a trial, and returns the new texts by
 * scene name. SceneFileCopies writes such texts into a temporary folder that lasts as long as the
 * object does. The first error ends the work and is given as text, empty meaning success, so
 * results gathered before it are not to be used.
 */
#include "app/sim/scene_tuning.h"

#include <stdlib.h>
#include <toml++/toml.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/registry.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_file.h"
#include "match/game_components.h"
#include "match/game_scenes.h"

namespace sim {
namespace {

// Apply's message names these five as well, so the two must change together.
constexpr const char* kObjectSettings[] = {"position", "rotation", "scale", "active", "tag"};

bool IsObjectSetting(std::string_view key) {
  for (const char* k : kObjectSettings) {
    if (key == k) return true;
  }
  return false;
}

std::string Trim(std::string_view s) {
  size_t a = s.find_first_not_of(" \t");
  size_t b = s.find_last_not_of(" \t");
  return a == std::string_view::npos ? std::string{} : std::string(s.substr(a, b - a + 1));
}

std::string Label(const SceneSetting& s) {
  std::string where = s.component.empty() ? s.object : s.object + "/" + s.component;
  return s.origin + " " + where + "." + s.field;
}

// Sets a key to the value as TOML; text that is not a TOML value is taken as a string.
void Put(toml::table& t, const std::string& key, const std::string& text) {
  // Parsing a one-line document lets TOML decide the type: 72 becomes an integer and [1, 0, 3] an
  // array, while a bare word such as hello fails to parse and is stored as a string below.
  toml::parse_result parsed = toml::parse("v = " + text);
  if (parsed) {
    if (const toml::node* v = parsed.table().get("v")) {
      // visit hands over the node as its real type, which is what gets stored. An earlier value is
      // replaced, so the later of two settings for one field wins.
      v->visit([&](const auto& n) { t.insert_or_assign(key, n); });
      return;
    }
  }
  t.insert_or_assign(key, text);
}

// Drops the loader's " (line N)" notes.
std::string WithoutLineNumbers(std::string text) {
  constexpr std::string_view kLine = " (line ";
  for (size_t at = text.find(kLine); at != std::string::npos; at = text.find(kLine, at)) {
    size_t close = text.find(')', at);
    if (close == std::string::npos) break;
    text.erase(at, close + 1 - at);
  }
  return text;
}

// Returns the last object of that name and adds one to count for each, so the caller starts count
// at 0 and refuses more than 1.
toml::table* FindObject(toml::table& scene, const std::string& name, int& count) {
  toml::array* objects = scene["object"].as_array();
  toml::table* found = nullptr;
  if (!objects) return nullptr;
  for (toml::node& n : *objects) {
    toml::table* t = n.as_table();
    if (!t) continue;
    const toml::node* nameNode = t->get("name");
    if (nameNode && nameNode->value<std::string>() == name) {
      ++count;
      found = t;
    }
  }
  return found;
}

// Puts one setting into a scene's table; the loader checks the value later.
std::string Apply(const SceneSetting& s, toml::table& object,
                  const engine::ComponentRegistry& reg) {
  if (s.component.empty()) {
    if (!IsObjectSetting(s.field))
      return "an object's own settings are position, rotation, scale, active and tag";
    Put(object, s.field, s.value);
    return {};
  }
  const engine::ComponentInfo* info = reg.Find(s.component);
  if (!info) return "no component class '" + s.component + "'";
  // A setting can only change a component the object already has; it never adds one.
  toml::table* fields = object[s.component].as_table();
  if (!fields) return "object '" + s.object + "' has no " + s.component;
  const engine::FieldInfo* f = info->FindField(s.field);
  if (!f) return s.component + " has no field '" + s.field + "'";
  if (!f->section.empty()) {
    // A field of a group lives in a subtable, made here if the scene left it out. If the key holds
    // something other than a table, as_table gives null and the setting is refused.
    if (!fields->contains(f->section)) fields->insert(f->section, toml::table{});
    fields = (*fields)[f->section].as_table();
    if (!fields) return s.component + "'s group \"" + f->section + "\" is not a table";
  }
  Put(*fields, s.field, s.value);
  return {};
}

}  // namespace

// The first '=' splits, so the value may hold more of them, and the last dot before it starts the
// field, so an object's name may hold dots. "Boundry/Collider.radius=72" gives object Boundry,
// component Collider, field radius and value 72. origin is not set here, and out may be half
// filled on an error.
std::string ParseSetting(std::string_view text, SceneSetting& out) {
  size_t eq = text.find('=');
  if (eq == std::string_view::npos)
    return "expected Object/Component.field=value or Object.position=value";
  std::string path = Trim(text.substr(0, eq));
  out.value = Trim(text.substr(eq + 1));
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot + 1 == path.size() || out.value.empty())
    return "expected Object/Component.field=value or Object.position=value";
  out.field = path.substr(dot + 1);
  std::string owner = path.substr(0, dot);
  size_t slash = owner.find('/');
  out.object = owner.substr(0, slash);
  out.component = slash == std::string::npos ? std::string{} : owner.substr(slash + 1);
  if (out.object.empty() || (slash != std::string::npos && out.component.empty()))
    return "expected Object/Component.field=value or Object.position=value";
  return {};
}

std::string ReadTuningFile(const std::string& path, std::vector<SceneSetting>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return path + ": cannot open the tuning file";
  std::ostringstream text;
  text << in.rdbuf();
  toml::parse_result parsed = toml::parse(text.str(), path);
  if (!parsed) {
    const toml::parse_error& e = parsed.error();
    return path + ": line " + std::to_string(e.source().begin.line) + ": " +
           std::string(e.description());
  }
  for (auto&& [owner, node] : parsed.table()) {
    const toml::table* fields = node.as_table();
    std::string name(owner.str());
    if (!fields) return path + ": " + name + ": expected a table named \"Object/Component\"";
    size_t slash = name.find('/');
    for (auto&& [field, value] : *fields) {
      SceneSetting s;
      s.object = name.substr(0, slash);
      s.component = slash == std::string::npos ? std::string{} : name.substr(slash + 1);
      s.field = std::string(field.str());
      std::ostringstream v;
      // Turned back into text, since Put parses the value again: radius = 72 becomes "72" and then
      // an integer once more.
      v << toml::toml_formatter(value, toml::format_flags::none);
      s.value = v.str();
      s.origin = path + ":" + std::to_string(value.source().begin.line);
      out.push_back(std::move(s));
    }
  }
  return {};
}

TunedScenes TuneScenes(const std::vector<SceneSetting>& settings, const std::string& assetsDir) {
  TunedScenes r;
  engine::RuntimeConfig config;
  if (!assetsDir.empty()) config.assetsDir = assetsDir;
  engine::Runtime rt(config);
  RegisterGameComponents(rt.registry());

  struct Loaded {
    const GameScene* scene;
    toml::table table;
    bool touched = false;
  };
  std::vector<Loaded> scenes;
  for (const GameScene& g : GameScenes()) {
    std::string file = rt.config().assetsDir + "/" + g.file;
    toml::parse_result parsed = toml::parse_file(file);
    if (!parsed) {
      r.error = file + ": " + std::string(parsed.error().description());
      return r;
    }
    scenes.push_back({&g, std::move(parsed).table()});
  }
  for (const SceneSetting& s : settings) {
    bool found = false;
    // The loop does not stop at the first scene found: a setting goes into each scene that has the
    // object, and must fit in all of them.
    for (Loaded& l : scenes) {
      int count = 0;
      toml::table* object = FindObject(l.table, s.object, count);
      if (!object) continue;
      if (count > 1) {
        r.error = Label(s) + ": " + l.scene->name + " has " + std::to_string(count) +
                  " objects named '" + s.object + "'";
        return r;
      }
      found = true;
      if (std::string e = Apply(s, *object, rt.registry()); !e.empty()) {
        r.error = Label(s) + ": " + e;
        return r;
      }
      l.touched = true;
    }
    if (!found) {
      r.error = Label(s) + ": no scene has an object named '" + s.object + "'";
      return r;
    }
  }
  for (Loaded& l : scenes) {
    // A scene no setting touched gets no text, so with no settings at all texts stays empty and
    // SceneFileCopies makes no folder.
    if (!l.touched) continue;
    std::ostringstream text;
    text << toml::toml_formatter(l.table);
    // The loader reads the tuned text as it reads a file, and refuses a value that does not fit.
    engine::Scene trial(rt, l.scene->name, l.scene->buildIndex);
    std::string source = std::string(l.scene->name) + " as tuned";
    if (engine::LoadResult built =
            engine::BuildSceneFromText(trial, text.str(), source, rt.registry());
        !built) {
      // Its line numbers are the tuned text's, which no one has seen.
      r.error = "a value does not fit: " + WithoutLineNumbers(built.error);
      return r;
    }
    r.texts[l.scene->name] = text.str();
  }
  return r;
}

}  // namespace sim

namespace sim {

SceneFileCopies::SceneFileCopies(const std::map<std::string, std::string>& texts) {
  if (texts.empty()) return;
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "onewicket-tuned-XXXXXX").string();
  // mkdtemp writes the folder's real name over the six X's, so it needs a buffer it may change.
  // folder_ is set only once the folder exists, because the destructor removes whatever it names.
  if (!mkdtemp(pattern.data())) {
    error_ = "cannot make a folder for the tuned scenes in " + base.string();
    return;
  }
  folder_ = pattern;
  for (const auto& [name, text] : texts) {
    std::string file = folder_ + "/" + name + ".toml";
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Flushing brings out a failed open or write while it can still be reported. files_ is then
    // emptied, so that no run starts with only part of the scenes.
    if (!out.flush()) {
      error_ = "cannot write " + file;
      files_.clear();
      return;
    }
    files_[name] = file;
  }
}

// Uses the error_code form so that a failed removal does not throw out of the destructor. The
// files go with the object, so it must outlive the runs that load them.
SceneFileCopies::~SceneFileCopies() {
  if (folder_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

}  // namespace sim
