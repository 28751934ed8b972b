// Whether the campaign scene lies on the scene stack (under a battle replay).
// The campaign map sets and clears it; until then it stays false.
//
// Thread: rendering thread only.
#pragma once

extern bool isZhengZhanInStack;
