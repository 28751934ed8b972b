// The calls by which the platform reaches up into the screens. The platform
// includes no screen, so where its behaviour has it call one (the request
// centre's user-information and visit replies size the city grid from the
// rank, refresh the game and announce the rank), it calls an entry of this
// one table, which the screen side fills at start-up (the application
// delegate). An entry that nobody filled does nothing and logs that.
//
// Thread: filled on the rendering thread before the first login; read on the
// rendering thread only. Not locked.
#pragma once

struct DVScreenHooks {
  // Builds the home screen for the account or the visited player just parsed.
  void (*refreshGame)() = nullptr;
  // Sizes the city grid for the own player's rank.
  void (*setGridSizeFromRank)(int rank) = nullptr;
  // The user-information reply's rank, for the level-up notice.
  void (*announceRank)(int rank) = nullptr;
};

namespace dorva_hooks {

// Replaces the whole table.
void setScreenHooks(const DVScreenHooks& hooks);
const DVScreenHooks& screenHooks();

// Each calls its entry when it is filled.
void refreshGame();
void setGridSizeFromRank(int rank);
void announceRank(int rank);

}  // namespace dorva_hooks
