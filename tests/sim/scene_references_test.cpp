// Every reference the real scenes give a component, taken out one at a time.
// A reference the component declares required (and a sibling component it
// needs) is refused at load, naming the file, the object and the field; any
// other one is optional, so the game without it plays on: the bots go through
// the menu and play a match, which must not crash. (The game's components declare
// required what a match cannot be finished without; an engine component such as
// a cut-scene's player keeps its hooks optional.)
#include <gtest/gtest.h>
#include <toml++/toml.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/match_driver.h"
#include "engine/builtins.h"
#include "engine/registry.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "match/class_wide_state.h"
#include "match/game_components.h"
#include "match/game_scenes.h"
#include "menu/main_menu.h"

namespace sim_test {
namespace {

namespace fs = std::filesystem;

// One thing taken out of a real scene: a field, or a whole component (`field` empty).
struct Removal {
  std::string scene;  // "MainMenu" or "Cricket"
  std::string object;
  std::string component;
  std::string field;      // with its group: "Group.field"
  bool required = false;  // the loader must refuse the scene without it
  int firstLine = 0, lastLine = 0;
};

void PrintTo(const Removal& r, std::ostream* os) {
  *os << r.scene << " " << r.object << "." << r.component << (r.field.empty() ? "" : ".") << r.field
      << (r.required ? " (required)" : "");
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string SceneText(const std::string& scene) {
  return ReadFile(std::string(OWC_ASSETS_DIR) + "/scenes/" + scene + ".toml");
}

bool IsReference(const engine::FieldInfo& f) {
  return f.expected.starts_with("the name of an object") ||
         f.expected.starts_with("an array of the name of an object");
}

// The lines of a component's tables: its header, its groups' headers and their fields.
void ComponentLines(const std::vector<std::string>& lines, const std::string& component, int header,
                    int& last) {
  const std::string own = "[object." + component;
  last = header;
  for (int i = header + 1; i <= static_cast<int>(lines.size()); ++i) {
    std::string_view l = lines[static_cast<size_t>(i - 1)];
    l.remove_prefix(std::min(l.find_first_not_of(' '), l.size()));
    if (l.starts_with("[") && !(l.starts_with(own + "]") || l.starts_with(own + "."))) break;
    last = i;
  }
}

void AddFields(const engine::ComponentInfo& info, const toml::table& fields,
               const std::string& section, const Removal& base, std::vector<Removal>& out) {
  for (auto&& [key, value] : fields) {
    const std::string name(key.str());
    if (value.is_table() && info.HasSection(name)) {
      AddFields(info, *value.as_table(), name, base, out);
      continue;
    }
    const engine::FieldInfo* f = info.FindField(name);
    if (!f || !IsReference(*f)) continue;
    Removal r = base;
    r.field = section.empty() ? name : section + "." + name;
    r.required = static_cast<bool>(f->isSet);
    r.firstLine = static_cast<int>(value.source().begin.line);
    r.lastLine = static_cast<int>(value.source().end.line);
    out.push_back(r);
  }
}

std::vector<Removal> Removals() {
  engine::ComponentRegistry registry;
  engine::RegisterBuiltins(registry);
  RegisterGameComponents(registry);
  std::vector<Removal> out;
  for (const char* scene : {"MainMenu", "Cricket"}) {
    const std::string text = SceneText(scene);
    toml::parse_result parsed = toml::parse(text);
    if (!parsed) continue;  // the scene's own tests say why
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    const toml::array* objects = parsed.table()["object"].as_array();
    if (!objects) continue;
    for (const toml::node& node : *objects) {
      const toml::table& object = *node.as_table();
      const std::string name = object["name"].value_or(std::string());
      for (auto&& [key, value] : object) {
        const engine::ComponentInfo* info = registry.Find(key.str());
        if (!info || !value.is_table()) continue;
        Removal base;
        base.scene = scene;
        base.object = name;
        base.component = info->name;
        AddFields(*info, *value.as_table(), "", base, out);
        for (const engine::ComponentType* needed : info->needs) {
          const engine::ComponentInfo* sibling = registry.Find(*needed);
          const toml::node* table = sibling ? object.get(sibling->name) : nullptr;
          if (!table) continue;  // the load test of the real scene says so
          Removal r{scene, name, sibling->name, "", true};
          // An object's component tables are headed "[object.Name]" on their own line.
          r.firstLine = static_cast<int>(table->source().begin.line);
          ComponentLines(lines, sibling->name, r.firstLine, r.lastLine);
          r.component = info->name + " needs " + sibling->name;
          out.push_back(r);
        }
      }
    }
  }
  return out;
}

// The scene's text without the removal's lines.
std::string Without(const Removal& r) {
  std::stringstream in(SceneText(r.scene));
  std::string text;
  int n = 0;
  for (std::string l; std::getline(in, l);) {
    ++n;
    if (n < r.firstLine || n > r.lastLine) text += l + "\n";
  }
  return text;
}

// A scene's text in a file of its own, removed with it.
class SceneFile {
 public:
  SceneFile(const std::string& scene, const std::string& text) {
    path = (fs::temp_directory_path() /
            ("owc_refs_" + std::to_string(::getpid()) + "_" + scene + ".toml"))
               .string();
    std::ofstream(path) << text;
  }
  ~SceneFile() { fs::remove(path); }
  std::string path;
};

std::string CaseName(const ::testing::TestParamInfo<Removal>& i) {
  std::string s = i.param.scene + "_" + std::to_string(i.param.firstLine) + "_" + i.param.object +
                  "_" + (i.param.field.empty() ? i.param.component : i.param.field);
  for (char& c : s) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return s;
}

class SceneReference : public ::testing::TestWithParam<Removal> {};

TEST_P(SceneReference, IsRefusedAtLoadOrPlaysWithout) {
  const Removal& r = GetParam();
  SceneFile damaged(r.scene, Without(r));
  if (r.required) {
    ResetClassWideState();
    engine::Runtime rt;
    RegisterGameComponents(rt.registry());
    RegisterGameScenes(rt.scenes());
    rt.scenes().Register(r.scene, r.scene == "Cricket" ? 1 : 0, damaged.path);
    const engine::LoadResult loaded = rt.scenes().LoadNow(r.scene);
    ASSERT_FALSE(loaded) << r.component << "." << r.field << " was left out, yet the scene loaded";
    EXPECT_NE(loaded.error.find(damaged.path), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find("'" + r.object + "'"), std::string::npos) << loaded.error;
    const std::string named = r.field.empty() ? r.component.substr(r.component.rfind(' ') + 1)
                                              : r.field.substr(r.field.rfind('.') + 1);
    EXPECT_NE(loaded.error.find(named), std::string::npos) << loaded.error;
    return;
  }
  // The menu's choices take the bots into a match of each kind: practice and a full
  // match, batting and bowling.
  struct Setup {
    int mode;
    bool bat;
  };
  for (Setup s : {Setup{0, true}, Setup{0, false}, Setup{5, true}, Setup{5, false}}) {
    SCOPED_TRACE(::testing::Message() << "mode " << s.mode << (s.bat ? " batting" : " bowling"));
    sim::SimOptions o;
    o.mode = s.mode;
    o.wantBat = s.bat;
    o.sceneFiles[r.scene] = damaged.path;
    sim::PlayMatch(o, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(RealScenes, SceneReference, ::testing::ValuesIn(Removals()), CaseName);

// Part of the match scene with the match controller kept: the loader refuses it for what
// the rest of the file gave, or it plays.
TEST(PartOfTheMatchScene, IsRefusedForWhatIsMissingOrPlays) {
  const std::string text = SceneText("Cricket");
  std::vector<size_t> starts;
  for (size_t at = text.find("[[object]]"); at != std::string::npos;
       at = text.find("[[object]]", at + 1))
    starts.push_back(at);
  ASSERT_GT(starts.size(), 8u);
  const size_t manager = text.find("name = \"GameManager\"");
  ASSERT_NE(manager, std::string::npos);
  const size_t managerStart = text.rfind("[[object]]", manager);
  const size_t managerEnd = std::min(text.find("[[object]]", manager), text.size());
  const std::string managerObject = text.substr(managerStart, managerEnd - managerStart);
  for (size_t kept : {starts.size() / 4, starts.size() / 2, starts.size() * 3 / 4}) {
    SCOPED_TRACE(::testing::Message() << kept << " objects of " << starts.size());
    SceneFile file("Cricket", text.substr(0, starts[kept]) + managerObject);
    ResetClassWideState();
    MainMenu::modeValueToCheck = 1;
    MainMenu::oversValueToCheck = 2;
    engine::Runtime rt;
    RegisterGameComponents(rt.registry());
    RegisterGameScenes(rt.scenes());
    rt.scenes().Register("Cricket", 1, file.path);
    const engine::LoadResult loaded = rt.scenes().LoadNow("Cricket");
    if (!loaded) {
      EXPECT_NE(loaded.error.find(file.path), std::string::npos) << loaded.error;
      continue;
    }
    rt.RunSeconds(10);
  }
}

}  // namespace
}  // namespace sim_test
