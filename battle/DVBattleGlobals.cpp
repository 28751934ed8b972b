/*
 * Starts the three shared layer pointers as null, meaning no replay.
 */
#include "battle/DVBattleGlobals.h"

DVBattleLayer* battleLayer = nullptr;
DVBattleFieldLayer* battleFieldLayer = nullptr;
DVBattleInfoLayer* battleInfoLayer = nullptr;
