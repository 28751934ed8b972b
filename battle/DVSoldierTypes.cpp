/*
 * Answers which frames an animation covers by pairing neighbouring columns of one table, and keeps
 * each type's looks in a second table with the same row order. The lookups index by type without a
 * check, so an outside number must pass isValidSoldierType first.
 */
#include "battle/DVSoldierTypes.h"

const int actionframes[kSoldierTypeCount][kSoldierAnimationCount] = {
    {11, 20, 30, 34, 47},  // footman
    {9, 18, 29, 39, 47},   // rider
    {11, 19, 38, 42, 50},  // archer
    {12, 21, 32, 42, 52},  // first country special
    {12, 23, 38, 44, 53},  // second country special
    {12, 23, 40, 46, 57},  // third country special
};

namespace {

const SoldierTypeInfo kSoldierTypes[kSoldierTypeCount] = {
    {"BuBing%04d.png", 0.3f, 0, 15, CountLabelForm::FootmanForm, 5, 35},
    {"QiBing%04d.png", 0.67f, 10, 10, CountLabelForm::ScaledForm, 10, 35},
    {"GongJianBing%04d.png", 1.2f, 7, 7, CountLabelForm::PlainForm, 10, 25},
    {"HuBenYong%04d.png", 0.58f, 5, 13, CountLabelForm::PlainForm, 20, 35},
    {"QingLongBing%04d.png", 0.75f, 0, 15, CountLabelForm::PlainForm, 10, 35},
    {"DanYangBing%04d.png", 0.75f, 6, 9, CountLabelForm::PlainForm, 10, 35},
};

}  // namespace

bool isValidSoldierType(int type) { return type >= 0 && type < kSoldierTypeCount; }

const SoldierTypeInfo& soldierTypeInfo(DVSoldierType type) { return kSoldierTypes[type]; }

// The stand has no column before it, so it starts at 1 instead of reading index -1. The footman's
// attack starts at 20 + 1 = 21 and ends at 30.
int firstSoldierFrame(DVSoldierType type, SoldierAnimation animation) {
  return animation == kSoldierStand ? 1 : actionframes[type][animation - 1] + 1;
}

int lastSoldierFrame(DVSoldierType type, SoldierAnimation animation) { return actionframes[type][animation]; }
