// dorva-sim as scripts/run starts it: a whole run ends with exit code 0, a
// transcript and a PNG of the screen beside --out. The home screen is the same
// whether the resources come from the assets' folder or from the archive
// packed of them. --list-screens names the screens, an unknown name is refused
// with exit 2, and --screen all writes every screen's picture and the sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/golden/PictureCompare.h"

namespace {

struct SimOutput {
  int exitCode;
  std::string output;  // stdout and stderr
};

// Scratch files live under a folder of this process, so that suites of other
// build trees running at the same time never read each other's pictures.
std::string processTempDir() {
  static const std::string folder = [] {
    const std::string path = ::testing::TempDir() + "dorva-sim-tests-" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

// dorva-sim with the arguments, its output kept in a file named after `label`.
SimOutput runSim(const std::string& label, const std::string& arguments) {
  const std::string outputPath = processTempDir() + "dorva-sim-run-" + label + ".txt";
  const std::string command = std::string(DORVA_SIM_PATH) + " " + arguments + " > '" + outputPath + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(outputPath);
  std::stringstream text;
  text << in.rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

sim::Picture readPicture(const std::string& path) {
  sim::Picture picture;
  std::string error;
  EXPECT_TRUE(sim::readPng(path, picture, error)) << path << ": " << error;
  return picture;
}

std::string scratchFolder(const std::string& name) {
  const std::string folder = processTempDir() + name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// dorva-sim --screen NAME, its pictures in a scratch folder of their own.
SimOutput runScreen(const std::string& name, std::string& folder) {
  folder = scratchFolder("dorva-sim-" + name);
  return runSim(name, "--screen " + name + " --out '" + folder + "/dorva-sim.png'");
}

// The screen's picture of a run into `folder` against its golden picture.
bool matchesItsGolden(const std::string& folder, const std::string& name) {
  return golden::comparePictures(readPicture(folder + "/dorva-sim-" + name + ".png"),
                                 readPicture(DORVA_GOLDEN_DIR "/" + name + ".png"))
      .matches();
}

struct Resources {
  const char* label;
  const char* path;  // empty: the sim's default, the assets' folder
};

void PrintTo(const Resources& resources, std::ostream* out) { *out << resources.label; }

// The screens of the table, as --list-screens names them.
std::vector<std::string> listedScreens() {
  const SimOutput run = runSim("listed", "--list-screens");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::vector<std::string> names;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) names.push_back(line);
  }
  return names;
}

class SimRun : public ::testing::TestWithParam<Resources> {};

TEST_P(SimRun, WritesTheHomeScreenAsPngAndPrintsItsTranscript) {
  const Resources& resources = GetParam();
  const std::string folder = scratchFolder(std::string("dorva-sim-run-") + resources.label);
  std::string arguments = "--out '" + folder + "/dorva-sim.png'";
  if (*resources.path) arguments += std::string(" --resources '") + resources.path + "'";
  const SimOutput run = runSim(resources.label, arguments);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const sim::Picture picture = readPicture(folder + "/dorva-sim-home.png");
  EXPECT_EQ(picture.width, 960);
  EXPECT_EQ(picture.height, 540);
  EXPECT_TRUE(golden::comparePictures(picture, readPicture(DORVA_GOLDEN_DIR "/home.png")).matches());

  const std::string& transcript = run.output;
  if (*resources.path) {
    EXPECT_NE(transcript.find(std::string("[resource path] done: resources read from ") + resources.path),
              std::string::npos);
  }
  for (const char* line : {"dorva-sim --screen home: ", "[game server] done", "[platform login] done",
                           "[frames] done", "[screenshot] done", "showFriendListStatic(0)",
                           "POST /dorva/userService/getUserInfo", "shell calls: ", "server requests: "}) {
    EXPECT_NE(transcript.find(line), std::string::npos) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Resources, SimRun,
                         ::testing::Values(Resources{"folder", ""}, Resources{"archive", DORVA_ASSETS_PAK}),
                         [](const ::testing::TestParamInfo<Resources>& info) { return std::string(info.param.label); });

// The war room's transcript: the shell calls, and each game action with the
// p1 and p2 its caller gave; never p0, a token or a signature.
TEST(SimScreens, TheWarRoomTranscriptNamesTheRoomRequests) {
  std::string folder;
  const SimOutput run = runScreen("warroom", folder);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* line : {"[war level 3] done", "[hold stronghold 2] done: held 0.6 s on stronghold 2: the tip shows",
                           "POST /dorva/roomDispatchingService/dispatchRoomLeaseFor p1=3 p2=0  headers:",
                           "POST /dorva/strongholdService/findStrongholds p1=3 p2=7  headers:",
                           "POST /dorva/userService/getUserInfo  headers:",
                           // 3725 s less the wall-clock seconds since the reply: 01:02:04, or :03 across a second
                           "createTextBitmap(\"01:02:0"}) {
    EXPECT_NE(run.output.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(run.output.find("p0="), std::string::npos);
}

// The campaign's transcript: the shell's entrance, the enemies request, the
// campaign view told the reply, its title and chapter, the main guide; the
// picture as its golden.
TEST(SimScreens, TheCampaignTranscriptShowsTheEntranceAndTheChapter) {
  std::string folder;
  const SimOutput run = runScreen("campaign", folder);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  size_t at = 0;
  for (const char* line : {"[campaign entrance] done: showZhengZhanLayerNative(): chapter 1",
                           "[drag the map] done: the map dragged by -40 points",
                           "[hold city 3] done: held 0.9 s on city 3: its tip shows",
                           "dorva.showCrusade(\"{\\\"status\\\":2,\\\"maxFightedRebelCityId\\\":2,",
                           "dorva.editCrusadeTitle(\"张角篇\")", "dorva.setChapter(1)", "dorva.showMainGuide()",
                           "POST /dorva/suppressService/loadEnemies  headers:"}) {
    const size_t found = run.output.find(line, at);
    EXPECT_NE(found, std::string::npos) << line;
    if (found != std::string::npos) at = found;
  }
  EXPECT_NE(run.output.find("\"provision\\\":{\\\"provision\\\":30}}\", 0)"), std::string::npos);
  EXPECT_EQ(run.output.find("p0="), std::string::npos);
  EXPECT_TRUE(matchesItsGolden(folder, "campaign"));
}

// The crusade's transcript: the shell's entrance, the enemies request, the
// campaign view told the reply with chapter -1, the held city's tip.
TEST(SimScreens, TheCrusadeTranscriptShowsTheEntranceAndTheTip) {
  const std::string folder = scratchFolder("dorva-sim-crusade");
  const SimOutput run = runSim("crusade", "--screen crusade --out '" + folder + "/dorva-sim.png'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* line : {"[crusade entrance] done: showBattlefield(0): progress 2, provisions 30, four figures",
                           "[hold city 3] done: held 0.9 s on city 3 (宛城): its tip shows",
                           "createTextBitmap(\"攻击宛城 需要粮饷 7\"",
                           "POST /dorva/suppressService/loadEnemies  headers:"}) {
    EXPECT_NE(run.output.find(line), std::string::npos) << line;
  }
  EXPECT_NE(run.output.find("\"provision\\\":{\\\"provision\\\":30}}\", -1)"), std::string::npos);
  EXPECT_EQ(run.output.find("p0="), std::string::npos);
}

TEST(SimScreens, ListScreensNamesOnePerLine) {
  const SimOutput run = runSim("list", "--list-screens");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.substr(0, 5), "home\n");
  EXPECT_NE(run.output.find("\nhome-small\n"), std::string::npos) << run.output;
}

// Build mode: the build bar asked for, the new decoration on the grid, and
// the second tap on it asking the shell to confirm.
TEST(SimScreens, BuildShowsTheNewBuildingAndAsksToConfirm) {
  std::string folder;
  const SimOutput run = runScreen("build", folder);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* line : {"[build mode] done", "[select decoration] done", "[pan to the grid] done",
                           "[tap free cell] done", "[tap new building] done", "dorva.showBuild()"}) {
    EXPECT_NE(run.output.find(line), std::string::npos) << line;
  }
  const size_t ask = run.output.find("dorva.showAlertDialog(");
  ASSERT_NE(ask, std::string::npos) << run.output;
  EXPECT_NE(run.output.find(", 1, 0, 60011)", ask), std::string::npos);
  EXPECT_TRUE(matchesItsGolden(folder, "build"));
}

// The output buildings: the generate request of the building with two
// generations open, the harvest of the one whose output waits, and the
// training platform's tip (its texts drawn by the shell) on the panel.
TEST(SimScreens, GainGeneratesHarvestsAndShowsThePlatformsTip) {
  std::string folder;
  const SimOutput run = runScreen("gain", folder);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* line :
       {"[output buildings in the open] done", "[show the output buildings] done",
        "[tap the building with two generations open] done: tap at ",
        ": the work animation, the waiting star for the 1 generation left, the generated output 903 shown",
        "[tap the building with output waiting] done: tap at ", ": harvested, \"+120\" rises",
        "[hold the training platform] done", "POST /dorva/itemService/generateOutput p2=8004  headers:",
        "POST /dorva/itemService/harvest p2=8001  headers:", "createTextBitmap(\"+\"",
        "createTextBitmap(\"正在训练\"", "createTextBitmap(\"剩余时间：\""}) {
    EXPECT_NE(run.output.find(line), std::string::npos) << line;
  }
  // the generate request goes once the work animation has played, before the harvest
  EXPECT_LT(run.output.find("itemService/generateOutput p2"), run.output.find("itemService/harvest p2"));
  EXPECT_TRUE(matchesItsGolden(folder, "gain"));
}

// The lots and auxiliary cities: the clean request of the ruins with the fame
// it credits, the occupier's avatar fetched, and the owned lot's tip texts.
TEST(SimScreens, SubCityCleansTheRuinsAndShowsTheOwnedLotsTip) {
  std::string folder;
  const SimOutput run = runScreen("subcity", folder);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* line :
       {"[lots and auxiliary cities] done", "[show the lots and cities] done: the map dragged: 7 lots and cities",
        "[tap the ruins] done: tap at ", ": the ruins are cleared, the fame pop-up shows",
        "[hold the owned lot] done", "POST /dorva/cityService/cleanNegativeState p2=6102  headers:",
        "getRemoteImage(\"head/head_9.png\", 32, 32, ", "postNotification(\"USER_PROPERTY_CHANGE_NOTIFY\")",
        "createTextBitmap(\"赵云 Zilong 的辅城\"", "createTextBitmap(\"4级\""}) {
    EXPECT_NE(run.output.find(line), std::string::npos) << line;
  }
  // the cleaning's 5 fame on the panel's bar
  EXPECT_NE(run.output.find("createTextBitmap(\"1355/2730\""), std::string::npos);
  EXPECT_TRUE(matchesItsGolden(folder, "subcity"));
}

