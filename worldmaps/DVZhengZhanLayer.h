// The world campaign's map: one chapter of rebel cities at a time over the
// chapter's picture, a town, name plate and label per city, the enemy figure
// guarding a city, and yellow lines between consecutive open cities. A city
// is open when every city before it has been beaten (id - 1 <= progress).
//
// The chapter is chosen once, by the first enterNextPian; later entries keep
// it until the scene clears the chosen flag to move to another chapter. The
// deciding city index is held to the table and the chapter to 1-13, so any
// progress of the server shows a chapter; an empty table gives an empty map.
//
// Rebuilding the cities closes the menu, stops a long press and forgets the
// touched city, so nothing uses a freed record; menu actions find the
// selected city by its id.
//
// Rendering thread only; nothing is locked.
#pragma once

#include <string>

#include "host/engine/Geometry.h"
#include "host/engine/Layer.h"

namespace dorva_model {
class WorldCampaign;
class Enemies;
}  // namespace dorva_model
namespace engine {
class Array;
class Dictionary;
class Object;
class Node;
class Set;
class Sprite;
}  // namespace engine

class CityInfo;
class DVMenu;

// Tag of the line drawer among the layer's children.
constexpr int kZhengZhanLineTag = 99;
// Towns are tagged 100 + their position in the city table.
constexpr int kZhengZhanTownTagBase = 100;
// The newcomer guide: the arrow, the adviser and the adviser's text (a child of the adviser).
constexpr int kZhengZhanArrowTag = 100001;
constexpr int kZhengZhanGuideTag = 100002;
constexpr int kZhengZhanGuideTextTag = 100003;

class DVZhengZhanLayer : public engine::Layer {
 public:
  // Made and initialised, autoreleased; null when the initialisation fails.
  static DVZhengZhanLayer* node();
  ~DVZhengZhanLayer() override;

  void ccTouchesBegan(engine::Set* touches) override;
  void ccTouchesMoved(engine::Set* touches) override;
  void ccTouchesEnded(engine::Set* touches) override;
  void ccTouchesCancelled(engine::Set* touches) override;
  bool init() override;

  // Keeps the campaign and the city table (retained) and the city index (-1:
  // the campaign's progress); decides and lays out the chapter when it has
  // not been chosen yet.
  void enterNextPian(dorva_model::WorldCampaign* campaign, engine::Array* cityTable, int cityIndex);
  // Rebuilds the shown chapter's cities, their figures and the lines.
  void refreshWordMap();
  int getChater() const { return m_chapter; }
  bool getIsFirst() const { return m_chapterChosen; }
  void setIsFirst(bool chosen) { m_chapterChosen = chosen; }
  // Ids of the first and last city of the shown chapter; 0 when it has none.
  int getFirstCityId() const;
  int getLastCityId() const;
  // Stops the menu's timer and every action of the layer, removes the menu.
  bool closeMenu();

  // Places the enemy of {"enemy": {...}} on the selected city; text that is
  // no JSON object or has no "enemy" object changes nothing.
  void loadOfficerByJson(const char* json);

  // --- The layer's own steps ---
  void openMenu(const engine::Point& point);
  void handelEvent(CityInfo* city);
  void callTaoFa(engine::Object* sender);
  void callJiMou(engine::Object* sender);
  void timer(float dt);
  CityInfo* getTouchSprite(const engine::Point& point);
  void setHighLight(CityInfo* city, bool on);
  std::string getHighOrNomalTownName(const CityInfo* city) const;
  // Reads the type (and for type 3 the level) into the city; the town frame
  // name for the city's state.
  std::string initTownName(CityInfo* city, const engine::Dictionary* entry);
  void loadOfficers();
  engine::Point getLongClickPoint(const engine::Point& point) const;
  void timerLongClick(float dt);
  void closeTipPanl(engine::Node* node);
  // The arrow over the next city and the adviser's advice while the
  // progress is below 3, the congratulation once at 3.
  void newComerGuide();
  // Hides the adviser; removes it once the progress is above 2.
  void visibleFalse();

  // The adviser's texts.
  static const char* const PVE_TIP_FULL_CAPTION;
  static const char* const PVE_TIP_ENIEMY;
  static const char* const PVE_TIP_ENIEMY2;
  static const char* const PVE_TIP_ENIEMY_MASTER;
  static const char* const PVE_TIP_NEED_REST;

  // --- State ---
  int progress() const;
  engine::Array* cities() const { return m_cities; }
  CityInfo* cityWithId(int id) const;
  CityInfo* touchedCity() const { return m_touchedCity; }
  int selectedCity() const { return m_selectedCity; }
  int cityIndex() const { return m_cityIndex; }
  engine::Sprite* background() const { return m_background; }
  DVMenu* menu() const { return m_menu; }
  engine::Node* tip() const { return m_tipShown ? m_tip : nullptr; }
  int guidedProgress() const { return m_guidedProgress; }

 private:
  void layOutChapter();
  void addCity(const engine::Dictionary* entry, int tableIndex);
  void placeEnemy(CityInfo* city, const dorva_model::Enemies& enemy);
  void stopLongPress();
  void menuDelayEnded();

  int m_cityIndex = 0;
  dorva_model::WorldCampaign* m_campaign = nullptr;
  int m_selectedCity = 0;
  engine::Sprite* m_background = nullptr;  // a child
  CityInfo* m_touchedCity = nullptr;       // an element of m_cities
  engine::Array* m_cities = nullptr;       // owned
  DVMenu* m_menu = nullptr;                // a child
  engine::Point m_lastTouch;
  engine::Size m_windowSize;
  engine::Size m_pictureSize;  // (0, 0) without a picture
  bool m_tap = false;
  bool m_chapterChosen = false;
  int m_chapter = 0;
  engine::Array* m_cityTable = nullptr;  // retained
  bool m_longPressFired = false;
  engine::Point m_tipPosition;
  engine::Node* m_tip = nullptr;
  bool m_tipShown = false;
  int m_guidedProgress = -1;
};

// The one campaign map layer; cleared by its destructor.
extern DVZhengZhanLayer* zhengzhan;
