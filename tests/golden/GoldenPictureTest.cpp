// Every screen of dorva-sim against its golden picture tests/golden/NAME.png
// (one case per screen of --list-screens). A picture that differs writes
// NAME-difference.png beside the run's pictures and names it; a new or
// legitimately changed picture is written by scripts/update-golden NAME.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/golden/PictureCompare.h"

namespace {

const std::string kOutput = DORVA_GOLDEN_OUTPUT_DIR;

// Asks the program itself for its screens, one name per line, so a new screen gets a test case
// without a change here. If the pipe cannot be opened the list is empty.
std::vector<std::string> screenNames() {
  std::vector<std::string> names;
  FILE* pipe = popen(DORVA_SIM_PATH " --list-screens", "r");
  if (!pipe) return names;
  std::array<char, 256> line{};
  while (fgets(line.data(), line.size(), pipe)) {
    std::string name = line.data();
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    if (!name.empty()) names.push_back(name);
  }
  pclose(pipe);
  return names;
}

class GoldenPicture : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenPicture, MatchesTheScreensPicture) {
  const std::string name = GetParam();
  const std::string out = kOutput + "/dorva-sim.png";
  const std::string transcript = kOutput + "/dorva-sim-" + name + ".txt";
  // The name and paths stand in single quotes for the shell, so none of them may contain one. Both
  // output streams go to the transcript, which the failure message points to.
  const std::string command =
      std::string(DORVA_SIM_PATH) + " --screen '" + name + "' --out '" + out + "' > '" + transcript + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "dorva-sim failed; its transcript: " << transcript;

  const std::string goldenPath = std::string(DORVA_GOLDEN_DIR) + "/" + name + ".png";
  // Checked ahead of the comparison so that a new screen fails with the command that creates its
  // picture, not with a read error.
  ASSERT_TRUE(std::filesystem::exists(goldenPath))
      << "no golden picture " << goldenPath << ": scripts/update-golden " << name << " writes it";
  const golden::Verdict verdict =
      golden::checkPicture(sim::picturePathFor(out, name), goldenPath, kOutput + "/" + name + "-difference.png");
  EXPECT_TRUE(verdict.matches) << verdict.message;
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenPicture, ::testing::ValuesIn(screenNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             // A test name may hold just letters, digits and underscores, so "a-b"
                             // becomes "a_b". Two screens that differ in such characters alone
                             // would end up with the same name. The cast matters because isalnum
                             // is undefined for negative char values.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
