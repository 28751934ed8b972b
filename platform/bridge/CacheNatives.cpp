// The shell's cache purge. It touches the caches, so its work runs on the
// rendering thread.
#include <jni.h>

#include "host/engine/Director.h"
#include "platform/bridge/DVRenderThread.h"
#include "platform/services/DVPlistFileCache.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_talmek_dorva_dorva_purgeCacheNative(JNIEnv*, jclass) {
  DVRenderThread::run([] {
    DVPlistFileCache::purgeSharedPlistFileCache();
    engine::Director::sharedDirector()->purgeCachedData();
  });
}

}  // extern "C"
