// The store's file as found on disk: an older schema is brought up, a newer
// one is read and never written, a damaged or foreign file is moved aside,
// and rows no game could have written are refused by name.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "app/store/schema.h"
#include "store_fixture.h"

namespace {

namespace fs = std::filesystem;
using store_test::Innings;
using store_test::Match;
using store_test::Save;
using store_test::ScratchDir;

// Puts a store file into a chosen state, opens it through the store and checks what is read back
// and which notes or refusals come with it. Bytes and RunSql reach the file directly, one to
// compare contents before and after, the other to make the edits. These edits run while no store
// object is open on the folder, and the store is opened afresh afterwards, so the checks see what
// the file holds rather than what an earlier object remembered.
std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Fixed SQL run on the file behind the store's back, as another program might.
void RunSql(const fs::path& file, const std::string& sql) {
  // sqlite3_open creates a file that does not exist yet, which is how the first-version and
  // foreign databases come into being. A failed ASSERT here leaves only this function, and the
  // calling test goes on.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "");
  // SQLite allocates the message, so SQLite must free it; on success it is still null and the call
  // does nothing.
  sqlite3_free(error);
  sqlite3_close(db);
}

store::Store Open(const ScratchDir& dir, std::vector<std::string>* notes) {
  return store::Store::OpenIn(dir.path, notes);
}

TEST(StoreFile, AFirstVersionStoreIsBroughtUpKeepingItsMatches) {
  ScratchDir dir;
  // Only the first migration runs, so the file has the oldest schema and opening it has to apply
  // the later steps.
  RunSql(dir.file(), store::kMigrations[0].sql);
  RunSql(dir.file(), R"sql(
INSERT INTO matches VALUES(1, '2026-01-02 03:04:05', 3, 2, 1, 'bat', NULL, 1, 'YOU WIN THE MATCH',
  '', 'Opponent Team', 9, 1, 2, 'Your Team', 12, 0, 1, 1);
INSERT INTO innings VALUES(1, 1, 1, 10, 12, 0, 1, 2, 1, 1, 2, 0, 0, 'target', '6');
INSERT INTO balls VALUES(1, 1, 0, 1, 2, 'Straight', 120, 0, 1, 0, 1, 0, 0, 0, 0, '', '6',
  'six', 12, 0, 0);)sql");
  std::vector<std::string> notes;
  store::Store s = Open(dir, &notes);
  EXPECT_TRUE(notes.empty());
  EXPECT_TRUE(s.writable());
  store::RecordBook book = s.ReadRecordBook();
  ASSERT_EQ(book.recent.size(), 1u);
  // The row holds its signals as the plain text 'six', which must come back as a list of one
  // entry.
  EXPECT_EQ(book.recent[0].innings[0].balls[0].signals, std::vector<std::string>{"six"});
  std::string error;
  store::Preferences p;
  p.mode = 3;
  EXPECT_TRUE(s.SavePreferences(p, &error)) << error;
  EXPECT_TRUE(Save(s, Match(1, 0, true, true, {Innings(true, "1W")})));
  // One match came from the SQL above and one from Save, so the upgraded tables take new rows
  // beside the old.
  EXPECT_EQ(s.ReadRecordBook().matches, 2);
}

TEST(StoreFile, ANewerStoreIsReadButNeverWritten) {
  ScratchDir dir;
  {
    store::Store s = Open(dir, nullptr);
    ASSERT_TRUE(Save(s, Match(3, 0, true, true, {Innings(true, "44", 8)})));
  }
  // The checkpoint copies the write-ahead log into the main file and empties the log, so the saved
  // match is in the file whose bytes are compared.
  RunSql(dir.file(), "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA user_version = 9;");
  const std::string before = Bytes(dir.file());

  std::vector<std::string> notes;
  {
    // The inner scope destroys the store before the bytes are compared, so a write made while
    // closing would show as well.
    store::Store s = Open(dir, &notes);
    EXPECT_FALSE(s.writable());
    EXPECT_EQ(s.ReadRecordBook().matches, 1);
    std::string error;
    EXPECT_FALSE(Save(s, Match(3, 0, true, true, {Innings(true, "4", 4)})));
    // Save keeps its error text to itself, so the reason for refusing is checked through this
    // call.
    EXPECT_FALSE(s.SavePreferences(store::Preferences{}, &error));
    EXPECT_NE(error.find("newer version"), std::string::npos) << error;
  }
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("schema 9"), std::string::npos) << notes[0];
  EXPECT_EQ(Bytes(dir.file()), before);
}

