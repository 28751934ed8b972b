// dorva-sim as scripts/run starts it: a whole run ends with exit code 0, a
// transcript and a PNG of the frame.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

TEST(SimRun, WritesTheFrameAsPngAndPrintsItsTranscript) {
  const std::string out = ::testing::TempDir() + "dorva-sim-run.png";
  const std::string transcriptPath = ::testing::TempDir() + "dorva-sim-run.txt";
  std::remove(out.c_str());

  const std::string command = std::string(DORVA_SIM_PATH) + " --out '" + out + "' > '" + transcriptPath + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, out.c_str())) << image.message;
  EXPECT_EQ(image.width, 960u);
  EXPECT_EQ(image.height, 540u);
  png_image_free(&image);

  std::ifstream in(transcriptPath);
  std::stringstream transcript;
  transcript << in.rdbuf();
  EXPECT_NE(transcript.str().find("[game server] done"), std::string::npos);
  EXPECT_NE(transcript.str().find("[screenshot] done"), std::string::npos);
  EXPECT_NE(transcript.str().find("shell calls: "), std::string::npos);
  EXPECT_NE(transcript.str().find("server requests: "), std::string::npos);
}
