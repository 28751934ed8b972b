// DVTipBoxSprite: filling the box from the sub city's, the auxiliary city's
// or the training platform's record.
#include <algorithm>
#include <cstdio>
#include <string>

#include "cities/DVTipBoxSprite.h"

#include "cities/DVCityIncome.h"
#include "citymap/DVDataDictionaries.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVRootLayer.h"
#include "host/engine/Dictionary.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/String.h"
#include "model/IntRange.h"
#include "model/ModelGlobals.h"
#include "platform/bridge/DVShellCalls.h"

namespace {

const char* const kFont = "ArialRoundedMTBold";
// Six hours in seconds. increaseTime uses a constant of its own with this value; if the two
// differed, the running clock and a fresh fill would disagree.
constexpr double kIncomeLimit = 21600;
constexpr double kSubCityIncomeSpan = 7200;
constexpr int kTrainingLimit = 28800;
// Eight hours for a VIP and four otherwise: the full length the training bar is measured against.
constexpr int kVipTrainingSpan = 28800;
constexpr int kTrainingSpan = 14400;
// Officers up to this xml id are common officers named by the shell.
constexpr int kLastCommonOfficer = 7;
// Skills that shorten a training.
struct TrainingSkill {
  int skill;
  double factor;
};
// The factors multiply when an officer has both skills: 10000 s become 8000, then 5600.
constexpr TrainingSkill kTrainingSkills[] = {{1122, 0.8}, {1123, 0.7}};

std::string format(const char* pattern, int value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

std::string levelText(int level) { return format("%d", level) + "级"; }

void show(engine::LabelTTF* label, const std::string& text) {
  if (label) label->setString(text);
}

// The name of an officer that the shell does not name: its dictionary entry,
// the entry "501", or the text "officerName".
std::string dictionaryName(int xmlId) {
  const engine::Dictionary* entry = dataEntry(m_officerDic, xmlId);
  if (!entry) entry = dataEntry(m_officerDic, 501);
  const auto* name = entry ? dynamic_cast<const engine::String*>(entry->objectForKey("name")) : nullptr;
  return name ? name->getString() : "officerName";
}

}  // namespace

// --- Mode 1: a sub city ---

void DVTipBoxSprite::fillSubCity() {
  const float m = mulResolution;
  if (m_caption) m_caption->setPosition(engine::Point(350, 240) * m);
  const dorva_model::SubCity* city = m_subCity;
  // Only a lot with a positive owner id is a player's city. Empty lots, ruins and bandits have
  // negative ids and leave the texts as they were.
  if (!city || city->ownerid() <= 0) return;

  // Whose city, which level.
  const char* pattern = city->ownercityid() == -1 ? "%s 的主城" : "%s 的辅城";
  const std::string owner = strTrim(city->owner().name());
  char title[256];
  std::snprintf(title, sizeof title, pattern, owner.c_str());
  show(m_title, title);
  show(m_level, levelText(city->level()));

  // The income gathered so far.
  const double gathered =
      std::clamp(city->hasgeneratedincometime() + elapsedSince(city->timestamp()), 0.0, kIncomeLimit);
  const float factor = officerFactor(city->officer().level(), city->level());
  // Time turns into income at 0.0015 of the city's salary per minute: two hours give 120 x 0.0015
  // = 0.18 of it, the six-hour limit 0.54, each times the officer's factor and added to the income
  // already in the record.
  const double salary = city->hasgeneratedincome() + static_cast<double>(citySalary(city->level())) *
                                                         (gathered / 60 * 0.0015) * static_cast<double>(factor);
  show(m_salary, format("%d", clampToInt(salary)));

  // The bar of the first two hours.
  const double fraction = gathered / kSubCityIncomeSpan;
  // The gathered time can be three times the span, so the fraction reaches up to 3; the text is
  // capped here and the bar inside fillBar. 1800 s give 25.
  const int percent = fraction > 1 ? 100 : static_cast<int>(fraction * 100);
  fillBar(m_firstBar, static_cast<float>(fraction), &m_firstFraction);
  show(m_firstPercent, format("%d%%", percent));

  // Counting down to two hours, or up from them.
  const int left = static_cast<int>(kSubCityIncomeSpan - gathered);
  // With 7000 s gathered the clock counts down from 200; with 9000 it counts up from 9000. The
  // cast drops the part of a second, so exactly two hours still takes the countdown branch,
  // standing at 0.
  if (left < 0) {
    show(m_caption, "收益已累积：");
    show(m_firstPercent, "100%");
    m_incomeTime = gathered;
    formatTime(m_firstTime, static_cast<int>(gathered));
    startCountUp();
  } else {
    show(m_caption, "收益剩余时间:");
    m_incomeTime = left;
    formatTime(m_firstTime, left);
    startCountdown();
  }
}

// --- Mode 2: an auxiliary city ---

void DVTipBoxSprite::fillAuxiliaryCity() {
  const dorva_model::AuxiliaryCity* city = m_auxiliaryCity;
  if (!city) return;

  // Whose city, which level, its salaries.
  const bool own = currentUser == userInfo.user().id();
  // The shown player is either the user, read from userInfo, or another one, read from person.
  const std::string& name = own ? userInfo.user().name() : person.user().name();
  char title[256];
  std::snprintf(title, sizeof title, "%s 的辅城", name.c_str());
  show(m_title, title);
  show(m_level, levelText(city->level()));
  show(m_salary, format("%d+", heldToInt(citySalary(city->level()))));
  show(m_secondSalary, format("%d", getFuchengDefendSalary()));

  // Income, then the upgrade.
  setFuchengIncomeProgress();
  // An upgrade is measured against 300 s per level, multiplied in long long so that a huge level
  // cannot overflow. Level 4 gives 1200 s; with 300 left the bar stands at 0.75.
  const int span = heldToInt(300LL * city->level());
  // std::clamp requires an upper bound not below the lower one, hence the max for a negative
  // level.
  const int upgrade =
      std::clamp(clampToInt(city->leftupgradetime() - elapsedSince(city->timestamp())), 0, std::max(0, span));
  const float fraction = span > 0 ? 1.0f - static_cast<float>(upgrade) / static_cast<float>(span) : 1.0f;
  m_upgradeCountdown = upgrade;
  formatTime(m_secondTime, upgrade);
  fillBar(m_secondBar, fraction, &m_secondFraction);
  show(m_secondPercent, format("%d%%", static_cast<int>(m_secondFraction * 100)));
  // setFuchengIncomeProgress has already started the tick; starting it again replaces it, so one
  // tick serves both clocks.
  startCountdown();
}

void DVTipBoxSprite::setFuchengIncomeProgress() {
  const dorva_model::AuxiliaryCity* city = m_auxiliaryCity;
  if (!city) return;
  const double left = city->generateincomelefttime() - elapsedSince(city->timestamp());
  // These starting values are the answer for a time that has run out (left below 0): full bar,
  // 100%, clock at 0.
  float fraction = 1;
  int percent = 100;
  int shown = 0;
  // More than six hours left shows an empty bar with the clock held at six hours. Within the
  // limit, 5400 s left give 1 - 5400 / 21600 = 0.75.
  if (left > kIncomeLimit) {
    fraction = 0;
    percent = 0;
    shown = static_cast<int>(kIncomeLimit);
  } else if (left >= 0) {
    fraction = static_cast<float>(1 - left / kIncomeLimit);
    percent = static_cast<int>(fraction * 100);
    shown = static_cast<int>(left);
  }
  fillBar(m_firstBar, fraction, &m_firstFraction);
  show(m_firstPercent, format("%d%%", percent));
  m_incomeCountdown = shown;
  formatTime(m_firstTime, shown);
  startCountdown();
}

int DVTipBoxSprite::getFuchengDefendSalary() const {
  const dorva_model::AuxiliaryCity* city = m_auxiliaryCity;
  if (!city) return 0;
  // For these lord ids the income stored in the record is the whole answer; otherwise income for
  // the defended time is worked out and added to it.
  if (city->lordid() == -100 || city->lordid() > 0) return city->hasgeneratedincome();
  const float defended = static_cast<float>(
      std::clamp(clampToInt(city->hasdefendedtime() + elapsedSince(city->timestamp())), 0,
                 static_cast<int>(kIncomeLimit)));
  const int officerLevel = city->officerid() >= 1 ? city->officer().level() : 0;
  // The rate is 0.003 per minute, twice that of a sub city, and incomeaddscale is a percentage: 20
  // multiplies by 1.2. A salary of 1000 over 7200 s gives 1000 x 1.2 x 0.36 = 432, times the
  // officer's factor, plus the stored income.
  const float salary = static_cast<float>(citySalary(city->level())) *
                           (static_cast<float>(userInfo.incomeaddscale()) * 0.01f + 1) * (defended / 60 * 0.003f) *
                           officerFactor(officerLevel, city->level()) +
                       static_cast<float>(city->hasgeneratedincome());
  return clampToInt(salary);
}

// --- Mode 3: the training platform ---

void DVTipBoxSprite::makeTrainingLabels() {
  // m_officerLevel stands for all seven labels, which are made together once and reused by later
  // fills.
  if (m_officerLevel) return;
  const float m = mulResolution;
  auto make = [this, m](const std::string& text, const engine::Point& at, int z, int tag) {
    engine::LabelTTF* label = engine::LabelTTF::labelWithString(text, kFont, 22);
    label->setColor(engine::Color3B{0, 0, 0});
    if (intVersion == kSmallAssetClass) label->setScale(0.7f);
    label->setPosition(at * m);
    addChild(label, z, tag);
    return label;
  };
  m_officerLevel = make("", engine::Point(450, 360), 0, engine::kNodeTagInvalid);
  m_officerName = make("", engine::Point(600, 360), 0, engine::kNodeTagInvalid);
  m_experienceCaption = make("将领经验：", engine::Point(420, 310), 0, engine::kNodeTagInvalid);
  m_experience = make("", engine::Point(600, 310), 0, engine::kNodeTagInvalid);
  // The status shares z 1 with the bar, which setCityUi added earlier, so its text lies over the
  // bar.
  m_status = make("", engine::Point(500, 270), 1, kStatusTag);
  m_timeCaption = make("剩余时间：", engine::Point(420, 220), 0, engine::kNodeTagInvalid);
  m_trainingTime = make("", engine::Point(600, 220), 0, engine::kNodeTagInvalid);
}

void DVTipBoxSprite::fillTrainingPlatform() {
  const dorva_model::Building* platform = m_platform;
  if (!platform || platform->xmlid() != 803) return;
  const float m = mulResolution;

  // An idle platform shows its idle picture only.
  if (platform->officerid() <= 0) {
    // The bar is hidden, not removed, because setCityUi makes it only once. The idle picture's z
    // of 2 puts it above the bar and any labels left from an earlier training.
    if (m_firstBar) m_firstBar->setIsVisible(false);
    if (engine::Node* background = getChildByTag(kTrainingBackgroundTag)) {
      background->setIsVisible(false);
      background->removeFromParentAndCleanup(true);
    }
    if (!getChildByTag(kIdleImageTag)) {
      engine::Sprite* idle = engine::Sprite::spriteWithFile("tipbox/DianJiangTaiKongXian.png");
      idle->setPosition(engine::Point(500, 300) * m);
      idle->setScale(0.9f);
      addChild(idle, 2, kIdleImageTag);
    }
    return;
  }

  // The training background.
  if (engine::Node* idle = getChildByTag(kIdleImageTag)) {
    idle->setIsVisible(false);
    idle->removeFromParentAndCleanup(true);
  }
  // The tags double as state: each branch removes the other's picture and adds its own only if
  // absent, so repeated fills do not pile up sprites.
  if (!getChildByTag(kTrainingBackgroundTag)) {
    engine::Sprite* background = engine::Sprite::spriteWithFile("tipbox/DianJiangTaiXunLian.png");
    background->setPosition(engine::Point(500, 300) * m);
    addChild(background, -1, kTrainingBackgroundTag);
  }
  makeTrainingLabels();

  // The officer: level, name, the experience the training gives.
  const dorva_model::Officer& officer = platform->officer();
  show(m_officerLevel, format("%d", officer.level()));
  std::string name;
  if (officer.xmlid() <= kLastCommonOfficer) name = getCommonOfficerNameJNI(officer.xmlid(), officer.nameposition());
  if (name.empty()) name = dictionaryName(officer.xmlid());
  show(m_officerName, name);
  // An officer of level 10 gets 15, or 30 when the training type is 0.
  const long long experience = officer.level() + 5LL;
  show(m_experience, format("%d", heldToInt(platform->trainingtype() == 0 ? experience * 2 : experience)));

  // The time left, shortened by the officer's skills.
  int left = clampToInt(officer.tofreelefttime() - elapsedSince(officer.timestamp()));
  for (int skill : officer.skills()) {
    for (const TrainingSkill& shortening : kTrainingSkills) {
      if (skill == shortening.skill) left = static_cast<int>(left * shortening.factor);
    }
  }
  // Held after the shortening, so the limit applies to the shortened time.
  left = std::clamp(left, 0, kTrainingLimit);
  m_trainingCountdown = left;

  // The bar, the status, the countdown.
  const bool vip = userInfo.user().vip().isvip();
  const int span = vip ? kVipTrainingSpan : kTrainingSpan;
  // Without VIP, 7200 s left give 0.5, while 21600 s give -0.5, which fillBar holds to 0.
  fillBar(m_firstBar, 1.0f - static_cast<float>(left) / static_cast<float>(span), &m_firstFraction);
  if (m_firstBar) m_firstBar->setIsVisible(true);
  show(m_status, left > 0 ? "正在训练" : "训练完成");
  formatTime(m_trainingTime, left);
  startCountdown();
}