TEST(StoreFile, ADamagedOrForeignFileIsMovedAsideAndAFreshStoreStarted) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; each gets the full
    // path and may create the file itself.
    void (*make)(const fs::path& file);
  };
  const Case cases[] = {
      {"not a database",
       [](const fs::path& f) { std::ofstream(f) << "these are not the records you are after"; }},
      {"a header torn off",
       [](const fs::path& f) {
         {
           // The store takes a folder, not a file. The parent of the given path is the scratch
           // folder, and the store picks the same file name there.
           store::Store s = store::Store::OpenIn(f.parent_path(), nullptr);
           Save(s, Match(1, 0, true, true, {Innings(true, "4W")}));
         }
         RunSql(f, "PRAGMA wal_checkpoint(TRUNCATE)");
         std::string bytes = Bytes(f);
         // An SQLite file starts with a 100-byte header, so this leaves the table pages without
         // it. The bytes are read beforehand because opening the stream for writing empties the
         // file.
         std::ofstream(f, std::ios::binary) << bytes.substr(100);
       }},
      {"another program's database",
       [](const fs::path& f) {
         RunSql(f, "CREATE TABLE notes(text); INSERT INTO notes VALUES('x');");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    c.make(dir.file());
    // Taken before the store opens the file, to show later that moving it aside changed nothing in
    // it.
    const std::string found = Bytes(dir.file());
    std::vector<std::string> notes;
    store::Store s = Open(dir, &notes);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("moved aside"), std::string::npos) << notes[0];
    fs::path aside = dir.file();
    // += joins the text straight onto the file name, where /= would have made it a file inside a
    // folder of that name.
    aside += ".damaged";
    EXPECT_EQ(Bytes(aside), found);
    EXPECT_TRUE(s.writable());
    EXPECT_TRUE(Save(s, Match(1, 0, true, true, {Innings(true, "1W")})));
    EXPECT_EQ(s.ReadRecordBook().matches, 1);
  }
}

// Three equal matches are saved and the one with id 2 is spoiled, so a reader that gave up at the
// first bad row would lose match 3 too. The strip "41W" makes three balls with seq 0 to 2:
// deleting seq 0 leaves "2 balls of 3", and seq 1 is reported as "ball 2" because the message
// counts from one.
TEST(StoreFile, RowsNoGameCouldWriteAreRefusedByName) {
  struct Case {
    const char* spoil;
    const char* line;
  };
  const Case cases[] = {
      {"UPDATE matches SET mode = 9 WHERE id = 2", "match 2 refused: mode 9 is above 5"},
      {"UPDATE matches SET second_runs = -3 WHERE id = 2",
       "match 2 refused: second innings runs -3 is negative"},
      {"UPDATE matches SET role = 'keep' WHERE id = 2", "match 2 refused: role 'keep'"},
      {"UPDATE innings SET runs = -1 WHERE match_id = 2",
       "match 2 refused: innings 1 runs -1 is negative"},
      {"UPDATE balls SET character = 'X' WHERE match_id = 2 AND seq = 1",
       "match 2 refused: ball 2: character 'X'"},
      {"DELETE FROM balls WHERE match_id = 2 AND seq = 0", "match 2 refused: it has 2 balls of 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spoil);
    ScratchDir dir;
    {
      store::Store s = Open(dir, nullptr);
      for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Save(s, Match(3, 1, true, true, {Innings(true, "41W", 5)})));
    }
    RunSql(dir.file(), c.spoil);
    store::Store s = Open(dir, nullptr);
    store::RecordBook book = s.ReadRecordBook();
    ASSERT_EQ(book.refused.size(), 1u);
    EXPECT_NE(book.refused[0].find(c.line), std::string::npos) << book.refused[0];
    EXPECT_EQ(book.recent.size(), 2u);
    for (const store::MatchLine& m : book.recent) EXPECT_NE(m.id, 2);
  }
}

TEST(StoreFile, PreferencesOutOfRangeAreRefusedByName) {
  const char* cases[][2] = {
      {"volume", "12"}, {"volume", "loud"}, {"mode", "6"},
      {"overs", "-1"},  {"level", "1.5"},   {"side", "keep"},
  };
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key + std::string("=") + value);
    ScratchDir dir;
    {
      store::Store s = Open(dir, nullptr);
      std::string error;
      // All five preferences are stored with acceptable values first, so the one note expected
      // later can only come from the value changed below.
      ASSERT_TRUE(s.SavePreferences({-20.0f, 2, 3, 1, true}, &error));
    }
    RunSql(dir.file(),
           std::string("UPDATE preferences SET value = '") + value + "' WHERE key = '" + key + "'");
    store::Store s = Open(dir, nullptr);
    std::vector<std::string> notes;
    store::Preferences p = s.ReadPreferences(&notes);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find(std::string("'") + key + "'"), std::string::npos) << notes[0];
    // Each has_value() adds 0 or 1. One of five is refused, so four must remain: a bad value costs
    // its own key and no other.
    int kept = p.volume.has_value() + p.mode.has_value() + p.oversIndex.has_value() +
               p.level.has_value() + p.bat.has_value();
    EXPECT_EQ(kept, 4);
  }
}

}  // namespace
