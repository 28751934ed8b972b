#include "citymap/DVPushedScreen.h"

#include <algorithm>
#include <vector>

#include "host/engine/Director.h"

namespace {

// In the order they were made.
std::vector<DVPushedScreen*>& liveScreens() {
  static std::vector<DVPushedScreen*> screens;
  return screens;
}

bool isLive(const DVPushedScreen* screen) {
  const std::vector<DVPushedScreen*>& screens = liveScreens();
  return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

}  // namespace

DVPushedScreen::DVPushedScreen() { liveScreens().push_back(this); }

DVPushedScreen::~DVPushedScreen() {
  std::vector<DVPushedScreen*>& screens = liveScreens();
  screens.erase(std::find(screens.begin(), screens.end(), this));
}

void DVPushedScreen::endAllAtLogout() {
  // A copy, each screen checked against the live list before its ending:
  // the endings run screen code, which may destroy objects.
  const std::vector<DVPushedScreen*> screens = liveScreens();
  for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
    if (isLive(*screen)) (*screen)->endAtLogout();
  }
  engine::Director::sharedDirector()->popToRootScene();
}
