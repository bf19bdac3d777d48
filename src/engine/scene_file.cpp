/*
 * Turns scene text in TOML into objects and components inside a Scene. The text is read under a
 * size bound, checked, parsed to a tree, and walked by a Builder in fixed passes: materials,
 * objects, attaching components, setting fields, final checks. Later passes rely on what earlier
 * ones left in the scene and the load context, so their order matters. The first failure ends the
 * walk and comes back as a LoadResult naming source, key and line. A file's parsed tree is kept
 * between loads, but the scene is built anew each time.
 */
#include "engine/scene_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <toml++/toml.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/scene_text_check.h"

namespace engine {
namespace {

// The keys CreateObject reads itself; AttachComponents skips them and takes any other key for a
// component class. A new object setting goes in both places: handled only in CreateObject it would
// be refused as unknown, listed only here it would be silently ignored.
const char* const kObjectKeys[] = {"name",     "tag",   "parent", "position",
                                   "rotation", "scale", "active"};

bool IsObjectKey(std::string_view k) {
  for (const char* o : kObjectKeys) {
    if (k == o) return true;
  }
  return false;
}

std::string Where(const toml::node& n) {
  return "line " + std::to_string(n.source().begin.line);
}

class Builder {
 public:
  Builder(Scene& scene, const ComponentRegistry& registry, std::string source)
      : scene_(scene), registry_(registry), source_(std::move(source)), ctx_(scene, registry) {}

  LoadResult Build(const toml::table& root) {
    // Done before anything is created, so a misspelt [[objects]] is an error and not an empty
    // scene.
    for (auto&& [key, node] : root) {
      std::string k(key.str());
      if (k != "scene" && k != "material" && k != "object")
        return Fail(node, k, "unknown top-level key (expected scene, material or object)");
    }
    // Materials go first because the fields parsed later are given the same ctx_ and may name one.
    if (auto r = Materials(root); !r) return r;
    const toml::node* objs = root.get("object");
    if (!objs) return LoadResult{};
    const toml::array* arr = objs->as_array();
    if (!arr || !arr->is_array_of_tables())
      return Fail(*objs, "object", "expected [[object]] tables");
    // 5000 objects pass; 5001 are refused before the first is created.
    if (arr->size() > kMaxSceneObjects) {
      return Fail(*objs, "object",
                  std::to_string(arr->size()) + " objects, more than the " +
                      std::to_string(kMaxSceneObjects) + " a scene may have");
    }
    // created[i] and pending[i] both belong to the i-th [[object]] table; the passes below need
    // them to stay in step.
    std::vector<GameObject*> created;
    for (size_t i = 0; i < arr->size(); ++i) {
      GameObject* o = nullptr;
      if (auto r = CreateObject(*arr->get(i)->as_table(), i, o); !r) return r;
      created.push_back(o);
    }
    // Components are attached to every object before any is configured, so
    // that fields may refer to components of objects further down the file.
    std::vector<std::vector<std::pair<const ComponentInfo*, const toml::node*>>> pending(
        arr->size());
    for (size_t i = 0; i < arr->size(); ++i) {
      if (auto r = AttachComponents(*arr->get(i)->as_table(), *created[i], pending[i]); !r)
        return r;
    }
    for (size_t i = 0; i < arr->size(); ++i) {
      size_t at = 0;
      for (auto& [info, node] : pending[i]) {
        // Pairs the n-th pending entry with the n-th component by position. This needs
        // AttachComponents to add one component and one entry per table, in the same order, to an
        // object that had none.
        Behaviour* b = created[i]->components()[at++];
        if (auto r = Configure(*info, *b, *node->as_table(), *created[i]); !r) return r;
      }
    }
    // Checks wait until all components are configured, so a check that follows a reference sees
    // the other object's final values.
    for (size_t i = 0; i < arr->size(); ++i) {
      size_t at = 0;
      for (auto& [info, node] : pending[i]) {
        const Behaviour* b = created[i]->components()[at++];
        for (const ComponentInfo::Check& c : info->checks) {
          // An empty string means the check passed. A failure is reported at the component's
          // table, as the field itself need not stand in the file.
          if (std::string e = c.run(*b); !e.empty()) {
            return Fail(*node, "object '" + created[i]->name() + "'." + info->name + "." + c.field,
                        e);
          }
        }
      }
    }
    return LoadResult{};
  }

