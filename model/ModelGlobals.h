// The global record instances that every screen reads.
//
// Thread: all of them belong to the rendering thread (the parsers, the screens
// and the byte exchange with the shell run there); no lock guards them.
#pragma once

#include "model/dorvamodel.pb.h"

extern dorva_model::UserInfo userInfo;          // the own account
extern dorva_model::Person person;              // the player being visited
extern dorva_model::WarTheatre warTheatre;      // the war rooms
extern dorva_model::ArenaTheatre arenaTheatre;  // the arena
extern dorva_model::WorldCampaign worldCampaign;
// Id of the player whose city is shown: the own user's id in the own city.
extern int currentUser;
// Set from the user-information reply and by the shell's payment report.
extern bool isFirstPay;
