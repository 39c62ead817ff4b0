#include "engine/ephemeris.h"

#include <gtest/gtest.h>

#include <thread>

namespace quorvane::core {
namespace {

// The finder's worker threads open their own Ephemeris from Folders(); they must search the same
// folders as the Ephemeris they copy, or a worker would read other files than the caller.
TEST(EphemerisTest, AnotherThreadOpensTheSameFolders) {
  const std::vector<std::filesystem::path> folders{QUORVANE_PROGRAM_DIR, "/nonexistent/ephemeris"};
  const Ephemeris ephemeris(folders);
  EXPECT_EQ(ephemeris.Folders(), folders);
  std::string worker_path;
  std::thread worker([&] { worker_path = Ephemeris(ephemeris.Folders()).SearchPath(); });
  worker.join();
  EXPECT_EQ(worker_path, ephemeris.SearchPath());
}

}  // namespace
}  // namespace quorvane::core
