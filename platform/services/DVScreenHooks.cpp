/*
 * A single function-local table holds the hooks, and the forwarding functions look their entry up
 * at each call, so a replacement takes effect at once. An entry left null in the new table counts
 * as unfilled again.
 */
#include "platform/services/DVScreenHooks.h"

#include <android/log.h>

namespace dorva_hooks {

namespace {

const char* const kTag = "screenhooks";

DVScreenHooks& table() {
  static DVScreenHooks hooks;
  return hooks;
}

// Args is deduced from the hook and from the arguments, and both must agree exactly.
template <typename... Args>
void callHook(void (*hook)(Args...), const char* name, Args... args) {
  if (!hook) {
    __android_log_print(ANDROID_LOG_WARN, kTag, "no screen hook for %s", name);
    return;
  }
  hook(args...);
}

}  // namespace

void setScreenHooks(const DVScreenHooks& hooks) { table() = hooks; }

const DVScreenHooks& screenHooks() { return table(); }

void refreshGame() { callHook(table().refreshGame, "refreshGame"); }

void setGridSizeFromRank(int rank) { callHook(table().setGridSizeFromRank, "setGridSizeFromRank", rank); }

void announceRank(int rank) { callHook(table().announceRank, "announceRank", rank); }

}  // namespace dorva_hooks
