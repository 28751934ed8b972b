/*
 * Takes the city out of play when a world-map scene opens and gives it back once when that scene
 * ends. leave records the wish and the last step, and the pop happens there or in onSceneRunning,
 * whichever finds the scene running. Both the pop and the end at logout finish in backToCity.
 */
#include "worldmaps/DVWorldMapPassage.h"

#include <utility>

#include "citymap/DVMapLayer.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"

void DVWorldMapPassage::enterFromCity() {
  if (DVMapLayer* map = DVRootLayer::getMapLayer()) map->setIsTouchEnabled(false);
  if (DVPanelLayer* panel = DVRootLayer::getPanelLayer()) {
    panel->setIsTouchEnabled(false);
    panel->setIsVisible(false);
  }
}

bool DVWorldMapPassage::leave(engine::Node* sceneLayer, std::function<void()> lastStep) {
  if (m_leaving) return false;
  m_leaving = true;
  m_lastStep = std::move(lastStep);
  if (isRunningScene(sceneLayer)) popNow();
  return true;
}

void DVWorldMapPassage::onSceneRunning(engine::Node* sceneLayer) {
  if (m_leaving && !m_popped && isRunningScene(sceneLayer)) popNow();
}

bool DVWorldMapPassage::isRunningScene(engine::Node* sceneLayer) {
  engine::Scene* running = engine::Director::sharedDirector()->getRunningScene();
  return running && sceneLayer && sceneLayer->getParent() == running;
}

void DVWorldMapPassage::endAtLogout(std::function<void()> lastStep) {
  if (m_popped) return;
  m_leaving = true;
  m_lastStep = std::move(lastStep);
  backToCity();
}

void DVWorldMapPassage::popNow() {
  // popScene takes off whatever scene is on top, so both callers check isRunningScene first.
  engine::Director::sharedDirector()->popScene();
  backToCity();
}

void DVWorldMapPassage::backToCity() {
  // Set before the last step runs, so that onSceneRunning or endAtLogout called from within it
  // does nothing.
  m_popped = true;
  DVRootLayer::closeJunJiYing();
  if (m_lastStep) m_lastStep();
}
