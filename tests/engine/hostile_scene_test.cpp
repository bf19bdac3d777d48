// Scene files made to break the loader: too big, too deep, not text, not a
// file, numbers no field can hold, calls that loop, references left out.
// Each is refused with one clear error naming the file (or stopped with one
// log line), and nothing crashes or hangs.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/render_model.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_file.h"
#include "engine/scene_text_check.h"
#include "engine/ui/button.h"

namespace {

// A component with one of each thing the loader has to check: a needed component, a required
// reference, a required list, a float, an int, and methods that a button's text can call.
struct Aimer : engine::Behaviour {
  static constexpr const char* kComponentName = "Aimer";
  engine::GameObject* target = nullptr;
  std::vector<engine::GameObject*> crowd;
  float speed = 0;
  int count = 0;
  static void Fields(engine::FieldSet<Aimer>& f) {
    f.Needs<engine::MeshRenderer>();
    f.Required("target", &Aimer::target);
    // crowd is bound twice, here as an optional top-level key and below as the required
    // crowdInGroup inside the section. The error for an empty list has to name the second key and
    // its group.
    f("crowd", &Aimer::crowd)("speed", &Aimer::speed);
    // Fields bound after this are read from the sub-table, [object.Aimer.Group] in the scene text.
    f.Section("Group");
    f.Required("crowdInGroup", &Aimer::crowd);
  }
  void Aim(float s) { speed = s; }
  void Count(int c) { count = c; }
  // The names given here are what a call such as "A/Aimer.Aim(0.5)" looks up. One method takes a
  // float and the other an int, so both kinds of range check can be reached.
  static void Methods(engine::MethodSet<Aimer>& m) {
    m("Aim", &Aimer::Aim)("Count", &Aimer::Count);
  }
};

// Aimer has to be registered before the text is read, or its table would name an unknown
// component. "hostile.toml" is no file on disk, just the name the errors must carry.
engine::LoadResult Build(engine::Runtime& rt, const std::string& text) {
  rt.registry().Register<Aimer>();
  return engine::BuildSceneFromText(rt.scene(), text, "hostile.toml", rt.registry());
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Makes n objects, each but the first a child of the one before, so the last has n - 1 ancestors.
// Chain(3) gives o0, o1 under o0, and o2 under o1.
std::string Chain(int n) {
  std::string t;
  for (int i = 0; i < n; ++i) {
    t += "[[object]]\nname = \"o" + std::to_string(i) + "\"\n";
    if (i > 0) t += "parent = \"o" + std::to_string(i - 1) + "\"\n";
  }
  return t;
}

// An object "A" with an aimer ready to take calls from a button "B".
std::string Calling(const std::string& call) {
  // Everything Aimer requires is filled in, so a refusal can come from the call alone. The call
  // lands inside a double-quoted TOML string, where escapes are decoded: a backslash and an n in
  // it become a real line break.
  return "[[object]]\nname = 'T'\n[[object]]\nname = 'A'\n[object.MeshRenderer]\n"
         "[object.Aimer]\ntarget = 'T'\n[object.Aimer.Group]\ncrowdInGroup = ['T']\n"
         "[[object]]\nname = 'B'\n[object.Button]\nonClick = [\"" +
         call + "\"]\n";
}

// Each row is a scene text and the pieces its error must contain, all of them. Naming a line, key
// or object in the pieces makes sure the text is refused for the intended reason and not by some
// other check that happens to fail first.
TEST(HostileScene, IsRefusedWithOneClearError) {
  const std::string k = "k";
  // Some rows depend on exact counts. Chain(kMaxParentDepth + 2) ends in object o(kMaxParentDepth
  // + 1), the first with one ancestor too many, so the error must name it. 2147483648 is one above
  // the largest int. The row with a NUL gives its length, 7, because a plain literal would end at
  // the NUL.
  const struct {
    std::string name, text;
    std::vector<std::string> says;
  } cases[] = {
      // The parser's own undefined behaviour: no string opens after a sign.
      {"sign, quote, non-ASCII", "u=-'\xc6\xbb", {"line 1", "ASCII"}},
      {"quote after a number's dot", "u = 1.'\xc6\xbb'", {"ASCII"}},
      {"quote after an '=' inside a value", "n = [0, 1B=='\xc6\xbbx']", {"ASCII"}},
      {"quote after a comma outside a list", "n = 1,'\xc6\xbb'", {"ASCII"}},
      {"brackets and quotes inside a broken number", "Ou=-[''Ou==[\xc6\xbb=", {"ASCII"}},
      // The parser assumes a key's first character is one a key may begin with.
      {"header without a key", "[=[[M", {"line 1", "where a key should begin"}},
      {"header key of a slash", "[[/MainMenu.NextOverValue[o]\n", {"'/'"}},
      {"empty header", "[]\n", {"where a key should begin"}},
      {"brace closing an array", "x = {a = [0, }\n", {"closes nothing open"}},
      {"bracket closing a table", "x = {a = 1]\n", {"closes nothing open"}},
      {"closing what was never opened", "x = 1]\n", {"closes nothing open"}},
      {"key without a value", "x = \ny = 1", {"line 1", "no value"}},
      {"value that is a closing bracket", "x = [{a = ]}]", {"no value"}},
      {"broken date-time", "O= 1979-05-27TCrCam07:32:tat", {"date or time"}},
      {"local time", "x = 07:32:00\n", {"date or time"}},
      {"carriage return alone", "\n[[\r\robject]]\n", {"line 2", "control character"}},
      {"control character in a header", std::string("[[\x11object]]\n"), {"control character"}},
      {"NUL between tokens", std::string("x = 1\0\n", 7), {"control character"}},
      {"non-ASCII after a line-ending backslash",
       "x = \"\"\"b\\  \n \n \xc6\xbb\"\"\"",
       {"line 3", "right after a backslash"}},
      {"non-ASCII after a backslash and a blank",
       "x = \"\"\"b\\ \xc6\xbb \n\"\"\"",
       {"right after a backslash"}},
      {"header broken by a line's end", "[\ne=0", {"line 1", "the line's end"}},
      {"dot before a bracket", "[a.]\n", {"where a key should begin"}},
      {"comment in a header", "[#\n", {"where a key should begin"}},
      {"inline table's comma before nothing", "x = {a = 1, }\n", {"where a key should begin"}},
      {"broken UTF-8 in a string", "[[object]]\nname = \"\xff\xfe\"\n", {"line 2", "UTF-8"}},
      {"overlong UTF-8 in a comment", "# \xc0\xaf\n", {"UTF-8"}},
      {"surrogate in a string", "x = \"\xed\xa0\x80\"\n", {"UTF-8"}},
      {"UTF-8 cut short", "x = \"\xe2\x82", {"UTF-8"}},
      {"400 KB table header", "[" + Repeat("k.", 200000) + "k]\n", {"line 1", "dotted parts"}},
      {"deep dotted key", Repeat("k.", 2000) + "k = 1\n", {"dotted parts"}},
      {"deep quoted key", Repeat("'k'.", 20) + "k = 1\n", {"dotted parts"}},
      {"deep inline table key", "x = {" + Repeat("k.", 20) + "k = 1}\n", {"dotted parts"}},
      {"nested arrays", "x = " + Repeat("[", 300) + Repeat("]", 300), {"inside one another"}},
      {"nested inline tables",
       "x = " + Repeat("{a=", 300) + "1" + Repeat("}", 300),
       {"inside one another"}},
      {"text past the size limit",
       std::string(engine::kMaxSceneFileBytes + 1, '#'),
       {"bytes", "more than"}},
      {"100,000-deep parent chain", Chain(100000), {"more than"}},
      {"100,000-deep parent chain", Chain(100000), {"more than"}},
      {"objects past the limit",
       Repeat("[[object]]\nname = 'o'\n", engine::kMaxSceneObjects + 1),
       {"objects, more than"}},
      {"parent chain past the limit",
       Chain(engine::kMaxParentDepth + 2),
       {"'o" + std::to_string(engine::kMaxParentDepth + 1) + "'.parent", "chain"}},
      {"float field past a float",
       "[[object]]\nname='T'\n[[object]]\nname='A'\n"
       "[object.MeshRenderer]\n[object.Aimer]\ntarget='T'\nspeed=1e300",
       {"Aimer.speed", "float's range"}},
      {"needed component missing",
       "[[object]]\nname = 'A'\n[object.Aimer]\ntarget = 'A'\n[object.Aimer.Group]\n"
       "crowdInGroup = ['A']\n",
       {"object 'A'", "needs a MeshRenderer"}},
      {"required reference left out",
       "[[object]]\nname = 'A'\n[object.MeshRenderer]\n[object.Aimer]\n",
       {"object 'A'.Aimer.target", "missing"}},
      {"required reference named empty",
       "[[object]]\nname = 'A'\n[object.MeshRenderer]\n[object.Aimer]\ntarget = ''\n",
       {"Aimer.target", "missing"}},
      {"required list in a group left empty",
       "[[object]]\nname = 'A'\n[object.MeshRenderer]\n[object.Aimer]\ntarget = 'A'\n",
       {"Aimer.crowdInGroup", "\"Group\""}},
      {"NaN argument", Calling("A/Aimer.Aim(nan)"), {"B'.Button.onClick", "Aim(nan)"}},
      {"infinite argument", Calling("A/Aimer.Aim(-inf)"), {"finite"}},
      {"argument past a double", Calling("A/Aimer.Aim(1e999)"), {"Aim(1e999)"}},
      {"argument past a float", Calling("A/Aimer.Aim(1e300)"), {"float's range"}},
      {"argument past a 64-bit integer",
       Calling("A/Aimer.Count(99999999999999999999)"),
       {"Count(99999999999999999999)"}},
      {"argument past an int", Calling("A/Aimer.Count(2147483648)"), {"out of range"}},
      {"fraction for a whole number", Calling("A/Aimer.Count(2.5)"), {"a whole number"}},
      {"argument hiding a second key", Calling("A/Aimer.Count(1\\nw = 2)"), {"one line"}},
      {"hex float argument", Calling("A/Aimer.Aim(0x1p3)"), {"cannot read"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new Runtime for each row, so objects from a half-built scene cannot affect the next one.
    engine::Runtime rt;
    engine::LoadResult r = Build(rt, c.text);
    // A text that loads by mistake ends the whole test here, since the checks below need an error
    // to look at. The rows after it are then not run.
    ASSERT_FALSE(r);
    // Several texts contain line breaks or control characters, so an error that quoted them raw
    // would spread over more than one line.
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    // The limit holds for the 400 KB header too, so an error may quote no more than a short part
    // of its input.
    EXPECT_LT(r.error.size(), 400u) << r.error;
    EXPECT_NE(r.error.find("hostile.toml"), std::string::npos) << r.error;
    for (const std::string& s : c.says) EXPECT_NE(r.error.find(s), std::string::npos) << r.error;
  }
}

// The other side of the limits: texts that sit exactly on them, or only look like the refused
// ones, must load. Chain(kMaxParentDepth + 1) gives its last object kMaxParentDepth ancestors, one
// fewer than the refused chain. The longest header has "scene", kMaxKeyParts - 2 times "k" and a
// last "k", which makes kMaxKeyParts parts. If a limit's meaning shifts by one, either this test
// or the refusals above will fail.
TEST(HostileScene, BoundsLeaveRoomForRealShapes) {
  const struct {
    std::string name, text;
  } cases[] = {
      {"parent chain at the limit", Chain(engine::kMaxParentDepth + 1)},
      {"table header of the most parts",
       "[scene." + Repeat("k.", engine::kMaxKeyParts - 2) + "k]\n"},
      {"arrays at the limit", "[scene]\nx = " + Repeat("[", engine::kMaxValueNesting) +
                                  Repeat("]", engine::kMaxValueNesting) + "\n"},
      {"quotes and dots inside strings",
       "[scene]\nx = \"-'\xc6\xbb.a.b.c.d.e.f.g.h.i\" # -'\xc6\xbb\n"
       "y = ['''a\n\xc6\xbb''', \"\"\"b\\\n c\xc6\xbb\"\"\"]\n"},
      {"a float's dot then a key", "[scene]\r\nx = 1.5\r\n\"y\".'z' = -2e-3\n2-b = 1\n"},
      {"headers and inline tables as the scenes write them",
       "[scene]\n[scene.a.'b'.\"c\"]\nx = {}\ny = { a = 1, 'b' = [1, 2] }\n[[ scene.list ]]\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Runtime rt;
    engine::LoadResult r = Build(rt, c.text);
    // EXPECT and not ASSERT, so one refused text does not hide the results of the others.
    EXPECT_TRUE(r) << r.error;
  }
}

// Follows an argument from the scene's text through a button press into the component. It accepts
// the number forms a field does: a sign, an exponent, underscores between digits, and 4.0 for the
// whole number 4.
TEST(HostileScene, ArgumentsReadAsFieldsAre) {
  const struct {
    std::string call;
    // Both values are checked in each row. The one the call does not set must still be 0, which
    // shows that the right method ran.
    float speed;
    int count;
  } cases[] = {
      {"A/Aimer.Aim(0.5)", 0.5f, 0},         {"A/Aimer.Aim(-3)", -3, 0},
      {"A/Aimer.Aim(1e3)", 1000, 0},         {"A/Aimer.Count(4)", 0, 4},
      {"A/Aimer.Count(4.0)", 0, 4},          {"A/Aimer.Count(-2147483648)", 0, -2147483647 - 1},
      {"A/Aimer.Aim(+1_000.5)", 1000.5f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    engine::Runtime rt;
    engine::LoadResult r = Build(rt, Calling(c.call));
    ASSERT_TRUE(r) << r.error;
    // The build is closed before the button is pressed, so the call runs on a finished scene.
    rt.scene().EndBuild();
    // Press runs the onClick text, which finds object A, its Aimer and the named method.
    rt.scene().Find("B")->GetComponent<engine::Button>()->Press();
    const Aimer* a = rt.scene().Find("A")->GetComponent<Aimer>();
    EXPECT_FLOAT_EQ(a->speed, c.speed);
    EXPECT_EQ(a->count, c.count);
  }
}

// A button that presses itself, or two that press each other: the loop stops
// a few calls deep with one line in the log, and the next press does the same.
TEST(HostileScene, CallsThatLoopStopWithOneLogLine) {
  // In the second row M has another call after the one that loops back to L. Even so the whole
  // press may log just one line about stopping.
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"presses itself", "[[object]]\nname = 'L'\n[object.Button]\nonClick = ['L/Button.Press']\n"},
      {"press each other",
       "[[object]]\nname = 'L'\n[object.Button]\nonClick = ['M/Button.Press']\n"
       "[[object]]\nname = 'M'\n[object.Button]\nonClick = ['L/Button.Press', "
       "'M/GameObject.SetActive(true)']\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Runtime rt;
    engine::LoadResult r = Build(rt, c.text);
    ASSERT_TRUE(r) << r.error;
    rt.scene().EndBuild();
    // The second press shows that stopping the first loop left nothing behind: a nesting count not
    // taken back down would change how the next press ends. Clearing the log first lets each press
    // be counted by itself.
    for (int press = 1; press <= 2; ++press) {
      rt.log().Clear();
      rt.scene().Find("L")->GetComponent<engine::Button>()->Press();
      // Counts the lines that mention "stopped"; each comparison adds 0 or 1.
      int stopped = 0;
      for (const std::string& line : rt.log().lines())
        stopped += line.find("stopped") != std::string::npos;
      EXPECT_EQ(stopped, 1) << "press " << press;
    }
  }
}

class HostileSceneFile : public ::testing::Test {
 protected:
  // Clears whatever an earlier run left under the name, a folder included. mkfifo needs this, as
  // it fails when the path exists. Calling it without creating anything gives a path known to be
  // absent, which the "cannot open" row uses.
  std::string Temp(const std::string& name) {
    std::string p = ::testing::TempDir() + "/owc_hostile_" + name;
    std::filesystem::remove_all(p);
    return p;
  }
};

// A file of exactly the size a scene may have is read to its last byte.
TEST_F(HostileSceneFile, AFileOfTheLimitIsReadWhole) {
  // This object is the last thing in the file, so Find succeeds only if the reader got to the
  // final byte. A file cut short would lose it or break its text.
  const std::string last = "[[object]]\nname = 'Last'\n";
  const std::string path = Temp("limit.toml");
  {
    // The inner block closes the stream, which writes out its buffer before the size is checked
    // and the file is loaded.
    std::ofstream out(path, std::ios::binary);
    // Comment lines fill all the space before the last object, bringing the total to exactly
    // kMaxSceneFileBytes.
    const size_t padding = engine::kMaxSceneFileBytes - last.size();
    // 99 '#' and a line break make a line of 100 bytes, so the padding is many short comments and
    // not one huge one.
    std::string line(99, '#');
    line += '\n';
    for (size_t left = padding; left > 0;) {
      const size_t n = std::min(left, line.size());
      // The last piece may be shorter than a full line. With 40 bytes left it writes 39 '#' and a
      // line break, so the size stays exact and the object's header still starts on its own line.
      out << (n == line.size() ? line : std::string(n - 1, '#') + '\n');
      left -= n;
    }
    out << last;
  }
  // Guards the test itself: if the padding sum were off, the load below would no longer be testing
  // the limit.
  ASSERT_EQ(std::filesystem::file_size(path), engine::kMaxSceneFileBytes);
  engine::Runtime rt;
  engine::LoadResult r = engine::BuildSceneFromFile(rt.scene(), path, rt.registry());
  ASSERT_TRUE(r) << r.error;
  EXPECT_NE(rt.scene().Find("Last"), nullptr);
  std::filesystem::remove(path);
}

// The reader must look at what a path is before reading it. /dev/zero has no end and a FIFO
// without a writer blocks on open, so a reader that simply opened and read would hang here and not
// fail.
TEST_F(HostileSceneFile, OnlyAPlainFileOfAFewMegabytesIsRead) {
  const std::string fifo = Temp("fifo.toml");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = Temp("folder.toml");
  std::filesystem::create_directories(folder);
  const std::string big = Temp("big.toml");
  {
    std::ofstream out(big, std::ios::binary);
    // One byte over the limit, so together with the test above it pins the limit to the exact
    // byte.
    out << std::string(engine::kMaxSceneFileBytes + 1, '#');
  }
  const struct {
    std::string path, says;
  } cases[] = {
      {"/dev/zero", "not a regular file"},
      {fifo, "not a regular file"},  // would wait for a writer for ever
      {folder, "not a regular file"},
      {big, "bytes, more than"},
      {Temp("none.toml"), "cannot open"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    engine::Runtime rt;
    engine::LoadResult r = engine::BuildSceneFromFile(rt.scene(), c.path, rt.registry());
    ASSERT_FALSE(r);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // error begins with the path.
    EXPECT_EQ(r.error.rfind(c.path + ": ", 0), 0u) << r.error;
    EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
  }
  // Takes away the pipe and the large file, so they do not stay in the shared temporary folder.
  std::filesystem::remove(fifo);
  std::filesystem::remove(big);
}

}  // namespace
