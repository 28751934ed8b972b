// A screen pushed over the root scene: the war room, the arena, the crusade,
// the campaign and the battle replay. Each one is listed from its making to
// its destruction, so that a logout ends them all in one place and the next
// login finds the root scene running.
//
// Ending at logout is the screen's own way back less what served the player
// who left (the reload of the shown city, the shell's battle result): the
// screen ignores every later reply and notification (the replay: the answer
// of its result screen and its skip button), the globals its way back clears
// are cleared, the city takes touches again and the panel shows. The
// director then pops back to the root scene at the next frame, which
// releases the screens, and with them the globals that name them and their
// handles: a late reply reaches nobody.
//
// Thread: rendering thread only; the list is not locked.
#pragma once

class DVPushedScreen {
 public:
  // Ends every live screen, the newest first, then pops the director's
  // stack back to the root scene (at the next frame).
  static void endAllAtLogout();

  DVPushedScreen(const DVPushedScreen&) = delete;
  DVPushedScreen& operator=(const DVPushedScreen&) = delete;

 protected:
  DVPushedScreen();
  virtual ~DVPushedScreen();

  // Ends the screen as above; may be called when it is leaving already, or
  // has left.
  virtual void endAtLogout() = 0;
};
