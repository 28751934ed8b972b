// The natives of the engine's Java renderer (org/dorva/engine/EngineRenderer)
// but its start, nativeInit, which is the core's. Every event but the frame
// and the resource path goes through the renderer's queue and runs on the
// rendering thread at the start of the next frame.
#include <jni.h>

#include <string>
#include <vector>

#include "host/android/EGLView.h"
#include "host/android/RendererQueue.h"
#include "host/engine/Application.h"
#include "host/engine/Director.h"
#include "host/engine/FileUtils.h"
#include "platform/bridge/JavaText.h"

namespace {

// The touches of one event, copied out of the Java arrays (the shortest one sets the count).
struct TouchEvent {
  // The three arrays run in parallel: index i in each belongs to the same finger, and copyTouches
  // gives them equal lengths.
  std::vector<int> ids;
  std::vector<float> xs;
  std::vector<float> ys;
};

TouchEvent copyTouches(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys) {
  TouchEvent event;
  // A missing array gives an event without touches, which queueTouches then drops.
  if (!ids || !xs || !ys) return event;
  // With 3 ids, 2 xs and 3 ys the count is 2. Reading no more than the shortest array holds keeps
  // the region copies below in bounds; past the end they would raise a Java exception.
  jsize count = env->GetArrayLength(ids);
  if (env->GetArrayLength(xs) < count) count = env->GetArrayLength(xs);
  if (env->GetArrayLength(ys) < count) count = env->GetArrayLength(ys);
  event.ids.resize(static_cast<size_t>(count));
  event.xs.resize(static_cast<size_t>(count));
  event.ys.resize(static_cast<size_t>(count));
  env->GetIntArrayRegion(ids, 0, count, reinterpret_cast<jint*>(event.ids.data()));
  env->GetFloatArrayRegion(xs, 0, count, event.xs.data());
  env->GetFloatArrayRegion(ys, 0, count, event.ys.data());
  return event;
}

using TouchHandler = void (android_host::EGLView::*)(int, const int*, const float*, const float*);

void queueTouches(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys, TouchHandler handler) {
  // Copied before queueing, because the array references are valid only during this native call
  // and env only on this thread, while the event runs later.
  TouchEvent event = copyTouches(env, ids, xs, ys);
  if (event.ids.empty()) return;
  // The lambda captures the event by value, so the pointers it passes on stay valid while the
  // handler runs. The view is looked up at that point, not when the touch arrives.
  android_host::RendererQueue::queueEvent([event, handler] {
    (android_host::EGLView::sharedOpenGLView()->*handler)(static_cast<int>(event.ids.size()), event.ids.data(),
                                                          event.xs.data(), event.ys.data());
  });
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_dorva_engine_EngineRenderer_nativeRender(JNIEnv*, jclass) {
  // Runs ahead of mainLoop, so touches and pause or resume events queued since the last frame take
  // effect before this one is processed.
  android_host::RendererQueue::runQueuedEvents();
  engine::Director::sharedDirector()->mainLoop();
}

JNIEXPORT void JNICALL Java_org_dorva_engine_EngineRenderer_nativeOnPause(JNIEnv*, jclass) {
  android_host::RendererQueue::queueEvent([] {
    // The application is looked up when the event runs; without one, the pause is dropped.
    if (engine::Application* application = engine::Application::sharedApplication()) {
      application->applicationDidEnterBackground();
    }
  });
}

JNIEXPORT void JNICALL Java_org_dorva_engine_EngineRenderer_nativeOnResume(JNIEnv*, jclass) {
  android_host::RendererQueue::queueEvent([] {
    engine::Application* application = engine::Application::sharedApplication();
    // Both checks are made on the rendering thread when the event runs, so they see the state at
    // that frame. A resume that finds no GL view yet is skipped and not repeated later.
    if (application && engine::Director::sharedDirector()->getOpenGLView()) {
      application->applicationWillEnterForeground();
    }
  });
}

JNIEXPORT void JNICALL Java_org_dorva_engine_EngineRenderer_nativeTouchesBegin(JNIEnv* env, jclass, jintArray ids,
                                                                              jfloatArray xs, jfloatArray ys) {
  queueTouches(env, ids, xs, ys, &android_host::EGLView::touchesBegin);
}

JNIEXPORT void JNICALL Java_org_dorva_engine_EngineRenderer_nativeTouchesMove(JNIEnv* env, jclass, jintArray ids,
                                                                             jfloatArray xs, jfloatArray ys) {
  queueTouches(env, ids, xs, ys, &android_host::EGLView::touchesMove);
}

JNIEXPORT void JNICALL Java_org_dorva_engine_EngineRenderer_nativeTouchesEnd(JNIEnv* env, jclass, jintArray ids,
                                                                            jfloatArray xs, jfloatArray ys) {
  queueTouches(env, ids, xs, ys, &android_host::EGLView::touchesEnd);
}

JNIEXPORT void JNICALL Java_org_dorva_engine_EngineRenderer_nativeTouchesCancel(JNIEnv* env, jclass, jintArray ids,
                                                                               jfloatArray xs, jfloatArray ys) {
  // Follows the same path as an end, and the touches leave the view's map in the same way, but the
  // dispatcher is told they were cancelled.
  queueTouches(env, ids, xs, ys, &android_host::EGLView::touchesCancel);
}

JNIEXPORT void JNICALL Java_org_dorva_engine_EngineRenderer_nativeSetResourcePath(JNIEnv* env, jclass,
                                                                                 jstring path) {
  // A null path leaves the current resource path as it was.
  if (!path) return;
  // Converted and set directly on the calling thread, so the path does not have to wait for a
  // frame to run the queue.
  const std::string text = dorva_bridge::javaStringToUtf8(env, path);
  engine::FileUtils::setResourcePath(text.c_str());
}

}  // extern "C"
