// The running battle replay's three layers, null while no replay runs. The
// battle scene sets them; the logout forgets them.
//
// Thread: rendering thread only.
#pragma once

class DVBattleLayer;
class DVBattleFieldLayer;
class DVBattleInfoLayer;

extern DVBattleLayer* battleLayer;
extern DVBattleFieldLayer* battleFieldLayer;
extern DVBattleInfoLayer* battleInfoLayer;
