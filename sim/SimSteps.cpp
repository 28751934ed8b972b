// The steps every screen shares, in the order the shell drives the core on a
// phone: server, JVM with the shell, (the screen's preparation), resource
// path, renderer start, platform login, frames until the home screen stands,
// (the screen's own steps), screenshot.
#include <cstdint>
#include <string>
#include <vector>

#include "citymap/DVMapLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/android/EGLView.h"
#include "host/engine/Array.h"
#include "host/shell/JvmHost.h"
#include "sim/Screenshot.h"
#include "sim/SimDriver.h"
#include "sim/SimStep.h"

namespace sim {

namespace {

// The canned player of host/server/data, as the platform hands him over.
const char* const kUserId = "1001";
const char* const kToken = "sim-session-token";
// Wall time the login's replies may take.
constexpr double kLoginSeconds = 10;
// Counted frames once the home screen stands.
constexpr int kFramesAfterLogin = 10;

// Settles baseUrl, which platformLogin later hands to the core. With an outside server
// context.server stays null, and steps that set canned replies have to test for that.
StepResult gameServer(SimContext& context) {
  if (!context.options.serverUrl.empty()) {
    context.baseUrl = context.options.serverUrl;
    return {StepOutcome::Done, "using the server at " + context.baseUrl};
  }
  context.server = std::make_unique<server_host::FakeGameServer>();
  if (!context.server->start()) return {StepOutcome::Failed, "the embedded fake server cannot listen on 127.0.0.1"};
  // Asked for only once start() has succeeded, when the server is listening.
  context.baseUrl = context.server->baseUrl();
  return {StepOutcome::Done, "embedded fake server at " + context.baseUrl + ", canned replies from " +
                                 server_host::cannedDataDir()};
}

// Fills context.env, which the later steps use for their JNI calls without testing it; the Failed
// outcome, which stops the run, is what keeps a null from reaching them.
StepResult javaShell(SimContext& context) {
  context.env = shell_host::startJvm();
  if (context.env == nullptr) return {StepOutcome::Failed, "the JVM with the stand-in shell did not start"};
  return {StepOutcome::Done, "JVM started with the stand-in shell; libdorva.so loaded through System.load"};
}

// Comes before rendererStart in the list, so the core knows where its resources are when
// nativeInit builds the root scene.
StepResult resourcePath(SimContext& context) {
  jstring path = context.env->NewStringUTF(context.options.resourcePath.c_str());
  const bool ok = callShellStatic(context.env, "org/dorva/engine/EngineRenderer", "nativeSetResourcePath",
                                  "(Ljava/lang/String;)V", {objectValue(path)});
  context.env->DeleteLocalRef(path);
  if (!ok) return {StepOutcome::Failed, "nativeSetResourcePath could not be called"};
  return {StepOutcome::Done, "resources read from " + context.options.resourcePath};
}

StepResult rendererStart(SimContext& context) {
  // The signature has to agree with the values: two ints here, passed in order as width and
  // height. JNI does not check the arguments against it.
  if (!callShellStatic(context.env, "org/dorva/engine/EngineRenderer", "nativeInit", "(II)V",
                       {intValue(context.frameWidth), intValue(context.frameHeight)})) {
    return {StepOutcome::Failed, "nativeInit could not be called"};
  }
  // The call can succeed without leaving a root layer behind, so that is tested apart from the
  // call itself.
  if (!rootLayer) return {StepOutcome::Failed, "nativeInit ran no root scene"};
  return {StepOutcome::Done, "nativeInit " + std::to_string(context.frameWidth) + "x" +
                                 std::to_string(context.frameHeight) + ": GL ES 1.1 pbuffer, root scene at 60 fps"};
}

StepResult platformLogin(SimContext& context) {
  JNIEnv* env = context.env;
  // The order is that of didLogin's parameters: user, token, base URL. All three are strings, so a
  // swap would go unnoticed by the signature.
  std::vector<jstring> texts = {env->NewStringUTF(kUserId), env->NewStringUTF(kToken),
                                env->NewStringUTF(context.baseUrl.c_str())};
  const bool ok = callShellStatic(env, "com/talmek/dorva/dorva", "didLogin",
                                  "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                  {objectValue(texts[0]), objectValue(texts[1]), objectValue(texts[2])});
  for (jstring text : texts) env->DeleteLocalRef(text);
  // A missing native is no error in this step, and the run goes on to the frames; if no map layer
  // appears there, that step fails after its ten seconds.
  if (!ok) return {StepOutcome::NotAvailable, "the core has no didLogin native yet"};
  return {StepOutcome::Done, std::string("didLogin with user ") + kUserId + " against " + context.baseUrl};
}

// Frames until the user information has built the home screen, then a few
// counted ones.
StepResult frames(SimContext&) {
  // The map layer serves as the sign that the reply has arrived and been handled. These frames
  // carry no time, so a slow reply does not move any animation on.
  const int waited = renderUntil([] { return DVRootLayer::getMapLayer() != nullptr; }, kLoginSeconds);
  DVMapLayer* map = DVRootLayer::getMapLayer();
  // The layer is tested rather than the count: a wait that ran out gives -1 and leaves the layer
  // null, so -1 never reaches the text below.
  if (!map) return {StepOutcome::Failed, "no home screen within " + std::to_string(int(kLoginSeconds)) + " s"};
  // Time passes from here on, the same ten frames in each run, so the screen's own steps start
  // from the same moment.
  renderFrames(kFramesAfterLogin);
  return {StepOutcome::Done, std::to_string(waited) + " frames until the reply, " +
                                 std::to_string(kFramesAfterLogin) + " of 1/60 s; home screen of class " +
                                 std::to_string(intSolu) + " with " + std::to_string(map->tiles()->count()) +
                                 " map tiles"};
}

StepResult screenshot(SimContext& context) {
  // With pictureKept set, reading the pixels again would replace the moment a step chose with the
  // last frame.
  if (!context.pictureKept) {
    std::vector<uint8_t> drawn = android_host::EGLView::sharedOpenGLView()->readPixels();
    // Pixels of another size are not taken over. The frame then keeps what it held, opaque black
    // at the start, and still passes writePng's size check of 960 * 540 * 4 bytes.
    if (drawn.size() == context.frame.size()) context.frame = std::move(drawn);
  }
  std::string error;
  if (!writePng(context.picturePath, context.frameWidth, context.frameHeight, context.frame, error)) {
    return {StepOutcome::Failed, "cannot write " + context.picturePath + ": " + error};
  }
  return {StepOutcome::Done, std::to_string(context.frameWidth) + "x" + std::to_string(context.frameHeight) +
                                 " PNG written to " + context.picturePath};
}

}  // namespace

// The server comes first so that baseUrl is known early; both have to be up before a preparation
// sets replies or shell answers.
const std::vector<SimStep>& startSteps() {
  static const std::vector<SimStep> steps = {
      {"game server", gameServer},
      {"Java shell", javaShell},
  };
  return steps;
}

// Each step leans on the one before: the path for the scene, the scene for the login, the login's
// reply for the map layer that the frames wait for.
const std::vector<SimStep>& homeSteps() {
  static const std::vector<SimStep> steps = {
      {"resource path", resourcePath},
      {"renderer start", rendererStart},
      {"platform login", platformLogin},
      {"frames", frames},
  };
  return steps;
}

// Kept apart from the lists above because a screen's own steps run between them and the picture.
const SimStep& screenshotStep() {
  static const SimStep step = {"screenshot", screenshot};
  return step;
}

}  // namespace sim
