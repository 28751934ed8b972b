#include "sim/BattleScreenSteps.h"

#include <jni.h>

#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "battle/DVBattleGlobals.h"
#include "battle/DVBattleLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/android/EGLView.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/shell/JvmHost.h"
#include "platform/bridge/JavaText.h"
#include "sim/SimDriver.h"

namespace sim {

namespace {

// The value the shell hands over with a report; it comes back with the result.
constexpr int kReplayValue = 1;
// Wall time the report's reply and the hand-off may take.
constexpr double kReplySeconds = 10;
// Replay time the frames may run before a moment is given up.
constexpr float kReplayLimit = 120;
// The shell's name of the defender's common officer kind (5) in the attack.
const char* const kCommonOfficerName = "Diao Chan";
// The report's first round is the opening walk; the fighting starts with the second.
constexpr size_t kFirstFightingRound = 2;

StepResult failed(const std::string& what) { return {StepOutcome::Failed, what}; }

struct Fetched {
  bool attached = false;
  bool posted = false;
  bool played = false;
  size_t bytes = 0;
};

// On a thread of its own, as the shell does: the report through the data
// provider's PostRequest, then the play-battle native with its text.
Fetched fetchAndPlay(const std::string& url) {
  Fetched result;
  std::thread shell([&] {
    JNIEnv* env = nullptr;
    if (shell_host::jvm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return;
    result.attached = true;
    jclass provider = env->FindClass("com/talmek/dorva/apis/AbstractDataProvider");
    jmethodID post = provider ? env->GetStaticMethodID(provider, "PostRequest",
                                                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)"
                                                       "Ljava/lang/String;")
                              : nullptr;
    if (env->ExceptionCheck()) env->ExceptionClear();  // a shell without the class or the native
    jstring jurl = env->NewStringUTF(url.c_str());
    jstring empty = env->NewStringUTF("");
    auto report = post ? static_cast<jstring>(env->CallStaticObjectMethod(provider, post, jurl, empty, empty, 0))
                       : nullptr;
    result.posted = post && !env->ExceptionCheck() && report;
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (result.posted) {
      result.bytes = dorva_bridge::javaStringToUtf8(env, report).size();
      result.played = callShellStatic(env, "com/talmek/dorva/dorva", "playFightingMovieNative",
                                      "(Ljava/lang/String;I)V", {objectValue(report), intValue(kReplayValue)});
    }
    for (jobject local : {static_cast<jobject>(provider), static_cast<jobject>(jurl), static_cast<jobject>(empty),
                          static_cast<jobject>(report)}) {
      if (local) env->DeleteLocalRef(local);
    }
    shell_host::jvm()->DetachCurrentThread();
  });
  shell.join();
  return result;
}

StepResult play(SimContext& context, const char* method) {
  const std::string url = context.baseUrl + "battleService/" + method;
  const Fetched fetched = fetchAndPlay(url);
  if (!fetched.attached) return failed("no shell thread could attach to the JVM");
  if (!fetched.posted) return failed("AbstractDataProvider.PostRequest could not be called");
  if (!fetched.played) return {StepOutcome::NotAvailable, "the core has no playFightingMovieNative yet"};
  // The hand-off runs at the start of a frame; the replay's time starts there.
  const int frames = renderUntil([] { return battleLayer != nullptr; }, kReplySeconds);
  if (frames < 0) return failed("the report of " + url + " started no replay");
  return {StepOutcome::Done, "on a shell thread: AbstractDataProvider.PostRequest(" + url + ") gave a report of " +
                                 std::to_string(fetched.bytes) + " bytes, then dorva.playFightingMovieNative(report, " +
                                 std::to_string(kReplayValue) + "); the replay's scene after " +
                                 std::to_string(frames) + " frames"};
}

// Counted frames until `reached` holds, then `seconds` more; the replay time
// of the last frame.
bool framesUntil(const std::function<bool(DVBattleLayer*)>& reached, float seconds, float& replayTime) {
  DVBattleLayer* layer = battleLayer;
  int frames = 0;
  while (layer && battleLayer == layer && !reached(layer)) {
    if (++frames * kFrameTime > kReplayLimit) return false;
    renderFrame(kFrameTime);
  }
  if (!layer || battleLayer != layer) return false;
  const int more = static_cast<int>(seconds / kFrameTime + 0.5f);
  renderFrames(more);
  replayTime = static_cast<float>(frames + more) * kFrameTime;
  return battleLayer == layer;
}

std::string seconds(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f s", value);
  return text;
}

StepResult framesIntoFirstFight(float into, const char* what) {
  float replayTime = 0;
  if (!framesUntil([](DVBattleLayer* layer) { return layer->roundIndex() >= kFirstFightingRound; }, into,
                   replayTime)) {
    return failed("the replay never reached its first fighting round");
  }
  return {StepOutcome::Done, "frames of 1/60 s to the replay time " + seconds(replayTime) + ", " +
                                 seconds(into) + " into the first fighting round: " + what};
}

}  // namespace

StepResult largeScreen(SimContext&) {
  shell_host::setAnswer("ishigh_Screen", "true");
  return {StepOutcome::Done, "the shell's ishigh_Screen answers true"};
}

StepResult officerNames(SimContext&) {
  shell_host::setAnswer("getOfficerName", kCommonOfficerName);
  return {StepOutcome::Done, std::string("the shell's getOfficerName answers \"") + kCommonOfficerName + "\""};
}

StepResult playDuel(SimContext& context) { return play(context, "duel"); }

StepResult playAttack(SimContext& context) { return play(context, "attack"); }

StepResult duelMidSkill(SimContext&) {
  return framesIntoFirstFight(1.0f, "the attacking officer mid-skill 1108");
}

StepResult attackMidRound(SimContext&) {
  return framesIntoFirstFight(8.0f, "groups and officers of both sides, hits, a reflect, lowered points");
}

StepResult attackVictory(SimContext& context) {
  constexpr float kAfterEnd = 1.2f;
  float replayTime = 0;
  if (!framesUntil([](DVBattleLayer* layer) { return layer->allRoundsPlayed(); }, kAfterEnd, replayTime)) {
    return failed("the replay never reached its end of battle");
  }
  if (battleLayer->resultShown()) return failed("the result screen opened before the picture");
  // The picture is this frame; the run goes on to the result's answer.
  std::vector<uint8_t> drawn = android_host::EGLView::sharedOpenGLView()->readPixels();
  if (drawn.size() != context.frame.size()) return failed("the frame could not be read back");
  context.frame = std::move(drawn);
  context.pictureKept = true;
  return {StepOutcome::Done, "frames of 1/60 s to the replay time " + seconds(replayTime) + ", " +
                                 seconds(kAfterEnd) + " after the end of battle: the picture is taken here"};
}

StepResult answerResult(SimContext& context) {
  DVBattleLayer* layer = battleLayer;
  if (!layer) return failed("no replay runs");
  // The handle is the last argument of the shell's result screen.
  std::string args;
  float replayTime = 0;
  const auto opened = [&](DVBattleLayer*) {
    for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
      if (call.method == "fightingMovieEnded") args = call.args;
    }
    return !args.empty();
  };
  if (!framesUntil(opened, 0, replayTime)) return failed("the shell's result screen never opened");
  const int handle = std::stoi(args.substr(args.rfind(',') + 1));
  callShellStatic(context.env, "com/talmek/dorva/dorva", "fightingResultNative", "(II)V",
                  {intValue(handle), intValue(kReplayValue)});
  renderFrames(2);
  engine::Scene* running = engine::Director::sharedDirector()->getRunningScene();
  if (battleLayer || !rootLayer || rootLayer->getParent() != running) {
    return failed("the city scene did not come back after the answer");
  }
  return {StepOutcome::Done, "fightingMovieEnded after " + seconds(replayTime) +
                                 " more; dorva.fightingResultNative(" + std::to_string(handle) + ", " +
                                 std::to_string(kReplayValue) + "): the city scene runs again"};
}

}  // namespace sim