 private:
  LoadResult Fail(const toml::node& n, const std::string& key, const std::string& what) {
    return LoadResult::Fail(source_ + ": " + key + " (" + Where(n) + "): " + what);
  }

  LoadResult Materials(const toml::table& root) {
    const toml::node* mats = root.get("material");
    if (!mats) return LoadResult{};
    const toml::array* arr = mats->as_array();
    if (!arr || !arr->is_array_of_tables())
      return Fail(*mats, "material", "expected [[material]] tables");
    for (size_t i = 0; i < arr->size(); ++i) {
      const toml::table& t = *arr->get(i)->as_table();
      Material m;
      // The index counts from 0, so the second [[material]] is material[1]. It stands in for the
      // name, which may be missing or not read yet.
      std::string key = "material[" + std::to_string(i) + "]";
      for (auto&& [k, v] : t) {
        std::string name(k.str());
        ConfigValue cv(&v);
        std::string err;
        if (name == "name") {
          err = FieldTraits<std::string>::Parse(cv, m.name, ctx_);
        } else if (name == "color") {
          err = FieldTraits<Color>::Parse(cv, m.color, ctx_);
        } else if (name == "texture") {
          err = FieldTraits<std::string>::Parse(cv, m.texture, ctx_);
        } else if (name == "offset") {
          err = FieldTraits<Vec2>::Parse(cv, m.textureOffset, ctx_);
        } else if (name == "tiling") {
          err = FieldTraits<Vec2>::Parse(cv, m.textureScale, ctx_);
        } else {
          err = "unknown key (expected name, color, texture, offset or tiling)";
        }
        if (!err.empty()) return Fail(v, key + "." + name, err);
      }
      if (m.name.empty()) return Fail(t, key, "a material needs a name");
      ctx_.AddMaterial(std::move(m));
    }
    return LoadResult{};
  }

  LoadResult CreateObject(const toml::table& t, size_t index, GameObject*& out) {
    std::string key = "object[" + std::to_string(index) + "]";
    const toml::node* nameNode = t.get("name");
    std::string name;
    if (!nameNode || !ConfigValue(nameNode).GetString(name) || name.empty())
      return Fail(t, key, "every object needs a name (a non-empty string)");
    key += " '" + name + "'";

    GameObject* parent = nullptr;
    if (const toml::node* p = t.get("parent")) {
      // The parent is looked up before this object is created, and objects are created in file
      // order, so parent links cannot form a cycle.
      std::string err = FieldTraits<GameObject*>::Parse(ConfigValue(p), parent, ctx_);
      if (!err.empty()) return Fail(*p, key + ".parent", err + " defined earlier in the file");
      int depth = 0;
      for (const Transform* t = parent ? &parent->transform() : nullptr; t; t = t->parent()) {
        // The parent itself counts as 1: an object with 32 ancestors is accepted, one with 33
        // refused.
        if (++depth > kMaxParentDepth) {
          return Fail(*p, key + ".parent",
                      "a chain of more than " + std::to_string(kMaxParentDepth) + " parents");
        }
      }
    }
    GameObject& o = scene_.CreateObject(name, parent ? &parent->transform() : nullptr);
    out = &o;
    // toml++ keeps a table's keys sorted, so settings apply in key order (active first, tag last)
    // whatever their order in the file. Keys that match no branch are passed over here;
    // AttachComponents judges them.
    for (auto&& [k, v] : t) {
      std::string field(k.str());
      ConfigValue cv(&v);
      std::string err;
      if (field == "tag") {
        std::string tag;
        err = FieldTraits<std::string>::Parse(cv, tag, ctx_);
        o.SetTag(tag);
      } else if (field == "position") {
        Vec3 p;
        err = FieldTraits<Vec3>::Parse(cv, p, ctx_);
        o.transform().SetLocalPosition(p);
      } else if (field == "rotation") {
        Quat q;
        err = FieldTraits<Quat>::Parse(cv, q, ctx_);
        o.transform().SetLocalRotation(q);
      } else if (field == "scale") {
        Vec3 s;
        err = FieldTraits<Vec3>::Parse(cv, s, ctx_);
        o.transform().SetLocalScale(s);
      } else if (field == "active") {
        bool a = true;
        err = FieldTraits<bool>::Parse(cv, a, ctx_);
        o.SetActive(a);
      }
      if (!err.empty()) return Fail(v, key + "." + field, err);
    }
    return LoadResult{};
  }

