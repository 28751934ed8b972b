// The player's rank and fame: the fame a rank needs, the progress within a
// rank (the control panel's fame bar), fame earned locally, and the level-up
// notice. The server stays the authority: the next user-information reply
// overwrites the account and announces its rank here.
//
// Fame and rank are the own account's userInfo.user().userproperty() fields.
//
// Thread: rendering thread only (the shell's fame native hands over first);
// level and the account have no lock.
#pragma once

// The rank last announced; -1 before the first user-information reply and
// after logout.
extern int level;

// Total fame at which a player of that rank rises: 0 for a rank of 0 or less.
// The table ends at rank 29; a higher rank answers rank 29's entry, so its
// fame span is 0 and it does not rise.
int calExpr(int rank);
// The fame span of that rank: calExpr(rank) - calExpr(rank - 1).
int getUserNeedExpr(int rank);
// The fame earned within that rank: fame - calExpr(rank - 1).
int getUserCurrExpr(int rank, int fame);

// Sets the own fame and, once it reaches the rank's threshold, raises the rank
// by one step (however far the fame passed). A rise from rank 1 shows the
// shell's level-up notice at once and sets level to 2; any other rise reloads
// the shown city (DVRequestCenter::visit(currentUser)), whose reply announces
// the new rank.
void setUserFame(int fame);
// setUserFame with the current fame plus amount (held to the int range).
void addUserFame(int amount);

// The user-information reply's rank: the first one is only remembered; a
// later, different one is remembered and, above 2, shows the level-up notice.
void announceRank(int rank);
