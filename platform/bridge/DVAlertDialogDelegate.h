// What an object implements to hear the answer of a confirmation, password
// or battle-result dialog it asked the shell to show (DVShellCalls.h).
//
// The asker hands dialogHandle() to the shell together with a dialog type of
// its own choosing; the shell's answer comes back through the natives
// onConfirmNative / onCancelNative (and fightingResultNative for the battle
// result), which look the handle up and call the operation with the type.
// An asker destroyed meanwhile has left the handle registry, so its answer
// reaches nobody.
//
// Rendering thread: the answers are delivered there.
#pragma once

#include "platform/bridge/DVHandleRegistry.h"

class DVAlertDialogDelegate {
 public:
  virtual ~DVAlertDialogDelegate() = default;

  virtual void onConFirmOK(int type) { (void)type; }
  virtual void onCancel(int type) { (void)type; }

  // The handle the shell hands back with the answer.
  int dialogHandle() const { return m_dialogHandle.id(); }

 protected:
  DVAlertDialogDelegate() = default;

 private:
  DVHandle m_dialogHandle{this};
};
