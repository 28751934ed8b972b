// The steps of a run, in the order the shell drives the core on a phone:
// server, JVM with the shell, resource path, renderer start, platform login,
// frames, screenshot.
#include <string>

#include "host/shell/JvmHost.h"
#include "sim/Screenshot.h"
#include "sim/SimStep.h"

namespace sim {

namespace {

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

StepResult resourcePath(SimContext&) {
  return {StepOutcome::NotAvailable,
          "the core has no resource-path native yet (the generated resources are in " DORVA_ASSETS_DIR ")"};
}

StepResult rendererStart(SimContext& context) {
  return {StepOutcome::NotAvailable, "the core has no renderer start yet (the surface would be " +
                                         std::to_string(context.frameWidth) + "x" +
                                         std::to_string(context.frameHeight) + ")"};
}

StepResult platformLogin(SimContext& context) {
  return {StepOutcome::NotAvailable,
          "the core has no login natives yet (the login would hand over " + context.baseUrl + ")"};
}

StepResult frames(SimContext&) {
  return {StepOutcome::NotAvailable, "without a renderer start there is no scene to step; the frame stays clear"};
}

StepResult screenshot(SimContext& context) {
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
