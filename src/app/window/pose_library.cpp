/*
 * Turns the text of a TOML poses file into a PoseLibrary, or into one message about the first
 * fault. LoadPoseLibrary reads the bytes and hands them to ParsePoseLibrary, which parses the TOML
 * and lets ReadLibrary walk the tables. The readers share one Fault and return false as soon as
 * something is wrong, so the walk stops there and the half-filled library is dropped. Clips are
 * read before idle and bindings, because both name clips by id and store the index that the clip
 * was given.
 */
#include "app/window/pose_library.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace gfx {

namespace {

// The first fault found, as "where: what".
struct Fault {
  std::string text;
  // Returns false in every case, so a reader can record the fault and fail in one statement. A
  // second call leaves the first text as it is.
  bool Set(const std::string& where, const toml::node* at, const std::string& what) {
    if (text.empty()) {
      text = where + ": " + what;
      if (at && at->source().begin.line)
        text += " (line " + std::to_string(at->source().begin.line) + ")";
    }
    return false;
  }
};

// False, with the fault, for a key the table may not have (a misspelt one).
bool OnlyKeys(const toml::table& t, std::initializer_list<std::string_view> known,
              const std::string& where, Fault& fault) {
  for (const auto& [key, node] : t) {
    if (std::find(known.begin(), known.end(), key.str()) == known.end())
      return fault.Set(where, &node, "unknown key '" + std::string(key.str()) + "'");
  }
  return true;
}

// Takes TOML integers as well as floats, so 2 and 2.0 read alike. *out is written only on success.
bool Number(const toml::node& n, const std::string& where, float* out, Fault& fault) {
  std::optional<double> d = n.value<double>();
  if (!d || !n.is_number()) return fault.Set(where, &n, "expected a number");
  // TOML allows inf and nan, and a double can exceed what a float holds: 1e39 is a finite double
  // but lies above FLT_MAX, about 3.4e38. Later comparisons of times can therefore rely on finite
  // values.
  if (!std::isfinite(*d) || std::fabs(*d) > FLT_MAX)
    return fault.Set(where, &n, "expected a number in a float's range");
  *out = float(*d);
  return true;
}

// Tries the channels in turn against ChannelName, so the file's spelling is whatever ChannelName
// returns and there is no second list to keep in step.
bool ChannelFromName(std::string_view name, Channel* out) {
  for (int c = 0; c < kChannelCount; ++c) {
    if (ChannelName(Channel(c)) == name) {
      *out = Channel(c);
      return true;
    }
  }
  return false;
}

// Channel values of a table, leaving out the key named `skip`.
bool Values(const toml::table& t, const std::string& where, std::string_view skip,
            std::vector<ChannelValue>* out, Fault& fault) {
  for (const auto& [key, node] : t) {
    // The skipped key belongs to the caller, which reads it itself; without this a key's time
    // would be refused as an unknown channel.
    if (key.str() == skip) continue;
    Channel c;
    if (!ChannelFromName(key.str(), &c))
      return fault.Set(where, &node, "no channel named '" + std::string(key.str()) + "'");
    float v;
    if (!Number(node, where + "." + std::string(key.str()), &v, fault)) return false;
    out->push_back({c, v});
  }
  return true;
}

// On failure the message lists the roles that exist, built from FigureRoleName so that it follows
// the enum.
bool RoleNamed(const std::string& name, const std::string& where, const toml::node* at,
               FigureRole* out, Fault& fault) {
  if (FigureRoleFromName(name, out)) return true;
  std::string known;
  for (int r = 0; r < int(FigureRole::kCount); ++r)
    known += (known.empty() ? "" : ", ") + std::string(FigureRoleName(FigureRole(r)));
  return fault.Set(where, at, "no figure role named '" + name + "' (known: " + known + ")");
}

// Fills a fresh Clip from one table. The order matters: loop is read before period, and both
// before the keys, since the later checks depend on the earlier values.
bool ReadClip(const std::string& id, const toml::node& n, Clip* clip, Fault& fault) {
  const std::string where = "clip '" + id + "'";
  const toml::table* t = n.as_table();
  if (!t) return fault.Set(where, &n, "expected a table");
  if (!OnlyKeys(*t, {"name", "loop", "period", "base", "keys"}, where, fault)) return false;
  // The id stands in as the name unless the table gives one. Idle entries and bindings look a clip
  // up by id, so a different name here does not affect them.
  clip->name = id;
  if (const toml::node* name = t->get("name")) {
    std::optional<std::string> s = name->value<std::string>();
    if (!s) return fault.Set(where + ".name", name, "expected a string");
    clip->name = *s;
  }
  if (const toml::node* loop = t->get("loop")) {
    std::optional<bool> b = loop->value<bool>();
    // value<bool>() also converts integers, so is_boolean() is what refuses loop = 1.
    if (!b || !loop->is_boolean())
      return fault.Set(where + ".loop", loop, "expected true or false");
    clip->loop = *b;
  }
  if (const toml::node* period = t->get("period")) {
    if (!Number(*period, where + ".period", &clip->period, fault)) return false;
    if (!clip->loop)
      return fault.Set(where + ".period", period, "only a looping clip has a period");
  }
  // Tested after both fields are read, so it also catches a looping clip that gives no usable
  // period.
  if (clip->loop && !(clip->period > 0))
    return fault.Set(where, &n, "a looping clip needs a period of more than 0 s");
  if (const toml::node* base = t->get("base")) {
    if (!base->is_table()) return fault.Set(where + ".base", base, "expected a table of channels");
    if (!Values(*base->as_table(), where + ".base", {}, &clip->base, fault)) return false;
  }
  // get_as() gives null for a missing field and for one of another type, so one message covers
  // both.
  const toml::array* keys = t->get_as<toml::array>("keys");
  if (!keys || keys->empty()) return fault.Set(where + ".keys", &n, "expected a list of keys");
  for (size_t i = 0; i < keys->size(); ++i) {
    const std::string at = where + ".keys[" + std::to_string(i) + "]";
    const toml::table* k = (*keys)[i].as_table();
    if (!k) return fault.Set(at, &(*keys)[i], "expected a table with a time and channels");
    Key key{};
    const toml::node* time = k->get("time");
    if (!time) return fault.Set(at, k, "no time");
    if (!Number(*time, at + ".time", &key.time, fault)) return false;
    // Times are compared as floats, after rounding, and must strictly rise: 0, 0.4, 0.4 fails at
    // the third key. Two keys of a clip therefore never share a time.
    if (key.time < 0 || (!clip->keys.empty() && !(key.time > clip->keys.back().time)))
      return fault.Set(at + ".time", time, "key times start at 0 or later and rise");
    // The end of the period is excluded: with a period of 0.8 a key at 0.4 passes and one at 0.8
    // is refused.
    if (clip->loop && !(key.time < clip->period))
      return fault.Set(at + ".time", time, "a looping clip's keys lie within its period");
    if (!Values(*k, at, "time", &key.values, fault)) return false;
    clip->keys.push_back(std::move(key));
  }
  return true;
}

// Reads one entry of the bindings list. clipIds must already hold every clip, or a valid name
// would be reported as unknown.
bool ReadBinding(size_t i, const toml::node& n, const std::map<std::string, int>& clipIds,
                 PoseBinding* b, Fault& fault) {
  const std::string where = "bindings[" + std::to_string(i) + "]";
  const toml::table* t = n.as_table();
  if (!t) return fault.Set(where, &n, "expected a table");
  if (!OnlyKeys(*t, {"roles", "flag", "state", "clip"}, where, fault)) return false;
  const toml::array* roles = t->get_as<toml::array>("roles");
  if (!roles || roles->empty())
    return fault.Set(where + ".roles", &n, "expected a list of figure roles");
  b->roles = 0;
  for (const toml::node& r : *roles) {
    FigureRole role;
    std::optional<std::string> name = r.value<std::string>();
    if (!name) return fault.Set(where + ".roles", &r, "expected the name of a figure role");
    if (!RoleNamed(*name, where + ".roles", &r, &role, fault)) return false;
    // Each role sets its own bit, so roles numbered 0 and 2 give 1 | 4 = 5, and naming a role
    // twice changes nothing.
    b->roles |= RoleBit(role);
  }
  const toml::node* flag = t->get("flag");
  const toml::node* state = t->get("state");
  // Equal means both given or both absent; a binding answers to exactly one of the two.
  if (bool(flag) == bool(state)) return fault.Set(where, &n, "needs one of 'flag' and 'state'");
  b->isFlag = flag != nullptr;
  const toml::node* name = flag ? flag : state;
  std::optional<std::string> s = name->value<std::string>();
  if (!s || s->empty())
    return fault.Set(where + (flag ? ".flag" : ".state"), name, "expected a name");
  b->name = *s;
  const toml::node* clip = t->get("clip");
  std::optional<std::string> id = clip ? clip->value<std::string>() : std::nullopt;
  if (!id) return fault.Set(where + ".clip", clip ? clip : &n, "expected the name of a clip");
  auto it = clipIds.find(*id);
  if (it == clipIds.end()) return fault.Set(where + ".clip", clip, "no clip named '" + *id + "'");
  b->clip = it->second;
  return true;
}

// Reads the sections in order of dependence and stops at the first fault, which may leave lib
// partly filled. The caller must use lib only when this returns true.
bool ReadLibrary(const toml::table& doc, PoseLibrary* lib, Fault& fault) {
  if (!OnlyKeys(doc, {"neutral", "idle", "bindings", "clip"}, "the file", fault)) return false;

  const toml::table* neutral = doc.get_as<toml::table>("neutral");
  if (!neutral) return fault.Set("neutral", nullptr, "missing: the table of the standing pose");
  std::vector<ChannelValue> standing;
  if (!Values(*neutral, "neutral", {}, &standing, fault)) return false;
  // Channels the file leaves out keep the value that a new PoseLibrary starts with.
  for (const ChannelValue& cv : standing) lib->neutral[cv.channel] = cv.value;

  const toml::table* clips = doc.get_as<toml::table>("clip");
  if (!clips || clips->empty()) return fault.Set("clip", nullptr, "missing: no clips");
  std::map<std::string, int> clipIds;
  for (const auto& [id, node] : *clips) {
    Clip c;
    if (!ReadClip(std::string(id.str()), node, &c, fault)) return false;
    // The index is taken before the push, so it is the place the clip is about to get: 0 for the
    // first, 1 for the second. Reordering lib->clips later would break the indices in idle and
    // bindings.
    clipIds[std::string(id.str())] = int(lib->clips.size());
    lib->clips.push_back(std::move(c));
  }

  const toml::table* idle = doc.get_as<toml::table>("idle");
  if (!idle) return fault.Set("idle", nullptr, "missing: the table of each role's idle clip");
  // Records which roles the file named, because an index in lib->idle cannot by itself show that
  // it was never set.
  std::array<bool, size_t(FigureRole::kCount)> given{};
  for (const auto& [key, node] : *idle) {
    const std::string where = "idle." + std::string(key.str());
    FigureRole role;
    if (!RoleNamed(std::string(key.str()), where, &node, &role, fault)) return false;
    std::optional<std::string> id = node.value<std::string>();
    if (!id) return fault.Set(where, &node, "expected the name of a clip");
    auto it = clipIds.find(*id);
    if (it == clipIds.end()) return fault.Set(where, &node, "no clip named '" + *id + "'");
    lib->idle[size_t(role)] = it->second;
    given[size_t(role)] = true;
  }
  for (int r = 0; r < int(FigureRole::kCount); ++r) {
    if (!given[size_t(r)]) {
      return fault.Set("idle", idle,
                       "no idle clip for " + std::string(FigureRoleName(FigureRole(r))));
    }
  }

  const toml::array* bindings = doc.get_as<toml::array>("bindings");
  if (!bindings) return fault.Set("bindings", nullptr, "missing: the list of states and flags");
  for (size_t i = 0; i < bindings->size(); ++i) {
    PoseBinding b;
    if (!ReadBinding(i, (*bindings)[i], clipIds, &b, fault)) return false;
    // Several bindings may share a flag, for different roles say, but its name is listed once,
    // where it first appears.
    if (b.isFlag &&
        std::find(lib->flagNames.begin(), lib->flagNames.end(), b.name) == lib->flagNames.end())
      lib->flagNames.push_back(b.name);
    // Bindings keep the order of the file.
    lib->bindings.push_back(std::move(b));
  }
  return true;
}

}  // namespace