  // Only attaches; Configure sets the fields once every object has its components. As toml++ sorts
  // keys, an object's components are created in order of class name, not of the file.
  LoadResult AttachComponents(
      const toml::table& t, GameObject& o,
      std::vector<std::pair<const ComponentInfo*, const toml::node*>>& out) {
    std::string key = "object '" + o.name() + "'";
    for (auto&& [k, v] : t) {
      std::string name(k.str());
      if (IsObjectKey(name)) continue;
      const ComponentInfo* info = registry_.Find(name);
      if (!info) {
        return Fail(v, key + "." + name,
                    "unknown key: not an object setting (name, tag, parent, position, rotation, "
                    "scale, active) nor a component class");
      }
      if (!v.is_table()) return Fail(v, key + "." + name, "expected a table of fields");
      o.AddComponent(*info->type);
      out.emplace_back(info, &v);
    }
    return LoadResult{};
  }

  LoadResult ApplyField(const ComponentInfo& info, Behaviour& b, const std::string& key,
                        const std::string& fieldName, const toml::node& v,
                        const std::string& section) {
    const FieldInfo* f = info.FindField(fieldName);
    if (!f) return Fail(v, key + "." + fieldName, info.name + " has no field '" + fieldName + "'");
    // The group must match even when the field's name is known: a field registered under "Ball
    // Speed" but written directly below the component arrives with an empty section and is
    // refused, with its proper group named.
    if (f->section != section) {
      std::string where =
          f->section.empty() ? "before the labelled groups" : "in the group \"" + f->section + "\"";
      return Fail(v, key + "." + fieldName, "this field belongs " + where);
    }
    ConfigValue cv(&v);
    std::string err = f->apply(b, cv, ctx_);
    if (!err.empty()) {
      return Fail(v, key + "." + fieldName,
                  err + " (expected " + f->expected + ", got " + cv.describe() + ")");
    }
    return LoadResult{};
  }

  LoadResult Configure(const ComponentInfo& info, Behaviour& b, const toml::table& fields,
                       GameObject& o) {
    std::string key = "object '" + o.name() + "'." + info.name;
    for (auto&& [k, v] : fields) {
      std::string name(k.str());
      // A table is a group only if the class registers that label; any other table is passed on as
      // the value of a field of that name.
      if (v.is_table() && info.HasSection(name)) {
        std::string sectionKey = key + ".\"" + name + "\"";
        for (auto&& [fk, fv] : *v.as_table()) {
          if (auto r = ApplyField(info, b, sectionKey, std::string(fk.str()), fv, name); !r)
            return r;
        }
        continue;
      }
      if (auto r = ApplyField(info, b, key, name, v, ""); !r) return r;
    }
    for (const FieldInfo& f : info.fields) {
      // Asked of the component and not of the file, so it has to follow the loop that applies the
      // given fields. A field without an isSet function is optional.
      if (f.isSet && !f.isSet(b)) {
        std::string at = f.section.empty() ? "" : " in the group \"" + f.section + "\"";
        return Fail(fields, key + "." + f.name,
                    "missing" + at + ": " + info.name + " cannot work without it (expected " +
                        f.expected + ")");
      }
    }
    for (const ComponentType* needed : info.needs) {
      // All components are attached by now, so it does not matter whether the needed one comes
      // before or after this one.
      if (!o.GetComponentOfType(*needed))
        return Fail(fields, key, info.name + " needs a " + needed->name + " on the same object");
    }
    return LoadResult{};
  }

