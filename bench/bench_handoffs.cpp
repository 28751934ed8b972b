// Unscheduling a target while n hand-offs of other targets wait for the next
// tick (n = 1,000 and 100,000: a worker may hand off many replies within one
// frame): the target's one waiting hand-off is taken out and its object
// released. The time should not grow with n.
#include <benchmark/benchmark.h>

#include <vector>

#include "host/engine/Engine.h"

using namespace engine;

namespace {

class Receiver : public Node {
 public:
  void receive(Object*) {}
};

void BM_UnscheduleWithWaitingHandOffs(benchmark::State& state) {
  Scheduler* scheduler = Scheduler::sharedScheduler();
  const ObjectSelector receive = selector(&Receiver::receive);
  std::vector<Receiver*> others;
  for (int i = 0; i < state.range(0); ++i) {
    others.push_back(new Receiver());
    scheduler->scheduleSelector(receive, others.back(), nullptr, 0, false);
  }
  auto* target = new Receiver();
  auto* object = new Object();
  for (auto _ : state) {
    scheduler->scheduleSelector(receive, target, object, 0, false);
    scheduler->unscheduleAllSelectorsForTarget(target);
  }
  scheduler->unscheduleAllSelectors();
  object->release();
  target->release();
  for (Receiver* other : others) other->release();
}

BENCHMARK(BM_UnscheduleWithWaitingHandOffs)->Arg(1000)->Arg(100000)->Unit(benchmark::kNanosecond);

}  // namespace
