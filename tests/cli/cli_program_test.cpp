// Runs the built quorvane-cli as a user would and checks what it prints and its exit codes.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Outcome {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs quorvane-cli with `arguments`, behind `prefix` (such as an `env` command) when given.
Outcome RunCli(const std::string& arguments, const std::string& prefix = "") {
  const std::filesystem::path program = std::filesystem::path(QUORVANE_PROGRAM_DIR) / "quorvane-cli";
  const std::filesystem::path error_file =
      std::filesystem::temp_directory_path() / ("quorvane_cli_test_" + std::to_string(::getpid()) + ".err");
  const std::string command =
      (prefix.empty() ? "" : prefix + " ") + program.string() + " " + arguments + " 2>" + error_file.string();
  Outcome outcome;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return outcome;
  std::array<char, 4096> buffer{};
  std::size_t read = 0;
  while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    outcome.out.append(buffer.data(), read);
  const int status = ::pclose(pipe);
  outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (FILE* err = std::fopen(error_file.c_str(), "r")) {
    while ((read = std::fread(buffer.data(), 1, buffer.size(), err)) > 0)
      outcome.err.append(buffer.data(), read);
    std::fclose(err);
  }
  std::filesystem::remove(error_file);
  return outcome;
}

int LineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

TEST(QuorvaneCli, BadArgumentsGiveOneLineAndExitCodeTwo) {
  for (const char* arguments :
       {"chart --date 2026-13-01 --time 10:00", "chart --lat 95n00", "chart --house whole-sign",
        "chart --home /nonexistent/folder", "chart --bogus", "frobnicate"}) {
    const Outcome outcome = RunCli(arguments);
    EXPECT_EQ(outcome.exit_code, 2) << arguments;
    EXPECT_EQ(LineCount(outcome.err), 1) << arguments << ": " << outcome.err;
    EXPECT_TRUE(outcome.out.empty()) << arguments;
  }
  EXPECT_NE(RunCli("chart --home /nonexistent/folder").err.find("OPTIONS.OPT"), std::string::npos);
}

TEST(QuorvaneCli, ChartJsonHoldsEveryStandardBodyAndBothCuspLists) {
  const Outcome outcome =
      RunCli("chart --json --date 2026-12-13 --time 12:00 --zone 0 --lon 0w00 --lat 51n29 --event Test");
  ASSERT_EQ(outcome.exit_code, 0) << outcome.err;
  EXPECT_TRUE(outcome.err.empty()) << outcome.err;
  EXPECT_NE(outcome.out.find("\"title\": \"Test - election chart\""), std::string::npos);
  EXPECT_NE(outcome.out.find("\"house_system\": \"Placidus\""), std::string::npos);
  EXPECT_NE(outcome.out.find("\"julian_day_ut\": 2461388,"), std::string::npos)
      << "noon UT on 13 December 2026";
  for (int id = 1; id <= 21; ++id) {
    EXPECT_NE(outcome.out.find("{ \"id\": " + std::to_string(id) + ","), std::string::npos) << "body " << id;
  }
  EXPECT_NE(outcome.out.find("\"cusps\": ["), std::string::npos);
  EXPECT_NE(outcome.out.find("\"library_cusps\": ["), std::string::npos);
}

TEST(QuorvaneCli, ChartTextStartsWithTheReportHeader) {
  const Outcome outcome =
      RunCli("chart --date 2026-12-04 --time 21:30 --zone 8 --lon 122w25 --lat 47n05 --event Opening");
  ASSERT_EQ(outcome.exit_code, 0) << outcome.err;
  EXPECT_EQ(outcome.out.substr(0, outcome.out.find('\n', outcome.out.find('\n') + 1) + 1),
            "  Opening - election chart\n04 Dec 2026      TZ = 8.0      9.30 P.M.   122w25    47n05\n");
  EXPECT_NE(outcome.out.find("  SUN         "), std::string::npos);
}

