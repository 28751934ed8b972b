// The tip box of the three modes and the truce countdown, from records, headless.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <ctime>
#include <string>
#include <thread>

#include "cities/DVMianZhanTimeTip.h"
#include "cities/DVTipBoxSprite.h"
#include "host/android/WallClock.h"
#include "host/engine/LabelTTF.h"
#include "model/dorvamodel.pb.h"
#include "tests/cities/CitiesTestSupport.h"

namespace {

using cities_test::CityTest;

// The clock counts whole seconds. The records are stamped from the same source that SetUp waits
// on, so a fresh record has an age of zero.
double now() { return static_cast<double>(android_host::wallClockSeconds()); }

std::string textOf(const engine::LabelTTF* label) { return label ? label->getString() : "<none>"; }

// A test picks a mode with addTip, hands over the record with the setter of that mode, and calls
// setCityData to turn the record into texts, bars and countdowns. After that, run() lets the
// one-second ticks pass. The static builders return records with usable defaults, and a test
// overwrites just the fields it is about.
class TipBoxTest : public CityTest {
 protected:
  // The tips read whole seconds of the wall clock against records stamped
  // with now(): each case starts right after a second turns, so that a slow
  // run (under emulation) does not cross into the next one half-way.
  void SetUp() override {
    CityTest::SetUp();
    // Polling every 2 ms ends within about a second, just after the clock value changes. The test
    // then has nearly a full second before the next change.
    const time_t start = android_host::wallClockSeconds();
    while (android_host::wallClockSeconds() == start) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // The tip becomes a child of the fixture's scene. Tests that create one tip per case take it out
  // again with removeFromParentAndCleanup before the next case.
  DVTipBoxSprite* addTip(int mode) {
    DVTipBoxSprite* tip = DVTipBoxSprite::create(mode);
    scene->addChild(tip);
    return tip;
  }

  // gathered is the time in seconds for which income has already built up; it is cut to an int. An
  // officerLevel of 0 or less leaves the officer field unset, which is how tests ask for a city
  // without an officer.
  static dorva_model::SubCity subCity(int level, int officerLevel, double gathered) {
    dorva_model::SubCity city;
    city.set_level(level);
    city.set_ownerid(2002);
    city.set_ownercityid(3);
    // The blanks before, inside and after the name are deliberate: the titles expect "CaoCao", so
    // a fill that only trimmed the ends would fail.
    city.mutable_owner()->set_name(" Cao  Cao ");
    if (officerLevel > 0) city.mutable_officer()->set_level(officerLevel);
    city.set_hasgeneratedincome(0);
    city.set_hasgeneratedincometime(static_cast<int>(gathered));
    city.set_timestamp(now());
    return city;
  }

  // The defaults describe two hours of defence (7200 s), 10800 s of income time left, which is
  // half of the six-hour span, and no upgrade running.
  static dorva_model::AuxiliaryCity auxiliaryCity(int level, int lordId) {
    dorva_model::AuxiliaryCity city;
    city.set_level(level);
    city.set_lordid(lordId);
    city.set_officerid(5);
    city.mutable_officer()->set_level(10);
    city.set_hasgeneratedincome(100);
    city.set_hasdefendedtime(7200);
    city.set_generateincomelefttime(10800);
    city.set_leftupgradetime(0);
    city.set_timestamp(now());
    return city;
  }

  // left is the training time remaining in seconds, before the effect of skills. The training type
  // is 1 here; tests that need the longer training set it to 0 afterwards.
  static dorva_model::Building platform(int officerXmlId, int left, std::initializer_list<int> skills) {
    dorva_model::Building building;
    building.set_id(8003);
    building.set_xmlid(803);
    building.set_officerid(7103);
    building.set_trainingtype(1);
    dorva_model::Officer* officer = building.mutable_officer();
    officer->set_xmlid(officerXmlId);
    officer->set_level(9);
    officer->set_tofreelefttime(left);
    officer->set_timestamp(now());
    for (int skill : skills) officer->add_skills(skill);
    return building;
  }
};

TEST_F(TipBoxTest, ClockTexts) {
  DVTipBoxSprite* tip = addTip(DVTipBoxSprite::kSubCityMode);
  struct Case {
    int seconds;
    const char* text;
  };
  // 3725 is 1 * 3600 + 2 * 60 + 5. The last value shown as a time is 215999; 216000 is 60 hours
  // and falls back to zeros, as a negative value does.
  for (const Case& c : {Case{-1, "00:00:00"}, Case{216000, "00:00:00"}, Case{3725, "01:02:05"},
                        Case{0, "00:00:00"}, Case{215999, "59:59:59"}}) {
    tip->formatTime(tip->firstTimeLabel(), c.seconds);
    EXPECT_EQ(textOf(tip->firstTimeLabel()), c.text) << c.seconds;
  }
}

TEST_F(TipBoxTest, SubCitySalaryTitleAndCountdown) {
  DVTipBoxSprite* tip = addTip(DVTipBoxSprite::kSubCityMode);
  // One hour out of the two-hour span gives 3600 / 7200 = 50%, and 7200 - 3600 leaves the 01:00:00
  // expected below.
  dorva_model::SubCity city = subCity(3, 10, 3600);
  tip->setSubCityModel(&city);
  tip->setCityData();
  EXPECT_EQ(textOf(tip->titleLabel()), "CaoCao 的辅城");
  EXPECT_EQ(textOf(tip->levelLabel()), "3级");
  EXPECT_EQ(textOf(tip->salaryLabel()), "415");
  EXPECT_EQ(textOf(tip->firstPercentLabel()), "50%");
  EXPECT_FLOAT_EQ(tip->firstBarFraction(), 0.5f);
  EXPECT_EQ(textOf(tip->captionLabel()), "收益剩余时间:");
  EXPECT_EQ(tip->captionLabel()->getPosition(), engine::Point(350, 240));
  EXPECT_EQ(textOf(tip->firstTimeLabel()), "01:00:00");
  // 2.05 s takes in two ticks and stops well before a third, so the label drops from 3600 to 3598
  // seconds. The other run() calls use the same margin.
  run(2.05f);
  EXPECT_EQ(textOf(tip->firstTimeLabel()), "00:59:58");

  // The setter is not called again, yet the new title must appear: the tip keeps the pointer and
  // reads the record at each setCityData. The record therefore has to outlive its use by the tip.
  // An owner city id of -1 turns the title from auxiliary city to main city.
  city.set_ownercityid(-1);
  tip->setCityData();
  EXPECT_EQ(textOf(tip->titleLabel()), "CaoCao 的主城");
}

TEST_F(TipBoxTest, SubCityAtTwoHoursCountsDownFromZero) {
  DVTipBoxSprite* tip = addTip(DVTipBoxSprite::kSubCityMode);
  // Exactly 7200 s still belongs to the counting-down branch: the bar is full, the caption is the
  // one for time left, and 7200 - 7200 = 0 must not go negative with the ticks.
  dorva_model::SubCity city = subCity(3, 0, 7200);
  tip->setSubCityModel(&city);
  tip->setCityData();
  EXPECT_FLOAT_EQ(tip->firstBarFraction(), 1.0f);
  EXPECT_EQ(textOf(tip->firstPercentLabel()), "100%");
  EXPECT_EQ(textOf(tip->captionLabel()), "收益剩余时间:");
  EXPECT_EQ(textOf(tip->firstTimeLabel()), "00:00:00");
  run(2.05f);
  EXPECT_EQ(textOf(tip->firstTimeLabel()), "00:00:00");
}

TEST_F(TipBoxTest, SubCityPastTwoHoursCountsUpToSixHours) {
  DVTipBoxSprite* tip = addTip(DVTipBoxSprite::kSubCityMode);
  // 9000 s is past the 7200 s limit, so the caption changes, the bar stays at 100% and the label
  // shows the time built up, 02:30:00, growing by one each tick.
  dorva_model::SubCity city = subCity(3, 0, 9000);
  tip->setSubCityModel(&city);
  tip->setCityData();
  EXPECT_EQ(textOf(tip->captionLabel()), "收益已累积：");
  EXPECT_EQ(textOf(tip->firstPercentLabel()), "100%");
  EXPECT_EQ(textOf(tip->firstTimeLabel()), "02:30:00");
  run(1.05f);
  EXPECT_EQ(textOf(tip->firstTimeLabel()), "02:30:01");

  // Three ticks would take 21598 to 21601, but counting up stops at 21600, which is six hours.
  city.set_hasgeneratedincometime(21598);
  tip->setCityData();
  run(3.05f);
  EXPECT_EQ(textOf(tip->firstTimeLabel()), "06:00:00");
}

// Starting one tick stops the other: the later fill counts down only.
TEST_F(TipBoxTest, SubCityTicksNeverRunTogether) {
  DVTipBoxSprite* tip = addTip(DVTipBoxSprite::kSubCityMode);
  dorva_model::SubCity city = subCity(3, 0, 9000);
  tip->setSubCityModel(&city);
  tip->setCityData();
  city.set_hasgeneratedincometime(3600);
  tip->setCityData();
  run(2.05f);
  // A left-over upward tick would cancel the downward one and leave 3600 here. The second half
  // checks the reverse: 9000 must reach 9002, not stand still.
  EXPECT_DOUBLE_EQ(tip->getIncomeTime(), 3598);
  city.set_hasgeneratedincometime(9000);
  tip->setCityData();
  run(2.05f);
  EXPECT_DOUBLE_EQ(tip->getIncomeTime(), 9002);
}

TEST_F(TipBoxTest, SubCityOfLevelZeroWithoutOfficerEarnsNothingMore) {
  DVTipBoxSprite* tip = addTip(DVTipBoxSprite::kSubCityMode);
  // With level 0 and no officer the hour gathered adds nothing, so the label shows just the 250
  // already stored in the record.
  dorva_model::SubCity city = subCity(0, 0, 3600);
  city.set_hasgeneratedincome(250);
  tip->setSubCityModel(&city);
  tip->setCityData();
  EXPECT_EQ(textOf(tip->salaryLabel()), "250");
}

TEST_F(TipBoxTest, UnownedSubCityLeavesTheTip) {
  DVTipBoxSprite* tip = addTip(DVTipBoxSprite::kSubCityMode);
  dorva_model::SubCity city = subCity(3, 0, 3600);
  // An owner id of 0 makes setCityData return without filling anything: the title stays empty and
  // the time keeps its initial zeros. A null record, tried below, ends the same way.
  city.set_ownerid(0);
  tip->setSubCityModel(&city);
  tip->setCityData();
  EXPECT_EQ(textOf(tip->titleLabel()), "");
  EXPECT_EQ(textOf(tip->firstTimeLabel()), "00:00:00");
  tip->setSubCityModel(nullptr);
  tip->setCityData();
  EXPECT_EQ(textOf(tip->titleLabel()), "");
}

TEST_F(TipBoxTest, AuxiliaryCityDefenceSalary) {
  userInfo.set_incomeaddscale(20);
  struct Case {
    int lordId;
    const char* salary;
  };
  // Only the lord id differs between the rows. With -1 the two hours of defence add 1800 to the
  // stored 100; with -100 or 5 the stored 100 is shown alone. The other salary does not depend on
  // it: 1500 plus 500 per level gives "2500+" at level 2.
  for (const Case& c : {Case{-1, "1900"}, Case{-100, "100"}, Case{5, "100"}}) {
    DVTipBoxSprite* tip = addTip(DVTipBoxSprite::kAuxiliaryCityMode);
    dorva_model::AuxiliaryCity city = auxiliaryCity(2, c.lordId);
    tip->setFuchengModel(&city);
    tip->setCityData();
    EXPECT_EQ(textOf(tip->secondSalaryLabel()), c.salary) << c.lordId;
    EXPECT_EQ(textOf(tip->salaryLabel()), "2500+");
    EXPECT_EQ(textOf(tip->levelLabel()), "2级");
    tip->removeFromParentAndCleanup();
  }
}

TEST_F(TipBoxTest, AuxiliaryCityOfLevelZeroWithoutOfficer) {
  DVTipBoxSprite* tip = addTip(DVTipBoxSprite::kAuxiliaryCityMode);
  dorva_model::AuxiliaryCity city = auxiliaryCity(0, -1);
  city.set_officerid(0);
  // At level 0 these 500 seconds must not show up as an upgrade: the countdown is 0 and the second
  // bar counts as complete. The defence salary likewise stays at the stored 100.
  city.set_leftupgradetime(500);
  tip->setFuchengModel(&city);
  tip->setCityData();
  EXPECT_EQ(tip->getFuchengDefendSalary(), 100);
  EXPECT_FLOAT_EQ(tip->secondBarFraction(), 1.0f);
  EXPECT_EQ(textOf(tip->secondPercentLabel()), "100%");
  EXPECT_EQ(tip->getUpgradeCountdown(), 0);
}

TEST_F(TipBoxTest, AuxiliaryCityTitleNamesTheShownPlayer) {
  userInfo.mutable_user()->set_id(1001);
  userInfo.mutable_user()->set_name("Liu Bei");
  person.mutable_user()->set_name("Sun Quan");
  DVTipBoxSprite* tip = addTip(DVTipBoxSprite::kAuxiliaryCityMode);
  dorva_model::AuxiliaryCity city = auxiliaryCity(2, -1);
  tip->setFuchengModel(&city);
  // The title depends on whether the viewed user is the player: id 1001 matches userInfo and gives
  // its name, any other id takes the name from person. The choice is made at each setCityData, so
  // changing currentUser and filling again is enough. Unlike in the sub-city title, the blank in
  // the name remains.
  currentUser = 1001;
  tip->setCityData();
  EXPECT_EQ(textOf(tip->titleLabel()), "Liu Bei 的辅城");
  currentUser = 2002;
  tip->setCityData();
  EXPECT_EQ(textOf(tip->titleLabel()), "Sun Quan 的辅城");
}

TEST_F(TipBoxTest, AuxiliaryCityIncomeAndUpgradeBars) {
  struct Case {
    int incomeLeft;
    float incomeFraction;
    const char* incomePercent;
    const char* incomeTime;
  };
  // The time left is held to 0..21600 before the bar is worked out as 1 - left / 21600. Thus
  // 100000 becomes six hours and an empty bar, 10800 gives one half, and -50 becomes zero and a
  // full bar.
  for (const Case& c : {Case{100000, 0, "0%", "06:00:00"}, Case{10800, 0.5f, "50%", "03:00:00"},
                        Case{-50, 1, "100%", "00:00:00"}}) {
    DVTipBoxSprite* tip = addTip(DVTipBoxSprite::kAuxiliaryCityMode);
    dorva_model::AuxiliaryCity city = auxiliaryCity(4, -1);
    city.set_generateincomelefttime(c.incomeLeft);
    city.set_leftupgradetime(2400);
    tip->setFuchengModel(&city);
    tip->setCityData();
    EXPECT_FLOAT_EQ(tip->firstBarFraction(), c.incomeFraction) << c.incomeLeft;
    EXPECT_EQ(textOf(tip->firstPercentLabel()), c.incomePercent) << c.incomeLeft;
    EXPECT_EQ(textOf(tip->firstTimeLabel()), c.incomeTime) << c.incomeLeft;
    // The upgrade is held to its total of 1200 s: an empty bar.
    EXPECT_EQ(tip->getUpgradeCountdown(), 1200);
    EXPECT_EQ(textOf(tip->secondTimeLabel()), "00:20:00");
    EXPECT_FLOAT_EQ(tip->secondBarFraction(), 0);
    EXPECT_EQ(textOf(tip->secondPercentLabel()), "0%");
    // Without the limit the fraction would be 1 - 2400 / 1200 = -1 and the width negative.
    EXPECT_FLOAT_EQ(tip->secondBar()->getContentSize().width, 0);
    // The record lives for one pass of the loop while the tip holds a pointer to it, so the tip
    // leaves the scene before the record goes.
    tip->removeFromParentAndCleanup();
  }
}

TEST_F(TipBoxTest, AuxiliaryCityTicksBothCountdowns) {
  DVTipBoxSprite* tip = addTip(DVTipBoxSprite::kAuxiliaryCityMode);
  dorva_model::AuxiliaryCity city = auxiliaryCity(4, -1);
  // 600 s is below the 1200 s total of level 4, so it is taken as it stands. Three ticks then
  // lower both countdowns by three: 10800 to 10797 and 600 to 597, which reads 00:09:57.
  city.set_leftupgradetime(600);
  tip->setFuchengModel(&city);
  tip->setCityData();
  run(3.05f);
  EXPECT_EQ(tip->getIncomeCountdown(), 10797);
  EXPECT_EQ(tip->getUpgradeCountdown(), 597);
  EXPECT_EQ(textOf(tip->secondTimeLabel()), "00:09:57");
  // Ticks change no bar or caption.
  EXPECT_FLOAT_EQ(tip->firstBarFraction(), 0.5f);
  EXPECT_EQ(textOf(tip->firstPercentLabel()), "50%");
}

TEST_F(TipBoxTest, PlatformTrainingTimeSkillsAndBar) {
  DVTipBoxSprite* tip = addTip(DVTipBoxSprite::kTrainingPlatformMode);
  // The two skills take 4400 s off the 10000 s left, which gives 5600 s or 01:33:20. Type 1 lasts
  // 14400 s in total, so the bar stands at 1 - 5600 / 14400, about 0.61.
  dorva_model::Building building = platform(8, 10000, {1122, 1123});
  tip->setDianjiangModel(&building);
  tip->setCityData();
  EXPECT_EQ(tip->getTrainingCountdown(), 5600);
  EXPECT_EQ(textOf(tip->trainingTimeLabel()), "01:33:20");
  EXPECT_NEAR(tip->firstBarFraction(), 1 - 5600.0 / 14400, 1e-5);
  EXPECT_TRUE(tip->firstBar()->isVisible());
  EXPECT_EQ(textOf(tip->statusLabel()), "正在训练");
  EXPECT_EQ(tip->statusLabel()->getTag(), DVTipBoxSprite::kStatusTag);
  EXPECT_EQ(textOf(tip->officerLevelLabel()), "9");
  EXPECT_EQ(textOf(tip->experienceLabel()), "14");
  EXPECT_NE(tip->getChildByTag(DVTipBoxSprite::kTrainingBackgroundTag), nullptr);
  run(1.05f);
  EXPECT_EQ(tip->getTrainingCountdown(), 5599);

  userInfo.mutable_user()->mutable_vip()->set_isvip(true);
  // Type 0 lasts 28800 s, twice as long, and the experience doubles as well: 10 + 2 * 9 = 28 at
  // level 9 instead of 14.
  building.set_trainingtype(0);
  tip->setCityData();
  // The new fill starts from the record's 5600 s again, not from the 5599 the tick left. The
  // tolerance can tell them apart, since one second of 28800 is about 3.5e-5.
  EXPECT_NEAR(tip->firstBarFraction(), 1 - 5600.0 / 28800, 1e-5);
  EXPECT_EQ(textOf(tip->experienceLabel()), "28");
}

TEST_F(TipBoxTest, PlatformBarIsHeldInsideItsFrame) {
  DVTipBoxSprite* tip = addTip(DVTipBoxSprite::kTrainingPlatformMode);
  struct Case {
    int left;
    float fraction;
    int countdown;
    const char* status;
  };
  // The countdown is held to 0..28800 even though this training type lasts 14400 s, so the
  // fraction needs its own limit: 1 - 28800 / 14400 would be -1. At -20 both limits meet the other
  // end, and the status changes to finished.
  for (const Case& c : {Case{28800, 0, 28800, "正在训练"}, Case{50000, 0, 28800, "正在训练"},
                        Case{-20, 1, 0, "训练完成"}}) {
    dorva_model::Building building = platform(8, c.left, {});
    // One tip serves all passes, but each building lasts for one pass, so the new record must be
    // set before every fill.
    tip->setDianjiangModel(&building);
    tip->setCityData();
    EXPECT_FLOAT_EQ(tip->firstBarFraction(), c.fraction) << c.left;
    EXPECT_GE(tip->firstBar()->getContentSize().width, 0) << c.left;
    EXPECT_EQ(tip->getTrainingCountdown(), c.countdown) << c.left;
    EXPECT_EQ(textOf(tip->statusLabel()), c.status) << c.left;
  }
}

TEST_F(TipBoxTest, PlatformOfficerNameFallsBack) {
  engine::Dictionary* officers = engine::Dictionary::create();
  auto entry = [](const char* name) {
    engine::Dictionary* e = engine::Dictionary::create();
    if (name) e->setObject(engine::String::create(name), "name");
    return e;
  };
  officers->setObject(entry("Guan Yu"), "8");
  officers->setObject(entry("Common Officer"), "501");
  // Officer 9 has an entry without a name and must show the literal "officerName". Officer 12 has
  // no entry at all and takes the name under 501. An incomplete entry is thus not replaced by the
  // common one.
  officers->setObject(entry(nullptr), "9");
  setOfficerDictionary(officers);
  struct Case {
    int xmlId;
    const char* name;
  };
  // Without the shell, the common officer 7 falls back to the dictionary too.
  for (const Case& c : {Case{8, "Guan Yu"}, Case{12, "Common Officer"}, Case{9, "officerName"},
                        Case{7, "Common Officer"}}) {
    DVTipBoxSprite* tip = addTip(DVTipBoxSprite::kTrainingPlatformMode);
    dorva_model::Building building = platform(c.xmlId, 100, {});
    tip->setDianjiangModel(&building);
    tip->setCityData();
    EXPECT_EQ(textOf(tip->officerNameLabel()), c.name) << c.xmlId;
    tip->removeFromParentAndCleanup();
  }
}

TEST_F(TipBoxTest, IdlePlatformShowsItsIdlePicture) {
  DVTipBoxSprite* tip = addTip(DVTipBoxSprite::kTrainingPlatformMode);
  dorva_model::Building building = platform(8, 100, {});
  tip->setDianjiangModel(&building);
  tip->setCityData();
  // The platform was filled as busy first, so this second fill has to take down what the first put
  // up: the bar is hidden and the training background removed before the idle picture stands
  // alone.
  building.set_officerid(-1);
  tip->setCityData();
  EXPECT_FALSE(tip->firstBar()->isVisible());
  EXPECT_EQ(tip->getChildByTag(DVTipBoxSprite::kTrainingBackgroundTag), nullptr);
  engine::Node* idle = tip->getChildByTag(DVTipBoxSprite::kIdleImageTag);
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->getZOrder(), 2);
  EXPECT_FLOAT_EQ(idle->getScale(), 0.9f);
  // A building that is no platform leaves the tip as it was.
  dorva_model::Building other = platform(8, 100, {});
  other.set_xmlid(801);
  tip->setDianjiangModel(&other);
  tip->setCityData();
  EXPECT_NE(tip->getChildByTag(DVTipBoxSprite::kIdleImageTag), nullptr);
}

// Levels, incomes and times at the ends of int, five seconds after the
// records were read: every sum is held to the int range.
TEST_F(TipBoxTest, SumsOfServerNumbersAtTheEndsOfIntAreHeld) {
  userInfo.set_incomeaddscale(0);
  struct Case {
    int value;
    const char* subCitySalary;
    const char* salary;
    int upgradeCountdown;
    const char* defenceSalary;
    const char* experience;
    int trainingCountdown;
  };
  // In the middle rows the formulas stay visible: at level -1 the salary is 1500 - 500 = 1000 and
  // the experience 10 - 2 = 8. In the outer rows the same sums would leave the int range and must
  // stop at its ends instead of wrapping round to the other sign.
  for (const Case& c : {Case{INT_MIN, "-2147483648", "-2147483648+", 0, "-2147483648", "-2147483648", 0},
                        Case{-1, "89", "1000+", 0, "0", "8", 0}, Case{0, "0", "1500+", 0, "0", "10", 0},
                        Case{INT_MAX, "2147483647", "2147483647+", INT_MAX - 5, "2147483647", "2147483647", 28800}}) {
    const int v = c.value;
    dorva_model::SubCity sub = subCity(v, 0, 3600);
    // The builder sets no officer for levels of 0 or less, so the officer is added here to bring v
    // itself into the salary sum.
    sub.mutable_officer()->set_level(v);
    sub.set_hasgeneratedincome(v);
    dorva_model::AuxiliaryCity auxiliary = auxiliaryCity(v, -1);
    auxiliary.mutable_officer()->set_level(v);
    auxiliary.set_hasgeneratedincome(v);
    auxiliary.set_hasdefendedtime(v);
    auxiliary.set_leftupgradetime(v);
    dorva_model::Building building = platform(8, v, {});
    building.mutable_officer()->set_level(v);
    building.set_trainingtype(0);
    // The clock moves after the records are stamped, so they are five seconds old when the tips
    // read them. That is where INT_MAX - 5 comes from, and at INT_MIN taking off the five seconds
    // would overflow without a limit.
    android_host::setWallClockOffset(5);

    DVTipBoxSprite* tip = addTip(DVTipBoxSprite::kSubCityMode);
    tip->setSubCityModel(&sub);
    tip->setCityData();
    EXPECT_EQ(textOf(tip->salaryLabel()), c.subCitySalary) << v;
    tip->removeFromParentAndCleanup();

    tip = addTip(DVTipBoxSprite::kAuxiliaryCityMode);
    tip->setFuchengModel(&auxiliary);
    tip->setCityData();
    EXPECT_EQ(textOf(tip->salaryLabel()), c.salary) << v;
    EXPECT_EQ(tip->getUpgradeCountdown(), c.upgradeCountdown) << v;
    EXPECT_EQ(textOf(tip->secondSalaryLabel()), c.defenceSalary) << v;
    tip->removeFromParentAndCleanup();

    tip = addTip(DVTipBoxSprite::kTrainingPlatformMode);
    tip->setDianjiangModel(&building);
    tip->setCityData();
    EXPECT_EQ(textOf(tip->experienceLabel()), c.experience) << v;
    EXPECT_EQ(tip->getTrainingCountdown(), c.trainingCountdown) << v;
    tip->removeFromParentAndCleanup();
    // With the offset left on, the next pass would stamp its records five seconds ahead as well,
    // and their age would be zero again.
    android_host::setWallClockOffset(0);
  }
}

TEST_F(TipBoxTest, TruceCountdown) {
  struct Case {
    int seconds;
    const char* shown;
    const char* later;
  };
  // At 216000 the text is out of range and shows zeros, but the value itself is kept: one tick
  // later 215999 reads 59:59:59. A negative time is treated as zero, which getSeconds confirms
  // after the tick.
  for (const Case& c : {Case{3725, "01:02:05", "01:02:04"}, Case{0, "00:00:00", "00:00:00"},
                        Case{-5, "00:00:00", "00:00:00"}, Case{216000, "00:00:00", "59:59:59"}}) {
    DVMianZhanTimeTip* tip = DVMianZhanTimeTip::create();
    scene->addChild(tip);
    tip->setTime(c.seconds);
    EXPECT_EQ(textOf(tip->timeLabel()), c.shown) << c.seconds;
    run(1.05f);
    EXPECT_EQ(textOf(tip->timeLabel()), c.later) << c.seconds;
    if (c.seconds < 0) {
      EXPECT_EQ(tip->getSeconds(), 0);
    }
    tip->removeFromParentAndCleanup();
  }
}

TEST_F(TipBoxTest, TruceCountdownRunsOnBelowZero) {
  // The flag selects the caption for protection time; the default, checked on the last line, is
  // the one for truce time.
  DVMianZhanTimeTip* tip = DVMianZhanTimeTip::create(true);
  scene->addChild(tip);
  EXPECT_EQ(textOf(tip->captionLabel()), "剩余保护时间：");
  tip->setTime(1);
  run(3.05f);
  // Three ticks from 1 lead to -2: the count goes on below zero while the text stays at zeros, so
  // getSeconds may be negative even though the label never shows it.
  EXPECT_EQ(tip->getSeconds(), -2);
  EXPECT_EQ(textOf(tip->timeLabel()), "00:00:00");
  EXPECT_EQ(textOf(DVMianZhanTimeTip::create()->captionLabel()), "剩余免战时间：");
}

}  // namespace
