// The numbered frame animations of the city sprites' effects.
//
// Frames are named by a format with one integer, counted from 1: one format
// for the numbers up to 9 and one for 10 and up ("KanShu000%d.png",
// "KanShu00%d.png"), or the same "%04d" format twice. A frame missing from
// the frame cache is skipped. With no frame at all there is no animation:
// playFrames then gives a plain wait of the same duration, so what follows
// it still runs on time and nothing divides by a frame count of zero.
//
// Rendering thread only.
#pragma once

namespace engine {
class Animation;
class IntervalAction;
}  // namespace engine

// The named effect's frames 1..count, autoreleased; null when none is in the cache.
engine::Animation* frameAnimation(const char* formatToNine, const char* formatFromTen, int count);
// The frames first..last of one format, autoreleased; null when none is in the cache.
engine::Animation* frameAnimation(const char* format, int first, int last);
// Plays the frames over the duration (keeping the last frame), or waits as long without frames.
engine::IntervalAction* playFrames(engine::Animation* animation, float duration);
