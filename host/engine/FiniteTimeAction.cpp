/*
 * An action that gives no reverse of its own gets an error line in the log and null, so a caller
 * must test the result.
 */
#include "host/engine/FiniteTimeAction.h"

#include <android/log.h>

namespace engine {

FiniteTimeAction* FiniteTimeAction::reverse() const {
  __android_log_print(ANDROID_LOG_ERROR, "actions", "this action has no reverse");
  return nullptr;
}

}  // namespace engine