TEST(QuorvaneCli, ReportsPrintWhatTheDataWindowShows) {
  const std::string moment =
      " --date 2026-12-04 --time 21:30 --zone 8 --lon 122w25 --lat 47n05 --event Opening";
  for (const char* name :
       {"basics", "almutens", "degrees", "cosmodynes", "cosmodynes-no-angles", "magi", "magi-cosmodynes"}) {
    const Outcome outcome = RunCli(std::string("report ") + name + moment);
    ASSERT_EQ(outcome.exit_code, 0) << name << ": " << outcome.err;
    EXPECT_TRUE(outcome.err.empty()) << name << ": " << outcome.err;
    EXPECT_EQ(outcome.out.rfind("  Opening - election chart\n04 Dec 2026", 0), 0u) << name;
    EXPECT_EQ(outcome.out.substr(outcome.out.size() - 2), "\n\n")
        << name << ": the blank line and the empty last slot";
  }
  EXPECT_NE(RunCli(std::string("report magi") + moment).out.find("  Magi Society Aspects for Opening"),
            std::string::npos);
  const Outcome unknown = RunCli("report horoscope" + moment);
  EXPECT_EQ(unknown.exit_code, 2);
  EXPECT_EQ(RunCli("report" + moment).exit_code, 2);
}

TEST(QuorvaneCli, ScanPrintsTheCsvFileOrWritesIt) {
  const std::string moment = " --date 2026-12-31 --time 09:00 --zone 0 --lon 0w00 --lat 51n29";
  const Outcome quarter = RunCli("scan --span 18-24 --no-angles" + moment);
  ASSERT_EQ(quarter.exit_code, 0) << quarter.err;
  EXPECT_EQ(quarter.out.rfind("Election\r\n12/31/2026\r\n6\r\n0\r\n1\r\n360\r\n1\r\n", 0), 0u);
  int lines = 0;
  for (std::size_t at = quarter.out.find("\r\n"); at != std::string::npos;
       at = quarter.out.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, 368);

  const std::filesystem::path file = std::filesystem::temp_directory_path() / "quorvane_cli_scan.csv";
  const Outcome written = RunCli("scan --span 18-24 --no-angles --out " + file.string() + moment);
  ASSERT_EQ(written.exit_code, 0) << written.err;
  EXPECT_TRUE(written.out.empty());
  std::FILE* in = std::fopen(file.c_str(), "rb");
  ASSERT_NE(in, nullptr);
  std::string text(quarter.out.size() + 10, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), in));
  std::fclose(in);
  std::filesystem::remove(file);
  EXPECT_EQ(text, quarter.out) << "the file holds exactly what standard output shows";

  EXPECT_EQ(RunCli("scan --span 6-18" + moment).exit_code, 2);
  EXPECT_EQ(RunCli("scan --out /nonexistent/folder/scan.csv" + moment).exit_code, 1);
}

TEST(QuorvaneCli, WheelWritesPngSvgAndPdfWithoutADisplay) {
  const std::string moment =
      " --date 2026-12-04 --time 21:30 --zone 8 --lon 122w25 --lat 47n05 --event Opening";
  const struct {
    const char* extension;
    std::string start;
  } formats[] = {{"png", "\x89PNG"}, {"svg", "<?xml"}, {"pdf", "%PDF"}};
  for (const auto& format : formats) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("quorvane_cli_wheel_" + std::to_string(::getpid()) + "." + format.extension);
    // No display of any kind: the command draws through Qt's offscreen platform.
    const Outcome outcome =
        RunCli("wheel --style european --mode declination --size 300 --out " + file.string() + moment,
               "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM");
    EXPECT_EQ(outcome.exit_code, 0) << format.extension << ": " << outcome.err;
    EXPECT_EQ(outcome.err.find("quorvane-cli:"), std::string::npos) << outcome.err;
    EXPECT_TRUE(outcome.out.empty());
    std::FILE* in = std::fopen(file.c_str(), "rb");
    ASSERT_NE(in, nullptr) << format.extension;
    std::string head(format.start.size(), '\0');
    head.resize(std::fread(head.data(), 1, head.size(), in));
    std::fclose(in);
    std::filesystem::remove(file);
    EXPECT_EQ(head, format.start) << format.extension;
  }
}

TEST(QuorvaneCli, WheelRefusesBadArgumentsBeforeDrawing) {
  for (const char* arguments :
       {"wheel", "wheel --out wheel.gif", "wheel --out w.png --size 5", "wheel --out w.png --size 12x",
        "wheel --out w.png --style round", "wheel extra --out w.png", "wheel --out w.png --mode sideways"}) {
    const Outcome outcome = RunCli(arguments);
    EXPECT_EQ(outcome.exit_code, 2) << arguments;
    EXPECT_EQ(LineCount(outcome.err), 1) << arguments << ": " << outcome.err;
  }
  EXPECT_EQ(RunCli("wheel --out /nonexistent/folder/wheel.png --date 2026-12-04 --time 21:30").exit_code, 1);
}

}  // namespace
