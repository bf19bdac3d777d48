// Analytics events and store links.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/analytics.h"
#include "engine/runtime.h"
#include "engine/services.h"
#include "engine/store_link.h"

namespace {

TEST(Analytics, RecordsInOrderAndAppendsJsonLines) {
  auto path =
      std::filesystem::temp_directory_path() / ("owc_analytics_" + std::to_string(::getpid()));
  // Events are appended, so a file left over from an earlier run would put extra lines before the
  // expected ones.
  std::filesystem::remove(path);
  engine::Analytics a;
  ASSERT_TRUE(a.SetFile(path.string()));
  a.Record("Toss_Win", "Toss_Menu");
  // The quotes and the line break must be escaped in the file, or one event would spread over two
  // lines. In memory the text stays as given.
  a.Record("Say \"hi\"\n", "Pause_Panel");
  EXPECT_EQ(a.events(), (std::vector<engine::AnalyticsEvent>{{"Toss_Win", "Toss_Menu"},
                                                             {"Say \"hi\"\n", "Pause_Panel"}}));
  // Read while the recorder is still alive, so each line must have reached the file without
  // waiting for its destructor.
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(),
            "{\"name\":\"Toss_Win\",\"category\":\"Toss_Menu\"}\n"
            "{\"name\":\"Say \\\"hi\\\"\\n\",\"category\":\"Pause_Panel\"}\n");
  std::filesystem::remove(path);
}

TEST(Analytics, UnwritableFileIsRefusedAndEventsStayInMemory) {
  engine::Analytics a;
  std::string error;
  EXPECT_FALSE(a.SetFile("/nonexistent-dir/analytics.jsonl", &error));
  EXPECT_NE(error.find("/nonexistent-dir/analytics.jsonl"), std::string::npos);
  a.Record("OnPlay", "MainMenu");
  EXPECT_EQ(a.events().size(), 1u);
}

// The file's folder goes while the game runs: one message, then memory only.
TEST(Analytics, AFileThatCanNoLongerBeWrittenIsGivenUpOnce) {
  engine::Runtime rt;
  const auto dir =
      std::filesystem::temp_directory_path() / ("owc_analytics_dir_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "events.jsonl").string();
  // Taken from the runtime rather than made alone, so that the failure message can be looked for
  // in the runtime's log.
  engine::Analytics& a = rt.services().analytics;
  ASSERT_TRUE(a.SetFile(path));
  a.Record("OnPlay", "MainMenu");
  // Removed between two records: the next one fails and is reported, and the one after it must not
  // report again.
  std::filesystem::remove_all(dir);
  a.Record("Pause_Button", "Pause_Panel");
  a.Record("Redume_Button", "Pause_Panel");
  EXPECT_EQ(a.events().size(), 3u);
  // An empty file name marks that writing was given up; the three events are still held in memory.
  EXPECT_TRUE(a.file().empty());
  EXPECT_NE(a.error().find(path), std::string::npos) << a.error();
  int said = 0;
  // The comparison yields 0 or 1, so the sum counts the log lines that name the path.
  for (const std::string& line : rt.log().lines()) said += line.find(path) != std::string::npos;
  EXPECT_EQ(said, 1);
  EXPECT_FALSE(std::filesystem::exists(dir)) << "nothing made the folder again";
}

TEST(StoreLink, OpensOnlyWebAddresses) {
  engine::StoreLink s;
  std::vector<std::string> handed;
  // Collects addresses instead of opening them, so the size of the list tells whether a call got
  // through.
  s.opener = [&](const std::string& a) { handed.push_back(a); };
  s.OpenRatingPage();
  s.ShowMoreGames();
  EXPECT_EQ(handed.size(), 2u);
  EXPECT_EQ(s.opened(), handed);
  // Covers schemes other than the web's, and also https addresses that contain a space or a line
  // break.
  const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "https://x y", "",
                           "https://a\n--flag",  "ftp://store"};
  for (const char* r : refused) {
    s.rateAddress = r;
    s.OpenRatingPage();
    EXPECT_EQ(handed.size(), 2u) << r;
  }
}

}  // namespace
