// A clean engine for each test: a 960 x 540 window, no scene, no timers,
// no actions, no touch delegates, an empty autorelease pool.
#pragma once

#include <gtest/gtest.h>

#include "host/engine/Engine.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }

  static engine::Director* director() { return engine::Director::sharedDirector(); }
  static engine::Scheduler* scheduler() { return engine::Scheduler::sharedScheduler(); }

  // A running scene, entered by the first frame.
  static engine::Scene* runScene() {
    engine::Scene* scene = engine::Scene::node();
    director()->runWithScene(scene);
    director()->step(0);
    return scene;
  }

  static void steps(int count, float dt) {
    for (int i = 0; i < count; ++i) director()->step(dt);
  }

 private:
  static void reset() {
    director()->setWinSize(engine::Size(960, 540));
    director()->end();
    director()->step(0);
  }
};

// Counts its destruction, to prove how often an object was released.
class Probe : public engine::Object {
 public:
  explicit Probe(int* destroyed) : m_destroyed(destroyed) {}
  ~Probe() override { ++*m_destroyed; }

 private:
  int* m_destroyed;
};