// error must point to a string: it is written on failure without a null check and left alone on
// success.
std::optional<PoseLibrary> ParsePoseLibrary(std::string_view text, const std::string& fileName,
                                            std::string* error) {
  toml::parse_result parsed = toml::parse(text, fileName);
  if (!parsed) {
    const toml::parse_error& e = parsed.error();
    *error = fileName + ": line " + std::to_string(e.source().begin.line) + ", column " +
             std::to_string(e.source().begin.column) + ": " + std::string(e.description());
    return std::nullopt;
  }
  PoseLibrary lib;
  Fault fault;
  if (!ReadLibrary(parsed.table(), &lib, fault)) {
    *error = fileName + ": " + fault.text;
    return std::nullopt;
  }
  return lib;
}

// Reads the whole file, then parses it with the path as the name in messages. An empty file opens
// normally and is refused later for its missing neutral table.
std::optional<PoseLibrary> LoadPoseLibrary(const std::string& path, std::string* error) {
  std::error_code ec;
  std::ifstream in;
  // Only a regular file is opened, so a directory gives the same message as a missing file;
  // passing ec keeps the check from throwing. Binary mode hands the bytes to the parser unchanged.
  if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    *error = path + ": cannot open the poses file";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParsePoseLibrary(text.str(), path, error);
}

}  // namespace gfx
