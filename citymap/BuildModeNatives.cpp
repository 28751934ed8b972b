// The shell's build natives: the build button (com/talmek/dorva/dorva) and
// the build bar (com/talmek/dorva/view/DorvaBuildView). Each hands its work
// to the rendering thread, where it acts on the home screen's map; before
// the home screen exists it does nothing.
#include <jni.h>

#include "citymap/MapNativeCall.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_talmek_dorva_dorva_enterBuildingModeNative(JNIEnv*, jclass) {
  onMap("enterBuildingMode", [](DVMapLayer* map) { map->enterBuildMode(); });
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_view_DorvaBuildView_buildingButtonSelectedNative(JNIEnv*, jclass,
                                                                                            jint button) {
  onMap("buildingButtonSelected", [button](DVMapLayer* map) { map->buildingButtonSelected(button); });
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_view_DorvaBuildView_buildingSelectedNative(JNIEnv*, jclass, jint xmlId) {
  onMap("buildingSelected", [xmlId](DVMapLayer* map) { map->buildingSelected(xmlId, -1); });
}

}  // extern "C"
