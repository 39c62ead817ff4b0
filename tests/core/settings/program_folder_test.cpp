/*
 * Checks how LocateProgramFolder, given the program's folder and a user folder, decides where
 * files are read and written. With OPTIONS.OPT beside the program, that folder is used alone and
 * the user folder is never created. Otherwise the shared share/quorvane folder beside bin is used.
 * The files a user edits are copied once into the user folder, and lookups try the user folder
 * before the shared one. With OPTIONS.OPT in neither place the call fails, and its error names the
 * file.
 */
#include "settings/program_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "support/temp_folder.h"

namespace quorvane::core {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;

TEST(LocateProgramFolder, AWritableFolderBesideTheProgramIsUsedAlone) {
  TempFolder bin;
  bin.Write("OPTIONS.OPT", "1\n");
  std::string error;
  const auto folder = LocateProgramFolder({bin.path(), bin / "user"}, error);
  ASSERT_TRUE(folder) << error;
  EXPECT_TRUE(folder->IsPortable());
  EXPECT_EQ(folder->user, bin.path());
  EXPECT_FALSE(fs::exists(bin / "user")) << "nothing is seeded in portable use";
}

TEST(LocateProgramFolder, AnInstallationSeedsTheUserFolderOnceAndLooksThereFirst) {
  TempFolder prefix;
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "share/quorvane");
  prefix.Write("share/quorvane/OPTIONS.OPT", "shipped\n");
  prefix.Write("share/quorvane/NATAL.ORB", "8\n");
  prefix.Write("share/quorvane/HCDATA.DAT", "1,2\n");
  const fs::path user = prefix / "home/quorvane";
  std::string error;
  auto folder = LocateProgramFolder({prefix / "bin", user}, error);
  ASSERT_TRUE(folder) << error;
  EXPECT_FALSE(folder->IsPortable());
  EXPECT_EQ(ReadWholeFile(user / "OPTIONS.OPT"), "shipped\n");
  EXPECT_TRUE(fs::exists(user / "NATAL.ORB"));
  EXPECT_FALSE(fs::exists(user / "HCDATA.DAT")) << "only the files a user edits are copied";
  // HCDATA.DAT is not copied, so Find falls back to the shared folder for it, while OPTIONS.OPT is
  // found in the user folder first.
  EXPECT_EQ(folder->Find("HCDATA.DAT"), prefix / "share/quorvane/HCDATA.DAT");
  EXPECT_EQ(folder->Find("OPTIONS.OPT"), user / "OPTIONS.OPT");
  // Writable names a path in the user folder even for a file that does not exist yet.
  EXPECT_EQ(folder->Writable("angles"), user / "angles");

  // The user's own edits are never overwritten by a later start.
  std::ofstream(user / "OPTIONS.OPT") << "mine\n";
  folder = LocateProgramFolder({prefix / "bin", user}, error);
  ASSERT_TRUE(folder);
  EXPECT_EQ(ReadWholeFile(user / "OPTIONS.OPT"), "mine\n");
}

TEST(LocateProgramFolder, NoOptionsAnywhereIsAnError) {
  TempFolder prefix;
  fs::create_directories(prefix / "bin");
  std::string error;
  // Neither the program folder nor a shared folder holds OPTIONS.OPT, so no folder is returned.
  EXPECT_FALSE(LocateProgramFolder({prefix / "bin", prefix / "user"}, error));
  EXPECT_NE(error.find("OPTIONS.OPT"), std::string::npos) << error;
}

}  // namespace
}  // namespace quorvane::core
