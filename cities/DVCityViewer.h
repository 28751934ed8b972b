// Who is looking at the shown city, as the city sprites decide what a tap may
// do: the own city, a friend's, one whose main city the player holds.
//
// Thread: rendering thread (reads the global records, unlocked).
#pragma once

// currentUser is the id of the own user (userInfo's user).
bool isOwnCityShown();
// The lordId of the visited player's main city (its default record when absent).
int shownCityLordId();
// The player holds the shown city's main city.
bool isLordOfShownCity();
