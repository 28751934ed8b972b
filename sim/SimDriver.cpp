/*
 * Turns plain C++ values into JNI calls on the shell's static methods, and paces the core frame by
 * frame. Touches go through the same call helper as any other shell method, and a drag alternates
 * touches with frames so that the core sees each position in a frame of its own. Frames run either
 * by count, with fixed time, or against a wall clock deadline, with no game time passing.
 */
#include "sim/SimDriver.h"

#include <chrono>
#include <thread>

#include "host/android/RendererQueue.h"
#include "host/engine/Director.h"

namespace sim {

bool touchInView(JNIEnv* env, const char* method, float viewX, float viewY) {
  const jint id = 0;
  jintArray ids = env->NewIntArray(1);
  jfloatArray xs = env->NewFloatArray(1);
  jfloatArray ys = env->NewFloatArray(1);
  env->SetIntArrayRegion(ids, 0, 1, &id);
  env->SetFloatArrayRegion(xs, 0, 1, &viewX);
  env->SetFloatArrayRegion(ys, 0, 1, &viewY);
  const bool ok = callShellStatic(env, "org/dorva/engine/EngineRenderer", method, "([I[F[F)V",
                                  {objectValue(ids), objectValue(xs), objectValue(ys)});
  // The local references are dropped at once; otherwise a run with many touches would pile them up
  // in the JVM.
  env->DeleteLocalRef(ids);
  env->DeleteLocalRef(xs);
  env->DeleteLocalRef(ys);
  return ok;
}

bool dragInView(JNIEnv* env, float fromX, float fromY, float byX, float byY) {
  constexpr int kSteps = 12;
  bool ok = touchInView(env, "nativeTouchesBegin", fromX, fromY);
  renderFrame(kFrameTime);
  for (int i = 1; i <= kSteps; ++i) {
    const float f = static_cast<float>(i) / kSteps;
    // The touch stands left of the && so that it is still sent after an earlier one failed. A drag
    // by 120 moves 10 a step, and the whole gesture takes 14 frames: one down, twelve moves, one
    // up.
    ok = touchInView(env, "nativeTouchesMove", fromX + byX * f, fromY + byY * f) && ok;
    renderFrame(kFrameTime);
  }
  ok = touchInView(env, "nativeTouchesEnd", fromX + byX, fromY + byY) && ok;
  renderFrame(kFrameTime);
  return ok;
}

bool callShellStatic(JNIEnv* env, const char* className, const char* method, const char* signature,
                     const std::vector<jvalue>& args) {
  jclass cls = env->FindClass(className);
  jmethodID id = cls ? env->GetStaticMethodID(cls, method, signature) : nullptr;
  if (id) env->CallStaticVoidMethodA(cls, id, args.data());
  // The result is taken before the exception is cleared. Clearing is needed for a failed lookup
  // too, since JNI allows hardly any call while an exception is pending.
  const bool ok = id && !env->ExceptionCheck();
  if (env->ExceptionCheck()) env->ExceptionClear();
  if (cls) env->DeleteLocalRef(cls);
  return ok;
}

jvalue objectValue(jobject object) {
  jvalue value{};
  value.l = object;
  return value;
}

jvalue intValue(jint number) {
  jvalue value{};
  value.i = number;
  return value;
}

void renderFrame(float dt) {
  android_host::RendererQueue::runQueuedEvents();
  engine::Director::sharedDirector()->step(dt);
}

void renderFrames(int count) {
  for (int i = 0; i < count; ++i) renderFrame(kFrameTime);
}

int renderUntil(const std::function<bool()>& done, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (int frames = 0;; ++frames) {
    // Asked before the deadline, so a condition that already holds gives 0 even with no time left,
    // and one met by the last frame still counts.
    if (done()) return frames;
    if (std::chrono::steady_clock::now() > deadline) return -1;
    renderFrame(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace sim
