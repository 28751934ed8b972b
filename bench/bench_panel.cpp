// The control panel of the canned player, drawn into the EGL pbuffer at
// 960 x 540, with the stand-in shell in a real JVM drawing its texts.
//
// PropertyChange: one "USER_PROPERTY_CHANGE_NOTIFY" as the shell delivers it,
// with fame, gold, honour and diamonds changed: the fame label is drawn again
// by the shell, the digit labels are rebuilt in the core.
// NothingChanged: the same notification with the properties unchanged; the
// shell draws nothing (text_drawings counts its text drawings).
// HarvestAllFrame: 50 notifications, one per gain as a harvest of 50
// buildings posts them, then the frame that shows the result.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchWindow.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Engine.h"
#include "host/shell/JvmHost.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVRenderThread.h"
#include "platform/services/DVNotificationCenter.h"

namespace {

using bench_window::kHeight;
using bench_window::kWidth;
constexpr int kHarvestGains = 50;
const char* const kPropertyChange = "USER_PROPERTY_CHANGE_NOTIFY";

dorva_model::User_UserProperty* properties() { return userInfo.mutable_user()->mutable_userproperty(); }

// The canned player's panel over the map in the pbuffer, once per process.
DVPanelLayer* panel() {
  static DVPanelLayer* shown = [] {
    shell_host::startJvm();
    DVRenderThread::setCurrentThread();
    bench_window::open(DORVA_ASSETS_DIR "/");
    engine::Director* director = engine::Director::sharedDirector();
    director->runWithScene(DVRootLayer::scene());
    director->step(0);

    dorva_model::User* user = userInfo.mutable_user();
    user->set_id(1001);
    user->set_name("赵云 Zilong");
    user->set_image("head/head_12.png");
    user->set_country(2);
    user->mutable_vip()->set_isvip(true);
    properties()->set_rank(6);
    properties()->set_fame(4700);
    properties()->set_gold(58200);
    properties()->set_honor(260);
    properties()->set_diamond(120);
    currentUser = 1001;
    DVRootLayer::refreshGame();
    director->step(1.0f / 60);
    return DVRootLayer::getPanelLayer();
  }();
  return shown;
}

void post() { DVNotificationCenter::defaultCenter()->postNotificationNative(kPropertyChange); }

size_t textDrawings() {
  size_t drawings = 0;
  for (const shell_host::ShellCall& call : shell_host::recordedCalls()) drawings += call.method == "createTextBitmap";
  return drawings;
}

void BM_PropertyChange(benchmark::State& state) {
  panel();
  int step = 0;
  for (auto _ : state) {
    ++step;
    properties()->set_fame(4700 + step % 1000);
    properties()->set_gold(58200 + step);
    properties()->set_honor(260 + step % 50);
    properties()->set_diamond(120 + step % 7);
    post();
    if (step % 4096 == 0) shell_host::clearRecordedCalls();
  }
}
BENCHMARK(BM_PropertyChange)->Unit(benchmark::kMicrosecond);

void BM_NothingChanged(benchmark::State& state) {
  panel();
  post();
  shell_host::clearRecordedCalls();
  for (auto _ : state) post();
  state.counters["text_drawings"] = static_cast<double>(textDrawings());
}
BENCHMARK(BM_NothingChanged)->Unit(benchmark::kMicrosecond);

void BM_HarvestAllFrame(benchmark::State& state) {
  panel();
  engine::Director* director = engine::Director::sharedDirector();
  int gains = 0;
  for (auto _ : state) {
    for (int gain = 0; gain < kHarvestGains; ++gain) {
      ++gains;
      properties()->set_fame(4700 + gains % 1000);
      properties()->set_gold(58200 + gains);
      post();
    }
    director->step(1.0f / 60);
    shell_host::clearRecordedCalls();
  }
}
BENCHMARK(BM_HarvestAllFrame)->Unit(benchmark::kMillisecond);

}  // namespace
