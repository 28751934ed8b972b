// What a sequence and a spawn share: two actions held by one, and the list
// form of their create, which folds a longer list into a chain of pairs.
#pragma once

#include <cstdarg>

#include "host/engine/IntervalAction.h"

namespace engine {

class ActionPair : public IntervalAction {
 public:
  ~ActionPair() override;

 protected:
  // Holds both actions; the pair lasts `duration`.
  void initWithPair(FiniteTimeAction* first, FiniteTimeAction* second, float duration);

  // `first` (not null) and the null-ended rest of the list as pairs of Pair,
  // the earlier ones inside: ((first, a), b). One action alone is paired with
  // an empty pause so that the result is a Pair all the same.
  template <class Pair>
  static Pair* chain(FiniteTimeAction* first, va_list rest) {
    FiniteTimeAction* next = va_arg(rest, FiniteTimeAction*);
    if (!next) return Pair::createWithTwoActions(first, IntervalAction::create(0));
    FiniteTimeAction* chained = first;
    for (; next; next = va_arg(rest, FiniteTimeAction*)) chained = Pair::createWithTwoActions(chained, next);
    return static_cast<Pair*>(chained);
  }

  FiniteTimeAction* m_actions[2] = {nullptr, nullptr};
};

}  // namespace engine