// Harvest-all from the shell: one request names every output building of the
// canned city, and the yields rise from those in view.
TEST(SimScreens, HarvestAsksForEveryOutputBuildingAndShowsTheYields) {
  std::string folder;
  const SimOutput run = runScreen("harvest", folder);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* line : {"[drag to the output buildings] done", "[harvest all] done: fastFind: the yields of 4",
                           "POST /dorva/itemService/generateOutputAndHarvest p2=8001,8002,8004,2,  headers:"}) {
    EXPECT_NE(run.output.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(run.output.find("p3="), std::string::npos);
  EXPECT_TRUE(matchesItsGolden(folder, "harvest"));
}

// The shell's guide steps 10 and 11: the arrows on building 2 and the main city.
TEST(SimScreens, GuidePutsTheArrowsOnBuildingTwoAndTheMainCity) {
  std::string folder;
  const SimOutput run = runScreen("guide", folder);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* line : {"[drag to the first building] done",
                           "[guide steps] done: showNewGuide [10, 11]: the arrows on building 2 (804) and on the main city",
                           "showNewGuide: ...10...", "showNewGuide: ...11...", "newguid==xmlId==10=",
                           "newguid==xmlId==11="}) {
    EXPECT_NE(run.output.find(line), std::string::npos) << line;
  }
  EXPECT_TRUE(matchesItsGolden(folder, "guide"));
}

