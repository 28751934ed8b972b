// Small helpers of the city screens.
//
// Thread: rendering thread (isOwnCity, isFriendIds and isHasKondDi read userInfo, which
// has no lock); the others keep no state.
#pragma once

#include <string>

#include "host/engine/Geometry.h"

float distanceBetweenPoints(const engine::Point& a, const engine::Point& b);
// a rounded to a multiple of step, halves away from zero.
float mround(float a, float step);
int maxNum(int a, int b);
// A text that begins with a blank loses every blank; any other comes back unchanged.
std::string strTrim(std::string text);
// Whether the shown city is the own one: currentUser is the own account's
// user id (0 while the account has no user record).
bool isOwnCity();
// Whether the shown player (currentUser) is one of the own account's friends.
bool isFriendIds();
// The id of the first of the own account's sub-city plots that nobody holds
// (owner -1), 0 when there is none.
int isHasKondDi();
