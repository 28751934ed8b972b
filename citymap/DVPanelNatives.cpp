// The shell's questions to the control panel. They come from the shell's
// threads; the panel is read on the rendering thread, which the caller waits for.
#include <jni.h>

#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "platform/bridge/DVRenderThread.h"

extern "C" {

// Whether the panel's tool bar is expanded; false while there is no panel.
JNIEXPORT jboolean JNICALL Java_com_talmek_dorva_dorva_getIsToolExpandNative(JNIEnv*, jclass) {
  const bool expanded = DVRenderThread::call<bool>([] {
    const DVPanelLayer* panel = DVRootLayer::getPanelLayer();
    return panel && panel->getIsToolExpand();
  });
  return expanded ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