  Scene& scene_;
  const ComponentRegistry& registry_;
  std::string source_;
  LoadContext ctx_;
};

}  // namespace

namespace {

// A scene file's text parsed, or why it could not be.
struct Parsed {
  // Null exactly when parsing failed; error then holds the reason.
  std::shared_ptr<const toml::table> table;
  std::string error;
};

Parsed Parse(std::string_view text, const std::string& sourceName) {
  // Must come before toml::parse, as it refuses text on which the parser's behaviour is undefined.
  if (std::string e = CheckSceneText(text); !e.empty()) return {nullptr, sourceName + ": " + e};
  toml::parse_result parsed = toml::parse(text, sourceName);
  if (!parsed) {
    const toml::parse_error& e = parsed.error();
    return {nullptr, sourceName + ": line " + std::to_string(e.source().begin.line) + ", column " +
                         std::to_string(e.source().begin.column) + ": " +
                         std::string(e.description())};
  }
  return {std::make_shared<const toml::table>(std::move(parsed).table()), {}};
}

// The whole file, or why not. Only a regular file is read (a device or a pipe could give
// bytes for ever, or none and never end), and only up to the size a scene may have.
std::string ReadSceneFile(const std::string& path, std::string& text) {
  // Not blocking: opening a pipe for reading waits for a writer otherwise.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::string("cannot open the scene file: ") + std::strerror(errno);
  struct stat st {};
  std::string error;
  // Asked of the open descriptor and not of the path, so kind and size belong to the very file
  // read below, even if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0) {
    error = std::string("cannot read the scene file: ") + std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    error = "not a regular file (a scene file is read only from a plain file)";
  } else if (static_cast<unsigned long long>(st.st_size) > kMaxSceneFileBytes) {
    error = "the file is " + std::to_string(st.st_size) + " bytes, more than the " +
            std::to_string(kMaxSceneFileBytes) + " a scene file may have";
  } else {
    // Sized by fstat, one byte more to see the end, and grown (up to one byte more than the
    // limit, which shows a file that grew after fstat) only if the file did: a buffer of the
    // limit's size would be zeroed on every load.
    text.resize(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    for (;;) {
      // A 100-byte file gets a buffer of 101: once 100 bytes are in, the next read gives 0 and the
      // loop ends without growing. If the file grew and filled all 101, the buffer doubles to 202,
      // capped at one byte past the limit. An empty file gets a buffer of 1, so there is always
      // something to double.
      if (got == text.size()) {
        if (got > kMaxSceneFileBytes) break;
        text.resize(std::min(2 * got, kMaxSceneFileBytes + 1));
      }
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      // A signal came before any byte was read, so the read is simply repeated. This test must
      // precede the general one, which gives up.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = std::string("cannot read the scene file: ") + std::strerror(errno);
        break;
      }
      if (n == 0) break;
      got += static_cast<size_t>(n);
    }
    // Drops the unused tail; its zero bytes would otherwise reach the parser and the cache
    // comparison.
    text.resize(got);
    if (error.empty() && got > kMaxSceneFileBytes) {
      error = "the file grew past the " + std::to_string(kMaxSceneFileBytes) +
              " bytes a scene file may have while it was read";
    }
  }
  ::close(fd);
  return error;
}

}  // namespace

// BeginBuild follows parsing, so text that does not parse leaves the scene untouched.
LoadResult BuildSceneFromText(Scene& scene, std::string_view text, const std::string& sourceName,
                              const ComponentRegistry& registry) {
  Parsed parsed = Parse(text, sourceName);
  if (!parsed.table) return LoadResult::Fail(parsed.error);
  scene.BeginBuild();
  return Builder(scene, registry, sourceName).Build(*parsed.table);
}

LoadResult BuildSceneFromFile(Scene& scene, const std::string& path,
                              const ComponentRegistry& registry) {
  std::string text;
  if (std::string e = ReadSceneFile(path, text); !e.empty())
    return LoadResult::Fail(path + ": " + e);
  // Parsing is most of a load, and the same files come back again and again (a reload, the
  // second innings, the way back to the menu): the last parse of each file is kept and used
  // while the file reads the same.
  struct Cached {
    std::string text;
    std::shared_ptr<const toml::table> table;
  };
  // Lives as long as the program and is keyed by the path as given, so two spellings of one path
  // get an entry each.
  static std::unordered_map<std::string, Cached> cache;
  auto it = cache.find(path);
  if (it == cache.end() || it->second.text != text) {
    Parsed parsed = Parse(text, path);
    if (!parsed.table) {
      // The kept tree no longer matches the file, so it goes. A failure is not cached: the next
      // load parses again.
      cache.erase(path);
      return LoadResult::Fail(parsed.error);
    }
    // Serves a new path and a changed file alike. The text is moved away only now, after Parse has
    // used it.
    it = cache.insert_or_assign(path, Cached{std::move(text), std::move(parsed.table)}).first;
  }
  // Builder keeps raw pointers to nodes of the tree; this copy keeps the tree alive until Build
  // returns, whatever becomes of the cache entry.
  std::shared_ptr<const toml::table> table = it->second.table;
  scene.BeginBuild();
  return Builder(scene, registry, path).Build(*table);
}

}  // namespace engine
