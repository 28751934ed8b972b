// dorva-sim as scripts/run starts it: a whole run ends with exit code 0, a
// transcript and a PNG of the frame. The first screen is the same whether the
// resources come from the assets' folder or from the archive packed of them.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <vector>

namespace {

struct Resources {
  const char* label;
  const char* path;  // empty: the sim's default, the assets' folder
};

void PrintTo(const Resources& resources, std::ostream* out) { *out << resources.label; }

class SimRun : public ::testing::TestWithParam<Resources> {};

TEST_P(SimRun, WritesTheFrameAsPngAndPrintsItsTranscript) {
  const Resources& resources = GetParam();
  const std::string out = ::testing::TempDir() + "dorva-sim-run-" + resources.label + ".png";
  const std::string transcriptPath = ::testing::TempDir() + "dorva-sim-run-" + resources.label + ".txt";
  std::remove(out.c_str());

  std::string command = std::string(DORVA_SIM_PATH) + " --out '" + out + "'";
  if (*resources.path) command += std::string(" --resources '") + resources.path + "'";
  command += " > '" + transcriptPath + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, out.c_str())) << image.message;
  EXPECT_EQ(image.width, 960u);
  EXPECT_EQ(image.height, 540u);
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) << image.message;
  // The home screen after the login, centred on the main city: left of it tile
  // (1, 1) of the city map (its own shade, see make_assets.py), right of it tile (1, 3).
  const auto at = [&](int x, int y) { return &pixels[(static_cast<size_t>(y) * 960 + x) * 4]; };
  EXPECT_EQ(at(100, 300)[0], 60);
  EXPECT_EQ(at(100, 300)[1], 145);
  EXPECT_EQ(at(900, 300)[0], 100);

  std::ifstream in(transcriptPath);
  std::stringstream transcript;
  transcript << in.rdbuf();
  if (*resources.path) {
    EXPECT_NE(transcript.str().find(std::string("[resource path] done: resources read from ") + resources.path),
              std::string::npos);
  }
  EXPECT_NE(transcript.str().find("[game server] done"), std::string::npos);
  EXPECT_NE(transcript.str().find("[platform login] done"), std::string::npos);
  EXPECT_NE(transcript.str().find("[frames] done"), std::string::npos);
  EXPECT_NE(transcript.str().find("[screenshot] done"), std::string::npos);
  EXPECT_NE(transcript.str().find("showFriendListStatic(0)"), std::string::npos);
  EXPECT_NE(transcript.str().find("POST /dorva/userService/getUserInfo"), std::string::npos);
  EXPECT_NE(transcript.str().find("shell calls: "), std::string::npos);
  EXPECT_NE(transcript.str().find("server requests: "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Resources, SimRun,
                         ::testing::Values(Resources{"folder", ""}, Resources{"archive", DORVA_ASSETS_PAK}),
                         [](const ::testing::TestParamInfo<Resources>& info) { return std::string(info.param.label); });

}  // namespace
