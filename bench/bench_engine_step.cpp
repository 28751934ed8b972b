// One engine frame without drawing: a scene of 2,000 nodes, half of them
// moving back and forth forever (RepeatForever of a Sequence of two MoveBy).
#include <benchmark/benchmark.h>

#include "host/engine/Engine.h"

using namespace engine;

namespace {

constexpr int kNodes = 2000;

void BM_EngineStep(benchmark::State& state) {
  Director* director = Director::sharedDirector();
  director->setWinSize(Size(960, 540));
  Scene* scene = Scene::node();
  for (int i = 0; i < kNodes; ++i) {
    Node* node = Node::node();
    node->setPosition(Point(static_cast<float>(i % 960), static_cast<float>(i % 540)));
    scene->addChild(node, i % 7);
    if (i % 2 == 0) {
      node->runAction(RepeatForever::create(
          Sequence::create(MoveBy::create(1, Point(20, 0)), MoveBy::create(1, Point(-20, 0)), nullptr)));
    }
  }
  director->runWithScene(scene);
  director->step(0);

  for (auto _ : state) director->step(1.0f / 60);

  state.counters["per_node"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kNodes,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  director->end();
  director->step(0);
}

BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond);

}  // namespace
