// The screen table: add a screen as one row here (name, one-line
// description, preparation, steps). Steps of a screen family live in a file
// of their own beside this one (HomeScreenSteps.h for the home screens).
// "all" and "sheet" are taken (--screen all, dorva-sim-sheet.png).
#include <algorithm>

#include "sim/BuildScreenSteps.h"
#include "sim/CampaignScreenSteps.h"
#include "sim/CrusadeScreenSteps.h"
#include "sim/GainScreenSteps.h"
#include "sim/GuideScreenSteps.h"
#include "sim/HarvestScreenSteps.h"
#include "sim/HomeScreenSteps.h"
#include "sim/MainCityScreenSteps.h"
#include "sim/PanelScreenSteps.h"
#include "sim/SimScreen.h"
#include "sim/SubCityScreenSteps.h"
#include "sim/WorldMapSteps.h"

namespace sim {

// The table is built on the first call and then stays for the rest of the process. Where a step
// stands in a row matters: giftReadyAtLogin is a preparation because the login fetches the reply
// it changes, while giftFrames needs the home screen and so comes in the last list. Order within a
// list counts as well: panel-folded expands the tool bar before folding it, since a tap on a
// button that is not visible ends in Failed. Either list may be empty, as the preparation of home
// and the steps of home-small are. Steps are plain function pointers, so a row cannot pass them
// arguments.
const std::vector<SimScreen>& simScreens() {
  static const std::vector<SimScreen> screens = {
      {"home",
       "the own city after the platform login, on a 960x540 phone of asset class 48, the panel's tool bar expanded",
       {},
       {{"expand the tool bar", expandToolBar}}},
      {"home-small",
       "the own city on a phone of the small asset class 32: smaller tiles, scene and layout, root scale 1.55",
       {{"small asset class", smallAssetClass}},
       {}},
      {"menu", "the own city after a tap on the auxiliary city: its context menu's buttons out in their arc",
       {},
       {{"tap the auxiliary city", tapAuxiliaryCity}}},
      {"maincity-tip",
       "the own main city under truce, the inn burning, soldiers scattered, income due: the player collects the "
       "ingot and holds the official residence (its tip and the truce countdown)",
       {},
       {{"tap the ingot", tapIngot}, {"hold the official residence", holdResidence}}},
      {"panel-folded",
       "the home screen after the tool bar was expanded and folded again: the expand button back, the tools hidden",
       {},
       {{"expand the tool bar", expandToolBar}, {"fold the tool bar", foldToolBar}}},
      {"gift", "the home screen with the newcomer gift ready: the animated box and its label \"可收取\"",
       {{"gift ready at login", giftReadyAtLogin}},
       {{"gift animation", giftFrames}}},
      {"warroom",
       "the war room of level 3, room 7: eight strongholds, five figures, the own stronghold held 0.6 s for its tip",
       {},
       {{"war level 3", chooseWarLevel}, {"hold stronghold 2", holdOwnStronghold}}},
      {"arena",
       "the arena: platforms, figures, the week's score 120, then the troop order answered with 4 fights left",
       {},
       {{"arena entrance", enterArena}, {"troop order", tapTroopOrder}, {"fights left", answerFightLimit}}},
      {"build",
       "build mode on the own city: the grid overlay and a new gold decoration (875) placed half transparent on a "
       "green footprint, the shell asked to confirm",
       {},
       {{"build mode", enterBuildMode},
        {"select decoration", selectDecoration},
        {"pan to the grid", panToGrid},
        {"tap free cell", tapFreeCell},
        {"tap new building", tapNewBuilding}}},
      {"harvest",
       "the shell's one-key harvest of the own city, the farms dragged into view: the request for every output "
       "building, the yields rising from them",
       {},
       {{"drag to the output buildings", dragToTheOutputBuildings}, {"harvest all", harvestAll}}},
      {"guide",
       "the newcomer guide's steps 10 and 11 from the shell: the bobbing arrows on the first building (item id 2, a "
       "kiln) and on the main city's barracks",
       {},
       {{"drag to the first building", dragToTheFirstBuilding}, {"guide steps", showGuideSteps}}},
      {"campaign",
       "the world campaign from the shell's entrance: chapter 1, cities 1-3 open with their figures and yellow lines, "
       "the guide's arrow over city 3, the grey next sign; the map dragged left, city 3 held 0.9 s for its tip and award "
       "icon",
       {},
       {{"campaign entrance", enterCampaign}, {"drag the map", dragCampaignLeft}, {"hold city 3", holdCampaignCity}}},
      {"crusade",
       "the crusade from the shell's entrance: 21 rebel cities, cities 1-3 open, figures on cities 1, 2, 3 and 12, "
       "provisions 30; a finger held 0.9 s on city 3 for its tip",
       {},
       {{"crusade entrance", enterCrusade}, {"hold city 3", holdCrusadeCity}}},
      {"gain",
       "the own city's output buildings: one generating (work, product, star), one harvested (\"+120\" rising), the "
       "training platform held for its tip on the panel",
       {{"output buildings in the open", outputBuildingsInTheOpen}},
       {{"show the output buildings", showOutputBuildings},
        {"tap the building with two generations open", tapGeneratingBuilding},
        {"tap the building with output waiting", tapHarvestableBuilding},
        {"hold the training platform", holdTrainingPlatform}}},
      {"subcity",
       "the own city's lots (owned with officer, ripe bubble and ingot; ruins; bandits; empty) and auxiliary cities "
       "(garrisoned, occupied, under truce): the ruins tapped clean, the owned lot held for its tip",
       {{"lots and auxiliary cities", subCitiesAroundTheMainCity}},
       {{"show the lots and cities", showSubCities},
        {"tap the ruins", tapRuins},
        {"hold the owned lot", holdOwnedLot}}},
  };
  // Returned by reference, so callers share the one table, and a reference or pointer to a row
  // stays valid after the call. That holds because the vector is const: a row added at run time
  // could move the others in memory. A name also has to be unique, as it picks the picture's file:
  // two rows with one name would write over each other's PNG.
  return screens;
}

// Walks the table from the top and stops at the first match, so of two rows with the same name the
// second could never be found. The comparison is between a std::string and a C string, which
// compares characters and not addresses, and it respects case: "gift" passes five rows and gives
// the sixth, while "Gift" gives null. The empty name gives null too, and so do "all" and "sheet"
// as long as no row takes them. The end is tested before the iterator is turned into a pointer,
// and callers need the same care with the null they may get.
const SimScreen* findScreen(const std::string& name) {
  const std::vector<SimScreen>& screens = simScreens();
  auto found = std::find_if(screens.begin(), screens.end(), [&](const SimScreen& s) { return name == s.name; });
  return found == screens.end() ? nullptr : &*found;
}

}  // namespace sim
