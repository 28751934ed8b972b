// The campaign scene's root layer: the previous- and next-chapter buttons
// with the titles of the chapters they lead to, the shell's campaign view
// (reply text, chapter, title), and the reload of the enemies on the shell's
// "TAOFA_CHANGED_NOTIFY". A reply whose status is not 2 leaves the scene.
// Once leaving, the layer ignores every reply and notification. At logout
// the scene ends as it leaves.
//
// Rendering thread only; the replies and notifications arrive there.
#pragma once

#include <string>

#include "citymap/DVPushedScreen.h"
#include "host/engine/Geometry.h"
#include "host/engine/Layer.h"
#include "platform/net/TKHttpRequestDelegate.h"
#include "platform/services/DVNotificationInterface.h"
#include "worldmaps/DVWorldMapPassage.h"

struct json_object;

namespace engine {
class Array;
class LabelTTF;
class Menu;
class Object;
class Sprite;
}  // namespace engine

// The enemies request's tag.
constexpr int kLoadEnemiesTag = 999;

class DVZhengZhanRootLayer : public engine::Layer,
                             public DVNotificationInterface,
                             public TKHttpRequestDelegate,
                             public DVPushedScreen {
 public:
  // The chapter titles, by chapter - 1.
  static const char* const campaigns[13];
  // The title of a chapter held to 1-13.
  static const char* titleOf(int chapter);
  // The live root layer of the campaign scene, or null.
  static DVZhengZhanRootLayer* live();

  ~DVZhengZhanRootLayer() override;
  void onNotification(std::string name) override;
  void onHttpRequestResponse(TKHttpRequest* request, json_object* reply) override;
  void onHttpRequestError(TKHttpRequest* request, const char* error) override;
  void onEnter() override;

  // False only when the engine layer's initialisation fails.
  bool initRootLayer(json_object* reply);
  // The two buttons and their titles for the shown chapter.
  void initButton();
  void goUpCampaigns(engine::Object* sender);
  void goNextCampaigns(engine::Object* sender);
  void sendRequestAndLoadEnemies();

  // Leaves the scene once (see DVZhengZhanScene::back).
  void leave();
  void endAtLogout() override;

  engine::Menu* upMenu() const { return m_upMenu; }
  engine::Menu* nextMenu() const { return m_nextMenu; }
  engine::Sprite* nextSign() const { return m_nextSign; }
  engine::LabelTTF* upTitle() const { return m_upTitle; }
  engine::LabelTTF* nextTitle() const { return m_nextTitle; }
  int cityIndex() const { return m_cityIndex; }
  const DVWorldMapPassage& passage() const { return m_passage; }

 private:
  engine::Array* readCityTable();
  void enterChapter(int cityIndex);
  void tellShellTheChapter();
  void removeNextSide();
  void removeUpSide();
  engine::LabelTTF* makeTitle(int chapter);

  engine::Size m_windowSize;
  engine::Menu* m_upMenu = nullptr;      // a child
  engine::Menu* m_nextMenu = nullptr;    // a child
  engine::Sprite* m_nextSign = nullptr;  // a child
  engine::LabelTTF* m_upTitle = nullptr;    // a child
  engine::LabelTTF* m_nextTitle = nullptr;  // a child
  int m_cityIndex = -1;
  bool m_observing = false;
  DVWorldMapPassage m_passage;
};
