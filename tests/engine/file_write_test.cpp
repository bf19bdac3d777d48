// Files are written whole or not at all: a write that fails part way (the
// disk full, here a file-size limit) leaves the earlier file as it was and no
// partial file beside it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/file_write.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder a test: ctest runs the cases side by side.
    dir = fs::path(::testing::TempDir()) /
          (std::string("owc_file_write_") +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    target = dir / "shot.png";
    std::ofstream(target, std::ios::binary) << "the earlier good file";
  }
  // Only the target is in the folder: nothing half-written left beside it.
  bool AloneInItsFolder() const {
    return std::distance(fs::directory_iterator(dir), fs::directory_iterator()) == 1;
  }
  bool Write(size_t size, std::string* error) {
    std::vector<uint8_t> bytes(size, 'x');
    return engine::WriteFileWhole(target.string(), bytes, error);
  }
  fs::path dir, target;
};

TEST_F(FileWrite, ReplacesTheFileWhole) {
  std::string error;
  ASSERT_TRUE(Write(100000, &error)) << error;
  EXPECT_EQ(Read(target), std::string(100000, 'x'));
  EXPECT_TRUE(AloneInItsFolder());
  const fs::perms p = fs::status(target).permissions();
  EXPECT_NE(p & fs::perms::others_read, fs::perms::none);  // not mkstemp's 0600
}

TEST_F(FileWrite, AFailedWriteLeavesTheEarlierFile) {
  // The disk filling up part way, as the kernel reports it to a writer past its limit.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool wrote = Write(100000, &error);
  setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_FALSE(wrote);
  EXPECT_NE(error.find(target.string()), std::string::npos) << error;
  EXPECT_EQ(Read(target), "the earlier good file");
  EXPECT_TRUE(AloneInItsFolder());
}

TEST_F(FileWrite, AFolderThatIsNotThereIsSaidSo) {
  std::string error;
  EXPECT_FALSE(engine::WriteFileWhole((dir / "gone" / "shot.png").string(),
                                      std::vector<uint8_t>(10, 'x'), &error));
  EXPECT_NE(error.find("gone/shot.png"), std::string::npos) << error;
  EXPECT_EQ(Read(target), "the earlier good file");
}

}  // namespace
