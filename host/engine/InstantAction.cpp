/*
 * The whole effect happens in one step, whatever the frame time; isDone is true even before it.
 */
#include "host/engine/InstantAction.h"

namespace engine {

bool InstantAction::isDone() const { return true; }

void InstantAction::step(float) { update(1); }

}  // namespace engine
