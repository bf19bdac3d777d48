// The store under a writer killed mid-save, a disk that fills and a folder
// that cannot be written: each leaves whole matches, never part of one, and
// loses nothing saved before.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "store_fixture.h"

namespace {

using store_test::Innings;
using store_test::Match;
using store_test::Save;
using store_test::ScratchDir;

// Long enough that a kill often lands inside its transaction.
sim::MatchRecord LongMatch() {
  std::string strip;
  for (int i = 0; i < 300; ++i) strip += "41.26"[i % 5];
  return Match(5, 1, true, true, {Innings(true, strip + "W"), Innings(false, strip + "W", 9)});
}

std::string IntegrityOf(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  std::string verdict = "unreadable";
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  sqlite3_close(db);
  return verdict;
}

// Runs `child` in a forked process and returns its exit status (-1: killed).
template <typename F>
int InChild(F child) {
  pid_t pid = fork();
  if (pid == 0) _exit(child());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StoreCrash, AWriterKilledMidSaveLeavesWholeMatchesOnly) {
  ScratchDir dir;
  store::Store::OpenIn(dir.path, nullptr);
  const size_t balls = LongMatch().innings[0].balls.size() * 2;
  int lastCount = 0;
  bool grew = false;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    pid_t pid = fork();
    if (pid == 0) {
      store::Store s = store::Store::OpenIn(dir.path, nullptr);
      const sim::MatchRecord m = LongMatch();
      for (;;) Save(s, m);
    }
    // Each round lets the writer run a different while before the kill.
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + 731 * round));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);

    ASSERT_EQ(IntegrityOf(dir.file()), "ok");
    std::vector<std::string> notes;
    store::Store s = store::Store::OpenIn(dir.path, &notes);
    EXPECT_TRUE(notes.empty());
    store::RecordBook book = s.ReadRecordBook(1'000'000);
    ASSERT_TRUE(book.refused.empty()) << book.refused[0];
    ASSERT_EQ(static_cast<int>(book.recent.size()), book.matches);
    for (const store::MatchLine& m : book.recent) {
      ASSERT_EQ(m.innings.size(), 2u);
      EXPECT_EQ(m.innings[0].balls.size() + m.innings[1].balls.size(), balls);
    }
    EXPECT_GE(book.matches, lastCount);
    grew |= book.matches > lastCount;
    lastCount = book.matches;
  }
  EXPECT_TRUE(grew);
}

TEST(StoreCrash, AFullDiskKeepsTheGameGoingAndEarlierRecords) {
  ScratchDir dir;
  {
    store::Store s = store::Store::OpenIn(dir.path, nullptr);
    ASSERT_TRUE(Save(s, Match(3, 0, true, true, {Innings(true, "44", 8)})));
  }
  // The child may grow no file past a few pages (the shared-memory index
  // fits): the log of the long match finds the disk full.
  int status = InChild([&dir] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{40960, 40960};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::vector<std::string> notes;
    store::Store s = store::Store::OpenIn(dir.path, &notes);
    std::string error;
    bool saved = s.SaveMatch(LongMatch(), {"2026-12-25 10:00:00", 1}, &error);
    store::RecordBook book = s.ReadRecordBook();
    return saved ? 10 : error.empty() ? 11 : book.matches == 1 ? 0 : 12;
  });
  EXPECT_EQ(status, 0);
  std::vector<std::string> notes;
  store::Store s = store::Store::OpenIn(dir.path, &notes);
  for (auto& n : notes) ADD_FAILURE() << n;
  EXPECT_EQ(s.ReadRecordBook().matches, 1);
  EXPECT_TRUE(Save(s, LongMatch()));
}

TEST(StoreCrash, AFolderThatCannotBeWrittenShowsItsRecordsAndKeepsThem) {
  ScratchDir dir;
  {
    store::Store s = store::Store::OpenIn(dir.path, nullptr);
    ASSERT_TRUE(Save(s, Match(3, 0, true, true, {Innings(true, "44", 8)})));
  }
  // The store is read by someone who may not write to the folder (root may
  // write anywhere, so the child becomes nobody).
  namespace fs = std::filesystem;
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec;
  fs::permissions(dir.path, readOnly);
  int status = InChild([&dir] {
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 20;
    std::vector<std::string> notes;
    store::Store s = store::Store::OpenIn(dir.path, &notes);
    if (notes.size() != 1 || notes[0].find("will not be kept") == std::string::npos) return 21;
    std::string error;
    if (s.writable() || s.SaveMatch(Match(1, 0, true, true, {Innings(true, "1W")}), {}, &error))
      return 22;
    return s.ReadRecordBook().matches == 1 ? 0 : 23;
  });
  fs::permissions(dir.path, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(status, 0);
  store::Store s = store::Store::OpenIn(dir.path, nullptr);
  EXPECT_EQ(s.ReadRecordBook().matches, 1);
}

}  // namespace
