// Every screen of dorva-sim against its golden picture tests/golden/NAME.png
// (one case per screen of --list-screens). A picture that differs writes
// NAME-difference.png beside the run's pictures and names it; a new or
// legitimately changed picture is written by scripts/update-golden NAME.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/golden/PictureCompare.h"

namespace {

const std::string kOutput = DORVA_GOLDEN_OUTPUT_DIR;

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
  const std::string command =
      std::string(DORVA_SIM_PATH) + " --screen '" + name + "' --out '" + out + "' > '" + transcript + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "dorva-sim failed; its transcript: " << transcript;

  sim::Picture actual;
  sim::Picture expected;
  std::string error;
  const std::string actualPath = sim::picturePathFor(out, name);
  const std::string goldenPath = std::string(DORVA_GOLDEN_DIR) + "/" + name + ".png";
  ASSERT_TRUE(sim::readPng(actualPath, actual, error)) << actualPath << ": " << error;
  ASSERT_TRUE(sim::readPng(goldenPath, expected, error))
      << "no golden picture " << goldenPath << " (" << error << "): scripts/update-golden " << name << " writes it";

  const golden::Comparison comparison = golden::comparePictures(actual, expected);
  ASSERT_TRUE(comparison.sameSize) << actualPath << " is " << actual.width << "x" << actual.height << ", the golden "
                                   << expected.width << "x" << expected.height;
  if (!comparison.matches()) {
    const std::string differencePath = kOutput + "/" + name + "-difference.png";
    const sim::Picture difference = golden::differencePicture(actual, expected);
    sim::writePng(differencePath, difference.width, difference.height, difference.rgba, error);
    FAIL() << comparison.differing << " of " << comparison.pixels << " pixels differ from " << goldenPath
           << " by more than " << golden::kChannelTolerance << "; the difference: " << differencePath
           << "; the picture: " << actualPath;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenPicture, ::testing::ValuesIn(screenNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
