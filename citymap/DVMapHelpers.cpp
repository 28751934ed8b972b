/*
 * Computes small geometry and text results from the arguments alone, and answers ownership
 * questions from the user globals as they stand at the call.
 */
#include "citymap/DVMapHelpers.h"

#include <algorithm>
#include <cmath>

#include "model/ModelGlobals.h"

namespace {

constexpr int kNobody = -1;

}  // namespace

float distanceBetweenPoints(const engine::Point& a, const engine::Point& b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// With step 5, 7 gives 1.4, then 1, then 5; a step of 0 gives NaN.
float mround(float a, float step) { return std::round(a / step) * step; }

int maxNum(int a, int b) { return a > b ? a : b; }

std::string strTrim(std::string text) {
  // The empty test must precede front(). " a b" becomes "ab", but "a b " stays.
  if (text.empty() || text.front() != ' ') return text;
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

bool isOwnCity() { return currentUser == userInfo.user().id(); }

bool isFriendIds() {
  const auto& friends = userInfo.friendids();
  return std::find(friends.begin(), friends.end(), currentUser) != friends.end();
}

int isHasKondDi() {
  for (const dorva_model::SubCity& plot : userInfo.subcitylist()) {
    if (plot.ownerid() == kNobody) return plot.id();
  }
  return 0;
}
