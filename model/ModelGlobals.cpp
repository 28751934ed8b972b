#include "model/ModelGlobals.h"

// Built empty by static initialisation at library load, in this order, and
// destroyed at process exit.
dorva_model::UserInfo userInfo;
dorva_model::Person person;
dorva_model::WarTheatre warTheatre;
dorva_model::ArenaTheatre arenaTheatre;
dorva_model::WorldCampaign worldCampaign;
int currentUser = 0;
bool isFirstPay = false;
