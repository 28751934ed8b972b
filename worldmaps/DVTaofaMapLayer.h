// The crusade map: 21 rebel cities on one picture, each in one of three looks
// (open, highlighted, locked), with a name plate, a "name level级" label and
// the enemy figure guarding it. City n is open once the cities before it are
// beaten (n - 1 <= progress). A tap on an open city opens the crusade and
// stratagem menu; a finger held 0.8 s on any city shows its tip for 2.5 s; a
// drag moves the map within its picture. The layer asks for the enemies
// itself when it is made and again on "TAOFA_CHANGED_NOTIFY".
//
// The city list "taofa/taofa.plist" is read once, when the layer is made;
// touches and looks read no file. Figures go only to the cities 1-21, one per
// city (a new enemy replaces the old figure); the enemy officer of every city
// is kept so the stratagem dialog gets the selected city's own.
//
// At logout the map ends as it leaves, but reloads no city.
//
// Rendering thread only (touches, timers, replies, notifications); nothing is
// locked.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "citymap/DVPushedScreen.h"
#include "host/engine/Geometry.h"
#include "host/engine/Layer.h"
#include "model/dorvamodel.pb.h"
#include "platform/net/TKHttpRequestDelegate.h"
#include "platform/services/DVNotificationInterface.h"
#include "worldmaps/DVRebelMap.h"
#include "worldmaps/DVWorldMapPassage.h"

struct json_object;

namespace engine {
class Object;
class Node;
class Set;
class Sprite;
}  // namespace engine

class DVMenu;
class DVOfficerSprite;
class DVTaofaTipSprite;

// The crusade's cities, their plates' tags (900 + id) and the map picture.
constexpr int kTaofaCities = 21;
constexpr int kTaofaPlateTagBase = 900;
constexpr float kTaofaMapWidth = 886;
constexpr float kTaofaMapHeight = 672;

class DVTaofaMapLayer : public engine::Layer,
                        public TKHttpRequestDelegate,
                        public DVNotificationInterface,
                        public DVPushedScreen {
 public:
  // One city of "taofa/taofa.plist", read once.
  struct City {
    std::string stem;  // "img": frames "<stem>_1.png" open, "_2" highlighted, "_3" locked
    engine::Point loc;  // "loc", design space, y down
  };

  // Made and initialised, autoreleased; null when the initialisation fails.
  static DVTaofaMapLayer* node();
  ~DVTaofaMapLayer() override;

  void ccTouchesBegan(engine::Set* touches) override;
  void ccTouchesMoved(engine::Set* touches) override;
  void ccTouchesEnded(engine::Set* touches) override;
  void ccTouchesCancelled(engine::Set* touches) override;
  bool init() override;
  void onHttpRequestResponse(TKHttpRequest* request, json_object* reply) override;
  void onHttpRequestError(TKHttpRequest* request, const char* error) override;
  void onNotification(std::string name) override;
  void onEnter() override;

  // --- The layer's own steps ---
  // Progress, looks, figures and the officer records of a reply.
  void loadOfficers(json_object* reply);
  void refreshCities(int progress);
  void setNormal(engine::Sprite* city);
  void setHighlight(engine::Sprite* city);
  // The city (locked ones too) under a window point, which becomes the
  // selected city; null when none.
  engine::Sprite* getTouchableSpriteOnPoint(const engine::Point& point);
  void handleTapEvent(engine::Sprite* city);
  void openMenu(const engine::Point& point);
  bool closeMenu();
  void timer(float dt);
  void taofa(engine::Object* sender);
  void jimou(engine::Object* sender);
  engine::Point getLongClickPoint(const engine::Point& point) const;
  void timerLongClick(float dt);
  void closeTipPanl(engine::Node* node);

  // Leaves the scene once through the passage; `reload` asks the server for
  // the shown city afterwards. False when it is leaving already.
  bool leave(bool reload);
  void endAtLogout() override;
  bool isLeaving() const { return m_passage.isLeaving(); }
  // Whether the layer's scene is the director's running one.
  bool isInRunningScene() const;

  // --- State ---
  bool isOpen(int id) const { return DVRebelMap::isOpen(id, m_progress); }
  int progress() const { return m_progress; }
  int provisions() const { return m_provisions; }
  int selectedCity() const { return m_selectedCity; }
  engine::Sprite* city(int id) const;
  engine::Sprite* plate(int id) const;
  DVOfficerSprite* figure(int id) const;
  const dorva_model::Officer& cityOfficer(int id) const;
  const std::string& cityName(int id) const;
  const City& cityRecord(int id) const;
  DVMenu* menu() const { return m_menu; }
  engine::Node* tip() const;
  engine::Sprite* background() const { return m_background; }

 private:
  bool readCities();
  void buildCities();
  void sendEnemiesRequest();
  std::string frameOf(int id, int look) const;
  void stopLongPress();
  static bool validId(int id) { return id >= 1 && id <= kTaofaCities; }

  bool m_longPressFired = false;
  std::vector<std::string> m_cityNames;  // by id - 1
  engine::Point m_tipPosition;
  DVTaofaTipSprite* m_tip = nullptr;  // on the parent while shown
  bool m_tipShown = false;
  engine::Sprite* m_longPressCity = nullptr;  // a child of the batch
  engine::Point m_lastTouch;
  dorva_model::Officer m_officer;  // the last enemy read
  bool m_tap = false;
  DVMenu* m_menu = nullptr;  // a child
  int m_selectedCity = 0;
  int m_progress = 0;
  int m_provisions = 0;
  engine::Sprite* m_pressedCity = nullptr;  // a child of the batch
  engine::Sprite* m_background = nullptr;   // a child
  std::array<engine::Sprite*, kTaofaCities> m_cities{};
  std::array<engine::Sprite*, kTaofaCities> m_plates{};
  std::array<DVOfficerSprite*, kTaofaCities> m_figures{};

  std::array<City, kTaofaCities> m_table{};
  std::array<dorva_model::Officer, kTaofaCities> m_cityOfficers{};  // empty without an enemy
  engine::Size m_windowSize;
  bool m_observing = false;
  DVWorldMapPassage m_passage;
};

// The one crusade map layer; cleared by its destructor.
extern DVTaofaMapLayer* taoFa;
