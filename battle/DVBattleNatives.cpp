// The shell's play-battle native. The text is copied on the calling thread
// (a Java string lives only during the call) and the replay starts on the
// rendering thread. The report text is never logged.
#include <jni.h>

#include <memory>
#include <string>

#include "battle/DVBattleLayer.h"
#include "platform/bridge/DVRenderThread.h"
#include "platform/bridge/JavaText.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_talmek_dorva_dorva_playFightingMovieNative(JNIEnv* env, jclass, jstring text,
                                                                           jint value) {
  std::shared_ptr<const std::string> copy;
  if (text) copy = std::make_shared<const std::string>(dorva_bridge::javaStringToUtf8(env, text));
  DVRenderThread::run([copy, value] { DVBattleLayer::play(copy.get(), value); });
}

}  // extern "C"
