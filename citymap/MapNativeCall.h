// How the shell's natives that act on the home screen's map reach it: the
// work is handed to the rendering thread and runs there on the map; before
// the home screen exists it is logged and dropped. Whatever the work needs
// must be copied into it on the calling thread.
#pragma once

#include <android/log.h>

#include "citymap/DVMapLayer.h"
#include "citymap/DVRootLayer.h"
#include "platform/bridge/DVRenderThread.h"

template <typename Work>
void onMap(const char* what, Work work) {
  DVRenderThread::run([what, work] {
    if (!mapLayer) {
      __android_log_print(ANDROID_LOG_WARN, "maplayer", "%s before the home screen: ignored", what);
      return;
    }
    work(mapLayer);
  });
}
