// How a sim step drives the core: as the shell calls it (static methods of
// the shell's classes, which include the core's natives, through the JVM),
// and frames as the shell's renderer runs them, with a fixed frame time so
// that a screen's picture never depends on the clock.
//
// Main thread only: it is the core's rendering thread.
#pragma once

#include <jni.h>

#include <functional>
#include <vector>

namespace sim {

// The frame time of every counted frame.
constexpr float kFrameTime = 1.0f / 60;

// Calls a static void method of the shell's classes; false when it is missing
// or threw (a native the core does not export yet).
bool callShellStatic(JNIEnv* env, const char* className, const char* method, const char* signature,
                     const std::vector<jvalue>& args);
jvalue objectValue(jobject object);
jvalue intValue(jint number);

// One finger (id 0) at a view point (y down) through the renderer's touch
// native `method` ("nativeTouchesBegin", "nativeTouchesMove", ...); false
// when the native is missing.
bool touchInView(JNIEnv* env, const char* method, float viewX, float viewY);
// One finger put down at a view point, moved by (byX, byY) view points in
// even steps of a frame each, and lifted there: the player's drag of the map.
bool dragInView(JNIEnv* env, float fromX, float fromY, float byX, float byY);

// One frame as the renderer's nativeRender runs it (the queued renderer
// events, then the director's frame), of dt seconds.
void renderFrame(float dt);
// Counted frames of kFrameTime each.
void renderFrames(int count);
// Frames of no time until `done` holds, for at most `seconds` of wall time
// (a reply the worker thread fetches arrives in its own time; game time does
// not run meanwhile). Gives the frames run, or -1 when `done` never held.
int renderUntil(const std::function<bool()>& done, double seconds);

}  // namespace sim
