// The shell's natives of the map's one-key harvest and newcomer guide
// (com/talmek/dorva/dorva). They come from the shell's threads; each hands
// its work to the rendering thread and does nothing before the home screen
// exists.
#include <jni.h>

#include "citymap/MapNativeCall.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_talmek_dorva_dorva_fastFind(JNIEnv*, jclass) {
  onMap("fastFind", [](DVMapLayer* map) { map->fastFind(); });
}

}  // extern "C"
