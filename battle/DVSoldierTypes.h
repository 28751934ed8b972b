// The troop types of the battle replay's soldier groups and what each type
// looks like: its frame names, the last frame of each of its animations
// (`actionframes`), the time the field allots to its attack, and where its
// figures and its count label stand.
//
// Constant tables; any thread may read them.
#pragma once

// A troop type; only 0 to 5 are valid (the tables have six rows). Types 3 to
// 5 are the country specials (the player's country number plus 2).
enum DVSoldierType : int {
  kSoldierFootman = 0,
  kSoldierRider = 1,
  kSoldierArcher = 2,
  kSoldierFirstSpecial = 3,
  kSoldierSecondSpecial = 4,
  kSoldierThirdSpecial = 5,
};
constexpr int kSoldierTypeCount = 6;

// A buff over a group; only kBuffNiJingZhiYong has an icon.
using DVSoldierBuffType = int;
constexpr DVSoldierBuffType kBuffNiJingZhiYong = 2;

// The columns of actionframes: each animation's frames run from the previous
// column's value plus 1 to its own (the stand from 1).
enum SoldierAnimation : int { kSoldierStand, kSoldierMove, kSoldierAttack, kSoldierHurt, kSoldierDead };
constexpr int kSoldierAnimationCount = 5;

extern const int actionframes[kSoldierTypeCount][kSoldierAnimationCount];

// How a type's count label is placed (f the figures wanted, m the layout scale,
// q = (f - 1) / 3 and q' = (1 - f) / 3 in integer division):
//  - FootmanForm: flipped trunc(2 (13 q m + c m) m), else trunc(2 (13 q' m - c) m), y trunc(y m)
//  - ScaledForm:  flipped trunc(2 (13 q m + c m)),   else trunc(2 (13 q' m - c m)), y trunc(y m)
//  - PlainForm:   flipped 26 q + c,                   else 26 q' - c,                y
enum class CountLabelForm { FootmanForm, ScaledForm, PlainForm };

struct SoldierTypeInfo {
  const char* frameFormat;  // the frame name of a frame number ("BuBing%04d.png")
  float attackDuration;     // seconds the field allots to the attack
  int figureX, figureY;     // the figure table's offsets in design units
  CountLabelForm labelForm;
  int labelX, labelY;
};

bool isValidSoldierType(int type);
// The row of a valid type.
const SoldierTypeInfo& soldierTypeInfo(DVSoldierType type);
// The first and last frame number of one animation of a valid type.
int firstSoldierFrame(DVSoldierType type, SoldierAnimation animation);
int lastSoldierFrame(DVSoldierType type, SoldierAnimation animation);
