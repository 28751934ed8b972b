// The shell's natives of the map's one-key harvest and newcomer guide
// (com/talmek/dorva/dorva). They come from the shell's threads; each hands
// its work to the rendering thread and does nothing before the home screen
// exists.
#include <android/log.h>
#include <jni.h>

#include <vector>

#include "citymap/MapNativeCall.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_talmek_dorva_dorva_fastFind(JNIEnv*, jclass) {
  onMap("fastFind", [](DVMapLayer* map) { map->fastFind(); });
}

// The step ids are copied and the array released on the shell's thread; a
// null or empty array only takes the old markers down.
JNIEXPORT void JNICALL Java_com_talmek_dorva_dorva_showNewGuide(JNIEnv* env, jclass, jintArray steps) {
  std::vector<int> copied;
  if (steps) {
    const jsize count = env->GetArrayLength(steps);
    jint* elements = env->GetIntArrayElements(steps, nullptr);
    if (elements) {
      for (jsize i = 0; i < count; ++i) {
        __android_log_print(ANDROID_LOG_DEBUG, "showNewGuide", "...%d...", elements[i]);
        copied.push_back(elements[i]);
      }
      env->ReleaseIntArrayElements(steps, elements, JNI_ABORT);
    }
  }
  onMap("showNewGuide", [copied](DVMapLayer* map) {
    map->newComerGuide(copied.data(), static_cast<int>(copied.size()));
  });
}

}  // extern "C"
