// The steps of a run, in the order the shell drives the core on a phone:
// server, JVM with the shell, resource path, renderer start, platform login,
// frames, screenshot.
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "citymap/DVMapLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/android/EGLView.h"
#include "host/engine/Array.h"
#include "host/shell/JvmHost.h"
#include "sim/Screenshot.h"
#include "sim/SimStep.h"

namespace sim {

namespace {

// The canned player of host/server/data, as the platform hands him over.
const char* const kUserId = "1001";
const char* const kToken = "sim-session-token";
constexpr int kMaxFrames = 600;
constexpr int kFramesAfterLogin = 10;

// Calls a static void method of the shell's classes as the shell does: the core's natives.
bool callShellStatic(JNIEnv* env, const char* className, const char* method, const char* signature,
                     const std::vector<jvalue>& args) {
  jclass cls = env->FindClass(className);
  jmethodID id = cls ? env->GetStaticMethodID(cls, method, signature) : nullptr;
  if (id) env->CallStaticVoidMethodA(cls, id, args.data());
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

bool renderFrame(JNIEnv* env) { return callShellStatic(env, "org/dorva/engine/EngineRenderer", "nativeRender", "()V", {}); }

StepResult gameServer(SimContext& context) {
  if (!context.options.serverUrl.empty()) {
    context.baseUrl = context.options.serverUrl;
    return {StepOutcome::Done, "using the server at " + context.baseUrl};
  }
  context.server = std::make_unique<server_host::FakeGameServer>();
  if (!context.server->start()) return {StepOutcome::Failed, "the embedded fake server cannot listen on 127.0.0.1"};
  context.baseUrl = context.server->baseUrl();
  return {StepOutcome::Done, "embedded fake server at " + context.baseUrl + ", canned replies from " +
                                 server_host::cannedDataDir()};
}

StepResult javaShell(SimContext& context) {
  context.env = shell_host::startJvm();
  if (context.env == nullptr) return {StepOutcome::Failed, "the JVM with the stand-in shell did not start"};
  return {StepOutcome::Done, "JVM started with the stand-in shell; libdorva.so loaded through System.load"};
}

StepResult resourcePath(SimContext& context) {
  jstring path = context.env->NewStringUTF(context.options.resourcePath.c_str());
  const bool ok = callShellStatic(context.env, "org/dorva/engine/EngineRenderer", "nativeSetResourcePath",
                                  "(Ljava/lang/String;)V", {objectValue(path)});
  context.env->DeleteLocalRef(path);
  if (!ok) return {StepOutcome::Failed, "nativeSetResourcePath could not be called"};
  return {StepOutcome::Done, "resources read from " + context.options.resourcePath};
}

StepResult rendererStart(SimContext& context) {
  if (!callShellStatic(context.env, "org/dorva/engine/EngineRenderer", "nativeInit", "(II)V",
                       {intValue(context.frameWidth), intValue(context.frameHeight)})) {
    return {StepOutcome::Failed, "nativeInit could not be called"};
  }
  if (!rootLayer) return {StepOutcome::Failed, "nativeInit ran no root scene"};
  return {StepOutcome::Done, "nativeInit " + std::to_string(context.frameWidth) + "x" +
                                 std::to_string(context.frameHeight) + ": GL ES 1.1 pbuffer, root scene at 60 fps"};
}

StepResult platformLogin(SimContext& context) {
  JNIEnv* env = context.env;
  std::vector<jstring> texts = {env->NewStringUTF(kUserId), env->NewStringUTF(kToken),
                                env->NewStringUTF(context.baseUrl.c_str())};
  const bool ok = callShellStatic(env, "com/talmek/dorva/dorva", "didLogin",
                                  "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                  {objectValue(texts[0]), objectValue(texts[1]), objectValue(texts[2])});
  for (jstring text : texts) env->DeleteLocalRef(text);
  if (!ok) return {StepOutcome::NotAvailable, "the core has no didLogin native yet"};
  return {StepOutcome::Done, std::string("didLogin with user ") + kUserId + " against " + context.baseUrl};
}

// Frames as the shell's renderer draws them, until the user information has
// built the home screen.
StepResult frames(SimContext& context) {
  int frame = 0;
  for (; frame < kMaxFrames && !DVRootLayer::getMapLayer(); ++frame) {
    if (!renderFrame(context.env)) return {StepOutcome::Failed, "nativeRender could not be called"};
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  DVMapLayer* map = DVRootLayer::getMapLayer();
  if (!map) return {StepOutcome::Failed, std::to_string(frame) + " frames without the home screen"};
  for (int i = 0; i < kFramesAfterLogin; ++i) renderFrame(context.env);
  return {StepOutcome::Done, std::to_string(frame + kFramesAfterLogin) + " frames; home screen of class " +
                                 std::to_string(intSolu) + " with " + std::to_string(map->tiles()->count()) +
                                 " map tiles"};
}

StepResult screenshot(SimContext& context) {
  std::vector<uint8_t> drawn = android_host::EGLView::sharedOpenGLView()->readPixels();
  if (drawn.size() == context.frame.size()) context.frame = std::move(drawn);
  std::string error;
  if (!writePng(context.options.outPath, context.frameWidth, context.frameHeight, context.frame, error)) {
    return {StepOutcome::Failed, "cannot write " + context.options.outPath + ": " + error};
  }
  return {StepOutcome::Done, std::to_string(context.frameWidth) + "x" + std::to_string(context.frameHeight) +
                                 " PNG written to " + context.options.outPath};
}

}  // namespace

const std::vector<SimStep>& simSteps() {
  static const std::vector<SimStep> steps = {
      {"game server", gameServer},
      {"Java shell", javaShell},
      {"resource path", resourcePath},
      {"renderer start", rendererStart},
      {"platform login", platformLogin},
      {"frames", frames},
      {"screenshot", screenshot},
  };
  return steps;
}

}  // namespace sim
