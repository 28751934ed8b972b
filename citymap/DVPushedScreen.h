// A screen pushed over the root scene: the war room, the arena, the crusade,
// the campaign and the battle replay. Each one is listed from its making to
// its destruction, so that a logout ends them all in one place and the next
// login finds the root scene running.
//
// Ending at logout is the screen's own way back without what belongs to the
// player who left: its globals are cleared, it ignores every later reply,
// notification and answer, the city takes touches again and the panel shows,
// but no city is reloaded and the shell hears of no battle result. The
// director then pops back to the root scene at the next frame, which releases
// the screens, and with them their handles: a late reply reaches nobody.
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
