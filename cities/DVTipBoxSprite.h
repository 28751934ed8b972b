// The long-press information box of a sub city (mode 1), an auxiliary city
// (mode 2) and the training platform (mode 3): title, level, income or
// salary, progress bars with percentages, and countdowns ticking once a
// second. It computes what it shows from the record it is handed and the
// player's records, and never sends a request.
//
// Every fraction it shows is held to 0..1 and every division guards its zero
// (level 0 without an officer, an upgrade of level 0). In mode 1 starting the
// counting-down tick stops the counting-up one and the reverse.
//
// Ownership: its creator keeps one per sprite (a reference), fills it on
// every long press and puts it on the control panel; it never removes itself.
// The records are not owned and must outlive the fill and the ticks.
//
// Thread: rendering thread only; the ticks are engine selectors.
#pragma once

#include "host/engine/Sprite.h"

namespace dorva_model {
class AuxiliaryCity;
class Building;
class SubCity;
}  // namespace dorva_model

namespace engine {
class LabelTTF;
}

class DVTipBoxSprite : public engine::Sprite {
 public:
  static constexpr int kSubCityMode = 1;
  static constexpr int kAuxiliaryCityMode = 2;
  static constexpr int kTrainingPlatformMode = 3;
  // Children of mode 3.
  static constexpr int kBarTag = 239;
  static constexpr int kTrainingBackgroundTag = 901;
  static constexpr int kIdleImageTag = 902;
  static constexpr int kStatusTag = 246;

  // The box of the mode with its fixed labels, autoreleased.
  static DVTipBoxSprite* create(int mode);
  explicit DVTipBoxSprite(int mode) : m_mode(mode) {}
  ~DVTipBoxSprite() override;
  // The empty sprite, then setCityUi.
  bool init() override;

  void setSubCityModel(const dorva_model::SubCity* record) { m_subCity = record; }
  void setFuchengModel(const dorva_model::AuxiliaryCity* record) { m_auxiliaryCity = record; }
  void setDianjiangModel(const dorva_model::Building* record) { m_platform = record; }
  // Fills the box from the record and (re)starts its tick.
  void setCityData();

  // The ticks: counting down (every mode), counting up (mode 1).
  void shengyuTime(float elapsed);
  void increaseTime(float elapsed);
  // The seconds as a clock text in the label.
  void formatTime(engine::LabelTTF* label, int seconds);
  int getFuchengDefendSalary() const;
  void setFuchengIncomeProgress();
  void setCityUi();

  // --- State for the screens and tests ---
  int getMode() const { return m_mode; }
  double getIncomeTime() const { return m_incomeTime; }
  int getIncomeCountdown() const { return m_incomeCountdown; }
  int getUpgradeCountdown() const { return m_upgradeCountdown; }
  int getTrainingCountdown() const { return m_trainingCountdown; }
  engine::LabelTTF* titleLabel() const { return m_title; }
  engine::LabelTTF* levelLabel() const { return m_level; }
  engine::LabelTTF* salaryLabel() const { return m_salary; }
  engine::LabelTTF* secondSalaryLabel() const { return m_secondSalary; }
  engine::Sprite* firstBar() const { return m_firstBar; }
  engine::LabelTTF* firstPercentLabel() const { return m_firstPercent; }
  engine::LabelTTF* captionLabel() const { return m_caption; }
  engine::LabelTTF* firstTimeLabel() const { return m_firstTime; }
  engine::Sprite* secondBar() const { return m_secondBar; }
  engine::LabelTTF* secondPercentLabel() const { return m_secondPercent; }
  engine::LabelTTF* secondTimeLabel() const { return m_secondTime; }
  engine::LabelTTF* officerLevelLabel() const { return m_officerLevel; }
  engine::LabelTTF* officerNameLabel() const { return m_officerName; }
  engine::LabelTTF* experienceLabel() const { return m_experience; }
  engine::LabelTTF* statusLabel() const { return m_status; }
  engine::LabelTTF* trainingTimeLabel() const { return m_trainingTime; }
  // The fraction a bar was last filled to (0..1).
  float firstBarFraction() const { return m_firstFraction; }
  float secondBarFraction() const { return m_secondFraction; }
  float barWidth() const { return m_barWidth; }

 private:
  void fillSubCity();
  void fillAuxiliaryCity();
  void fillTrainingPlatform();
  // Mode 3's labels, made on the first fill.
  void makeTrainingLabels();
  // The bar's width becomes the bar width times the fraction, held to 0..1.
  void fillBar(engine::Sprite* bar, float fraction, float* shown);
  // A tick (re)started; in mode 1 the opposite tick stops.
  void startCountdown();
  void startCountUp();

  int m_mode;
  const dorva_model::SubCity* m_subCity = nullptr;
  const dorva_model::AuxiliaryCity* m_auxiliaryCity = nullptr;
  const dorva_model::Building* m_platform = nullptr;
  float m_barWidth = 0;
  double m_incomeTime = 0;
  int m_incomeCountdown = 0;
  int m_upgradeCountdown = 0;
  int m_trainingCountdown = 0;
  float m_firstFraction = 0;
  float m_secondFraction = 0;
  // The children (owned by the tree).
  engine::LabelTTF* m_title = nullptr;
  engine::LabelTTF* m_level = nullptr;
  engine::LabelTTF* m_salary = nullptr;
  engine::LabelTTF* m_secondSalary = nullptr;
  engine::Sprite* m_firstBar = nullptr;
  engine::LabelTTF* m_firstPercent = nullptr;
  engine::LabelTTF* m_caption = nullptr;
  engine::LabelTTF* m_firstTime = nullptr;
  engine::Sprite* m_secondBar = nullptr;
  engine::LabelTTF* m_secondPercent = nullptr;
  engine::LabelTTF* m_secondCaption = nullptr;
  engine::LabelTTF* m_secondTime = nullptr;
  engine::LabelTTF* m_officerLevel = nullptr;
  engine::LabelTTF* m_officerName = nullptr;
  engine::LabelTTF* m_experienceCaption = nullptr;
  engine::LabelTTF* m_experience = nullptr;
  engine::LabelTTF* m_status = nullptr;
  engine::LabelTTF* m_timeCaption = nullptr;
  engine::LabelTTF* m_trainingTime = nullptr;
};
