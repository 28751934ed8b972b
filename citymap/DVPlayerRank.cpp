/*
 * Reads ranks off one table of total-fame thresholds, on which the spans and progress for the fame
 * bar are built. A local gain runs from addUserFame through setUserFame, which writes the account
 * and may raise the rank. The notice then comes either at once or through announceRank, which
 * compares a reply's rank with level.
 */
#include "citymap/DVPlayerRank.h"

#include <algorithm>
#include <iterator>

#include "model/IntRange.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/requests/DVRequestCenter.h"

int level = -1;

namespace {

// Total fame at which ranks 1 to 29 rise to the next rank.
constexpr int kRiseFame[] = {
    100,    260,    690,    1640,   3350,   6080,   10110,   15710,   23190,   32850,
    45050,  60050,  78250,  99950,  125550, 155450, 190050,  229650,  274750,  325850,
    383250, 461050, 565350, 699950, 868750, 1075850, 1325650, 1622850, 1972150,
};
constexpr int kHighestRisingRank = static_cast<int>(std::size(kRiseFame));

// calExpr(rank - 1) without forming rank - 1 for the lowest int.
int previousRiseFame(int rank) { return rank <= 1 ? 0 : calExpr(rank - 1); }

dorva_model::User_UserProperty& ownProperties() { return *userInfo.mutable_user()->mutable_userproperty(); }

}  // namespace

int calExpr(int rank) {
  if (rank <= 0) return 0;
  // The table starts at rank 1, hence the minus one: rank 3 reads index 2, 690, and rank 35 is
  // held to 29 and reads 1972150.
  return kRiseFame[std::min(rank, kHighestRisingRank) - 1];
}

// For rank 3 this is 690 - 260 = 430.
int getUserNeedExpr(int rank) { return calExpr(rank) - previousRiseFame(rank); }

int getUserCurrExpr(int rank, int fame) { return heldDifference(fame, previousRiseFame(rank)); }

void setUserFame(int fame) {
  dorva_model::User_UserProperty& properties = ownProperties();
  properties.set_fame(fame);

  const int rank = properties.rank();
  // At rank 1 with fame 700 the rank becomes 2, although 700 also passes the thresholds of ranks 2
  // and 3.
  if (rank > kHighestRisingRank || fame < calExpr(rank)) return;
  properties.set_rank(rank + 1);

  if (rank == 1) {
    showLevelUpJNI(1);
    level = 2;
    return;
  }
  // Any other rise: the reply to reloading the shown city announces it.
  DVRequestCenter::sharedRequestCenter()->visit(currentUser);
}

void addUserFame(int amount) { setUserFame(heldSum(ownProperties().fame(), amount)); }

void announceRank(int rank) {
  if (level == -1) {
    level = rank;
    return;
  }
  if (rank == level) return;
  level = rank;
  // Rank 2 stays silent here because setUserFame shows the notice itself on the rise from rank 1.
  if (rank > 2) showLevelUpJNI(1);
}
