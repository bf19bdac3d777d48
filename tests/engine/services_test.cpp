// Analytics events and store links.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/analytics.h"
#include "engine/store_link.h"

namespace {

TEST(Analytics, RecordsInOrderAndAppendsJsonLines) {
  auto path =
      std::filesystem::temp_directory_path() / ("owc_analytics_" + std::to_string(::getpid()));
  std::filesystem::remove(path);
  engine::Analytics a;
  ASSERT_TRUE(a.SetFile(path.string()));
  a.Record("Toss_Win", "Toss_Menu");
  a.Record("Say \"hi\"\n", "Pause_Panel");
  EXPECT_EQ(a.events(), (std::vector<engine::AnalyticsEvent>{{"Toss_Win", "Toss_Menu"},
                                                             {"Say \"hi\"\n", "Pause_Panel"}}));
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

TEST(StoreLink, OpensOnlyWebAddresses) {
  engine::StoreLink s;
  std::vector<std::string> handed;
  s.opener = [&](const std::string& a) { handed.push_back(a); };
  s.OpenRatingPage();
  s.ShowMoreGames();
  EXPECT_EQ(handed.size(), 2u);
  EXPECT_EQ(s.opened(), handed);
  const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "https://x y", "",
                           "https://a\n--flag",  "ftp://store"};
  for (const char* r : refused) {
    s.rateAddress = r;
    s.OpenRatingPage();
    EXPECT_EQ(handed.size(), 2u) << r;
  }
}

}  // namespace
