// The steps of the battle replay's rows in the screen table. The sim acts as
// the shell does: on a shell thread of its own it takes a battle report from
// the game server through the data provider's PostRequest native and hands it
// to playFightingMovieNative; the main thread (the rendering thread) then
// runs frames of 1/60 s, so that each picture is taken at a fixed replay time.
// At the end it answers the shell's result screen with fightingResultNative.
#pragma once

#include "sim/SimStep.h"

namespace sim {

// Preparation: the shell answers the large-screen query true.
StepResult largeScreen(SimContext& context);
// Preparation: the shell names the common officer kinds (the attack's
// defender is one) "Diao Chan".
StepResult officerNames(SimContext& context);
// The canned one-against-one report (battleService/duel), fetched and played.
StepResult playDuel(SimContext& context);
// The canned report of the own account's attack (battleService/attack).
StepResult playAttack(SimContext& context);
// Frames until the first fighting round has run 1.00 s: the attacking
// officer in the middle of skill 1108.
StepResult duelMidSkill(SimContext& context);
// Frames until the first fighting round has run 8.00 s: the groups of both
// sides with their counts, hits and a reflect, the attacker's points lowered.
StepResult attackMidRound(SimContext& context);
// Frames until the end of battle has run 1.20 s: the winners walking, the
// victory banner; the picture is kept from here.
StepResult attackVictory(SimContext& context);
// Frames until the shell's result screen opens, then its answer with the
// handle it was given: the city scene runs again.
StepResult answerResult(SimContext& context);

}  // namespace sim