TEST(SimScreens, AnUnknownScreenIsRefusedWithExitTwo) {
  const std::string folder = scratchFolder("dorva-sim-unknown");
  const SimOutput run = runSim("unknown", "--screen no-such-screen --out '" + folder + "/dorva-sim.png'");
  EXPECT_EQ(run.exitCode, 2);
  std::string names;
  for (const std::string& name : listedScreens()) names += (names.empty() ? "" : ", ") + name;
  EXPECT_NE(run.output.find("unknown screen \"no-such-screen\"; the screens are: " + names), std::string::npos)
      << run.output;
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(SimScreens, AllRunsEveryScreenInAProcessOfItsOwnAndWritesTheSheet) {
  const std::string folder = scratchFolder("dorva-sim-all");
  const SimOutput run = runSim("all", "--screen all --out '" + folder + "/dorva-sim.png'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // the screens of the table, one per line of --list-screens
  const std::vector<std::string> names = listedScreens();
  ASSERT_GE(names.size(), 2u);

  // one transcript and one picture per screen, each from a fresh process
  for (const std::string& name : names) {
    EXPECT_NE(run.output.find("=== screen " + name + ": done"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("dorva-sim --screen " + name + ": "), std::string::npos);
    const sim::Picture picture = readPicture(folder + "/dorva-sim-" + name + ".png");
    EXPECT_EQ(picture.width, 960);
    EXPECT_TRUE(golden::comparePictures(picture, readPicture(DORVA_GOLDEN_DIR "/" + name + ".png"))
                    .matches())
        << name;
  }
  size_t starts = 0;
  for (size_t at = run.output.find("[Java shell] done"); at != std::string::npos;
       at = run.output.find("[Java shell] done", at + 1)) {
    ++starts;
  }
  EXPECT_EQ(starts, names.size());

  // the sheet: up to four cells a row, the pictures scaled to 320 x 180 with their names below
  const int count = static_cast<int>(names.size());
  const int columns = std::min(4, count);
  const int rows = (count + columns - 1) / columns;
  EXPECT_NE(run.output.find("sheet: " + std::to_string(count) + " screens written to " + folder +
                            "/dorva-sim-sheet.png"),
            std::string::npos);
  const sim::Picture sheet = readPicture(folder + "/dorva-sim-sheet.png");
  EXPECT_EQ(sheet.width, 8 + columns * (320 + 8));
  EXPECT_EQ(sheet.height, 8 + rows * (180 + 28 + 8));
  const auto at = [&](int x, int y) { return &sheet.rgba[(static_cast<size_t>(y) * sheet.width + x) * 4]; };
  const sim::Picture home = readPicture(folder + "/dorva-sim-home.png");
  const uint8_t* scaled = at(8 + 160, 8 + 90);
  const uint8_t* original = &home.rgba[(static_cast<size_t>(270) * 960 + 480) * 4];
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(scaled[c], original[c], 40) << c;
  bool ink = false;  // the name's white text under the first cell
  for (int x = 8; x < 8 + 320; ++x) {
    for (int y = 8 + 180; y < 8 + 180 + 28; ++y) ink = ink || at(x, y)[0] > 200;
  }
  EXPECT_TRUE(ink);
}

}  // namespace
