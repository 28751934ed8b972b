// The steps of the control panel's rows in the screen table: taps on the
// panel's buttons through the renderer's touch natives, at the places the
// panel's sprites stand, and the frames of the tool bar's moves.
#pragma once

#include "sim/SimStep.h"

namespace sim {

// The expand button tapped, then 1.2 s of frames: the tool bar out.
StepResult expandToolBar(SimContext& context);
// The fold button tapped, then 0.7 s of frames: the tools hidden again.
StepResult foldToolBar(SimContext& context);
// Preparation: the embedded server answers the login with the canned account
// whose next newcomer gift is due at once.
StepResult giftReadyAtLogin(SimContext& context);
// 0.5 s of frames: the ready gift's animation runs.
StepResult giftFrames(SimContext& context);

}  // namespace sim
