// The renderer's start: the first surface creates the application, whose
// launch runs the root scene; a later one follows a lost GL context.
#include <android/log.h>
#include <jni.h>

#include "citymap/AppDelegate.h"
#include "host/android/EGLView.h"
#include "host/engine/Director.h"
#include "host/engine/TextureCache.h"
#include "platform/bridge/DVRenderThread.h"

namespace {
const char* const kTag = "main";
}  // namespace

extern "C" {

// Called on the rendering thread each time the shell's drawing surface is
// created. The first time starts the application; later times follow a lost
// GL context, whose textures and drawing state are made again.
JNIEXPORT void JNICALL Java_org_dorva_engine_EngineRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "nativeInit");
  DVRenderThread::setCurrentThread();
  engine::Director* director = engine::Director::sharedDirector();
  if (director->getOpenGLView()) {
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "nativeREInit");
    engine::TextureCache::reloadAllTextures();
    director->setGLDefaultValues();
    return;
  }

  __android_log_print(ANDROID_LOG_DEBUG, kTag, "nativeInit1");
  android_host::EGLView* view = android_host::EGLView::sharedOpenGLView();
  view->setFrameWidthAndHeight(width, height);
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "nativeInit2");
  director->setOpenGLView(view);
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "nativeInit3");
  // The one application of the process, never deleted.
  static AppDelegate* application = new AppDelegate();
  application->run();
}

}  // extern "C"
