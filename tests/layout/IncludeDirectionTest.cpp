// Folders include downwards only: scripts/check-includes passes on the source
// tree and, in a scratch copy of it, names the file and line of an include
// planted upwards.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct CheckRun {
  int exitCode;
  std::string output;
};

// Runs the script through the shell and collects its normal and error output together, so a crash
// of the script shows up in the test's message. An exit code of -1 means that the pipe could not
// be opened or that the command did not exit normally; the script's own result is 0 or 1 in the
// tests below.
CheckRun checkIncludes(const fs::path& root) {
  const std::string command = "python3 '" DORVA_SOURCE_DIR "/scripts/check-includes' '" + root.string() + "' 2>&1";
  CheckRun run{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class IncludeDirectionTest : public ::testing::Test {
 protected:
  // The layered folders of the source tree, copied once per process.
  static void SetUpTestSuite() {
    // ctest runs each test in a process of its own, side by side
    scratch = fs::path(::testing::TempDir()) / ("include-direction-" + std::to_string(getpid()));
    // A process id can come round again, so a folder left by an earlier run is cleared before the
    // copy.
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    for (const char* folder : {"host", "model", "platform", "citymap", "cities", "officers", "battle", "worldmaps"}) {
      const fs::path from = fs::path(DORVA_SOURCE_DIR) / folder;
      if (fs::exists(from)) fs::copy(from, scratch / folder, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
  }
  static void TearDownTestSuite() { fs::remove_all(scratch); }

  // Appends the line to the copied file; gives the line's number.
  static int plant(const std::string& file, const std::string& line) {
    std::ifstream in(scratch / file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int lines = 0;
    for (char c : text) lines += c == '\n';
    // The temporary stream is closed at the end of this statement, so the line is in the file
    // before the script reads it.
    std::ofstream(scratch / file, std::ios::app) << line << "\n";
    return lines + 1;
  }
  // Overwrites the copy with the file from the source tree, which undoes whatever was planted in
  // it. The copy is shared by the tests of a process, so each plant needs a restore.
  static void restore(const std::string& file) {
    fs::copy_file(fs::path(DORVA_SOURCE_DIR) / file, scratch / file, fs::copy_options::overwrite_existing);
  }

  static fs::path scratch;
};

fs::path IncludeDirectionTest::scratch;

TEST_F(IncludeDirectionTest, TheSourceTreeIncludesDownwardsOnly) {
  const CheckRun run = checkIncludes(DORVA_SOURCE_DIR);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The untouched copy has to pass too; otherwise a failure in the other tests could come from the
  // copying and not from the planted line.
  const CheckRun copy = checkIncludes(scratch);
  EXPECT_EQ(copy.exitCode, 0) << copy.output;
}

TEST_F(IncludeDirectionTest, AnUpwardIncludeIsNamedWithItsFileAndLine) {
  struct Case {
    const char* file;
    const char* include;
    const char* target;
  };
  // The forms vary on purpose: quotes, angle brackets, a relative path and spaces around the hash
  // sign. For the relative one the script has to resolve "../../battle" from platform/net to the
  // folder battle before it can judge the direction.
  const Case cases[] = {
      {"platform/requests/DVRequestCenterLogin.cpp", "#include \"citymap/DVRootLayer.h\"", "citymap/DVRootLayer.h"},
      {"platform/bridge/DVShellCalls.cpp", "#include <battle/DVBattleGlobals.h>", "battle/DVBattleGlobals.h"},
      {"platform/net/TKNetwork.cpp", "#include \"../../battle/DVBattleGlobals.h\"", "battle/DVBattleGlobals.h"},
      {"model/ByteForm.cpp", "  #  include \"platform/bridge/JavaText.h\"", "platform/bridge/JavaText.h"},
      {"host/engine/Node.cpp", "#include \"model/ModelGlobals.h\"", "model/ModelGlobals.h"},
      {"host/android/Log.cpp", "#include \"citymap/DVGridMath.h\"", "citymap/DVGridMath.h"},
      {"citymap/DVRootLayer.cpp", "#include \"tests/support/JniCalls.h\"", "tests/support/JniCalls.h"},
  };
  for (const Case& c : cases) {
    const int line = plant(c.file, c.include);
    const CheckRun run = checkIncludes(scratch);
    // Restored before the checks, so the next case starts from a copy with no other planted line.
    restore(c.file);
    EXPECT_EQ(run.exitCode, 1) << c.file << "\n" << run.output;
    EXPECT_NE(run.output.find(std::string(c.file) + ":" + std::to_string(line) + ": includes " + c.target),
              std::string::npos)
        << run.output;
  }
}

TEST_F(IncludeDirectionTest, DownwardAndSideways) {
  // All three includes are allowed, so they can be planted together and judged by a single run.
  const char* const files[] = {"citymap/DVGridLayer.cpp", "platform/net/TKNetwork.cpp", "model/ByteForm.cpp"};
  plant(files[0], "#include \"battle/DVBattleGlobals.h\"");  // a screen folder calls another
  plant(files[1], "#include \"host/engine/Node.h\"");
  plant(files[2], "#include <string>");
  const CheckRun run = checkIncludes(scratch);
  for (const char* file : files) restore(file);
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
