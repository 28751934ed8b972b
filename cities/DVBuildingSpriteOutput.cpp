// What plain buildings do beyond the grid object: the output buildings' star,
// gain effects and taps, the training platform's dialog, menu, replies,
// notification and long-press tip, and the one-key harvest.
#include <android/log.h>

#include "cities/DVALLGainSprite.h"
#include "cities/DVBuildingSprite.h"
#include "cities/DVCityViewer.h"
#include "cities/DVStarSprite.h"
#include "cities/DVTipBoxSprite.h"
#include "citymap/DVMapHelpers.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "host/android/WallClock.h"
#include "host/engine/MenuItemImage.h"
#include "host/engine/Scheduler.h"
#include "model/IntRange.h"
#include "model/ModelGlobals.h"
#include "model/parsers/JsonReaders.h"
#include "model/parsers/OfficerParsers.h"
#include "officers/DVOfficerSprite.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/net/TKHttpRequest.h"
#include "platform/requests/DVRequestCenter.h"
#include "platform/services/DVNotificationCenter.h"

namespace {

const char* const kTag = "buildingsprite";
// The reply status that onHttpRequestResponse accepts; a reply with another status changes nothing
// here.
constexpr int kSuccess = 2;
// The shell's texts of the break dialog.
constexpr int kBreakQuestion = 60006;
constexpr int kBreakDetail = 60007;
// Where prompts stand on the layer above the map.
constexpr int kPromptZ = 20;
// The platform's tip: under the panel's own elements, shown for 3.0 s.
constexpr int kPlatformTipZ = -1;
constexpr float kPlatformTipSeconds = 3.0f;

// The refusals.
const char* const kNotYourPlatform = "你不能操作别人的点将台哦";
// Shown when the city's owner is a friend but a lord other than the viewer holds the city.
const char* const kFriendOccupied = "好友已被人占领，先解救TA吧。";
const char* const kNotAFriend = "TA不是你的好友，想要探索，先加好友";
const char* const kAlreadyExplored = "这里已经探索一次了给TA留点吧。";

// The training types of the platform's menu.
constexpr int kStrengthenTraining = 2;
constexpr int kStudyTraining = 1;
constexpr int kDailyTraining = 0;

}  // namespace

// --- Set-up ---

void DVBuildingSprite::setUpOutputMarks() {
  // The platform hears of its record's changes and shows the officer in training.
  if (m_model->xmlid() == kTrainingPlatform) {
    // The flag keeps a repeated set-up from registering this sprite as an observer twice.
    if (!m_observesPlatform) {
      DVNotificationCenter::defaultCenter()->addObserver(kPlatformChangedNotification, this);
      m_observesPlatform = true;
    }
    if (m_model->officerid() > 0) addOfficerFigure();
  }

  // The star while generations are open.
  m_ungeneratedOutput = m_model->ungeneratedoutput();
  // The counts decide the star's look: 2 open generations give style 0, 1 gives the
  // not-harvestable style, and a count such as 3 keeps m_starStyle, which is 0 until a star has
  // been added.
  m_unharvestOutput = m_model->unharvestoutput();
  // Other counts keep the look the star had.
  int style = m_starStyle;
  if (m_ungeneratedOutput == 2) style = 0;
  if (m_ungeneratedOutput == 1) style = DVStarSprite::kNotHarvestable;
  if (m_ungeneratedOutput != 0) addStar(style, tapStarPosition());

  // The output that waits to be harvested.
  if (m_unharvestOutput != 0) {
    // An earlier waiting effect leaves the tree before the new one takes its tag, so tag 102 names
    // one child at a time.
    if (engine::Node* waiting = getChildByTag(kWaitingGainTag)) removeChild(waiting, true);
    // The output record is allocated once and reused; CopyFrom replaces its whole content on later
    // passes.
    if (!m_output) m_output = new dorva_model::Building_Output();
    m_output->CopyFrom(m_model->output());
    DVALLGainSprite* gain = DVALLGainSprite::initWithProduct(m_output->outputxmlid(), m_itemId);
    if (!gain) return;
    // tapOutputBuilding tests this mark: with it set, a permitted tap harvests the effect instead
    // of starting a new generation.
    gain->setIsHasOutPut(true);
    gain->setScale(1.2f);
    addChild(gain, 10, kWaitingGainTag);
    holdGainSprite(gain);
  }
}

void DVBuildingSprite::addOfficerFigure() {
  DVOfficerSprite* figure = DVOfficerSprite::create(*m_model->mutable_officer(), false);
  if (!figure) return;
  figure->setScale(intVersion == kSmallAssetClass ? 0.6f : 0.8f);
  // The figure's place is given in design units and scaled by mulResolution, unlike the star's,
  // which is picked per asset class in tapStarPosition.
  figure->setPosition(engine::Point(112, 96) * mulResolution);
  addChild(figure, 4, kOfficerTag);
}

// The old star goes first, so that child 101 and m_starSprite name the same star. When no star can
// be made the sprite is left without one, and m_starStyle keeps the style of the last star that
// was added.
void DVBuildingSprite::addStar(int style, const engine::Point& position) {
  removeStar();
  DVStarSprite* star = DVStarSprite::initWithStyle(style);
  if (!star) return;
  star->setScale(1.1f);
  star->setPosition(position);
  addChild(star, 1, kStarTag);
  star->retain();
  m_starSprite = star;
  m_starStyle = style;
}

void DVBuildingSprite::removeStar() {
  // The sprite's own reference keeps the star alive while it leaves the tree; it is released
  // afterwards and the pointer cleared.
  if (engine::Node* star = getChildByTag(kStarTag)) removeChild(star, true);
  if (m_starSprite) m_starSprite->release();
  m_starSprite = nullptr;
}

engine::Point DVBuildingSprite::tapStarPosition() const {
  return intVersion == kSmallAssetClass ? engine::Point(55, 65) : engine::Point(90, 80);
}

// The new effect is retained before the old one is released, and passing the effect already held
// changes no reference count. A null only drops what is held.
void DVBuildingSprite::holdGainSprite(DVALLGainSprite* gain) {
  if (gain == m_gainSprite) return;
  if (gain) gain->retain();
  if (m_gainSprite) m_gainSprite->release();
  m_gainSprite = gain;
}

void DVBuildingSprite::removeGainSprite() {
  if (m_gainSprite) {
    // The effect leaves its parent while the sprite's reference still keeps it alive, so the
    // release has to come second.
    m_gainSprite->removeFromParentAndCleanup(true);
    m_gainSprite->release();
    m_gainSprite = nullptr;
  }
  // An effect taken off before its end still gives the touches back.
  if (m_touchesHeldByEffect) setIsTouchEnabled(true);
}

void DVBuildingSprite::forgetGainSprite(DVALLGainSprite* gain) {
  // The comparison protects a newer effect: when an older one reports its end late, the effect now
  // held stays. The child and the touch state are left as they are.
  if (!gain || gain != m_gainSprite) return;
  m_gainSprite->release();
  m_gainSprite = nullptr;
}

void DVBuildingSprite::holdTouchesForEffect() {
  m_touchEnabled = false;
  m_touchesHeldByEffect = true;
}

// --- Taps ---

void DVBuildingSprite::handleTapEvent() {
  // The cities carry no model copy, so this tap does nothing for them unless they replace it.
  if (!m_model) return;
  if (m_model->xmlid() == kTrainingPlatform) {
    tapTrainingPlatform();
  } else if (isOutputKind(m_itemXmlId)) {
    tapOutputBuilding();
  }
}

void DVBuildingSprite::tapTrainingPlatform() {
  if (!isOwnCityShown()) {
    showPrompt(kNotYourPlatform);
    return;
  }
  if (m_model->officerid() > 0) {
    // Training: break it while time is left, finish it once it is over.
    const dorva_model::Officer& officer = m_model->officer();
    // The time left is counted from the record's timestamp. With 600 seconds left at timestamp
    // 1000, a clock of 1400 gives 600 - 400 = 200 and the break dialog; from 1600 on the result is
    // 0 or less and the finish request goes out.
    const double left =
        officer.tofreelefttime() - (static_cast<double>(android_host::wallClockSeconds()) - officer.timestamp());
    if (left > 0) {
      // Nothing is broken off yet: a confirmed dialog comes back through onConFirmOK with this
      // type, and that sends the request.
      showAlertDialogJNI(dialogHandle(), kBreakTrainingDialog, kBreakQuestion, kBreakDetail);
    } else {
      DVRequestCenter::sharedRequestCenter()->sendFinishTrainingRequest(this, kFinishTrainingTag, m_itemId);
    }
    return;
  }
  // No officer: the menu of the three training types opens on the map, above the platform.
  playEffectJNI();
  if (!mapLayer) return;
  const engine::Point& at = getPosition();
  // The menu opens half the scaled height above the sprite's position: a height of 120 at scale
  // 0.5 puts it 30 higher.
  mapLayer->openMenu(engine::Point(at.x, at.y + getContentSize().height * getScale() * 0.5f),
                     trainingItem("QiangHuaTongYu", engine::selector(&DVBuildingSprite::qiangHuaTongYu)),
                     trainingItem("ZuanYanWuJi", engine::selector(&DVBuildingSprite::zuanYanWuJi)),
                     trainingItem("RiChangXunLian", engine::selector(&DVBuildingSprite::riChangXunLian)),
                     static_cast<engine::MenuItem*>(nullptr));
}

engine::MenuItem* DVBuildingSprite::trainingItem(const char* action, engine::ObjectSelector callback) {
  // "QiangHuaTongYu" becomes "menu/QiangHuaTongYuButton.png" and, for the pressed look,
  // "menu/QiangHuaTongYuButton2.png".
  const std::string name = std::string("menu/") + action;
  return engine::MenuItemImage::create(name + "Button.png", name + "Button2.png", this, callback);
}

void DVBuildingSprite::qiangHuaTongYu(engine::Object* sender) {
  (void)sender;
  selTrainingOfficer(kStrengthenTraining, m_itemId);
}

void DVBuildingSprite::zuanYanWuJi(engine::Object* sender) {
  (void)sender;
  selTrainingOfficer(kStudyTraining, m_itemId);
}

void DVBuildingSprite::riChangXunLian(engine::Object* sender) {
  (void)sender;
  selTrainingOfficer(kDailyTraining, m_itemId);
}

void DVBuildingSprite::tapOutputBuilding() {
  // A lord id of 0 or less means nobody holds the city. The order of the tests below matters:
  // waiting output is harvested first, then the refusals are checked, and what passes them starts
  // a generation.
  const bool own = isOwnCityShown();
  const bool isFriend = isFriendIds();
  const int lord = shownCityLordId();
  const bool mine = isLordOfShownCity();

  // Harvest what waits.
  if ((own || mine || (isFriend && lord <= 0)) && m_gainSprite && m_gainSprite->getIsHasOutPut()) {
    // Touches go off before the harvest starts, so a second tap cannot harvest the same output
    // while the effect works.
    holdTouchesForEffect();
    m_gainSprite->gainProduct();
    return;
  }
  // Refusals.
  if (isFriend && lord > 0 && !mine) {
    showPrompt(kFriendOccupied);
    return;
  }
  if (!isFriend && !own && !mine) {
    showPrompt(kNotAFriend);
    return;
  }
  // In another's city, even one the viewer is lord of, waiting output or a single open generation
  // blocks exploring. A count of 2 with nothing waiting passes and drops to 1, so the next tap
  // there is refused.
  if (!own && (m_unharvestOutput != 0 || m_ungeneratedOutput == 1)) {
    showPrompt(kAlreadyExplored);
    return;
  }

  // Generate (or explore): the work effect, and one open generation less.
  removeGainSprite();
  // This has to follow removeGainSprite, which turns the touches on again if an earlier effect had
  // held them.
  holdTouchesForEffect();
  DVALLGainSprite* gain = DVALLGainSprite::initWithOutput(m_itemXmlId, m_itemId, m_ungeneratedOutput);
  if (!gain) {
    // Without an effect there is no end that would give the touches back, so it is done here.
    setIsTouchEnabled(true);
    return;
  }
  holdGainSprite(gain);
  gain->setScale(1.1f);
  gain->setPosition(engine::Point(10, 10));
  addChild(gain, 1, kGainTag);
  // A generation is used up only while a star stands. From 2 the star is replaced by the
  // not-harvestable one and the count becomes 1; from 1 the star goes and the count becomes 0.
  if (m_ungeneratedOutput != 0 && getChildByTag(kStarTag)) {
    removeStar();
    gain->setIsHasOutPut(true);
    if (m_ungeneratedOutput == 2) addStar(DVStarSprite::kNotHarvestable, tapStarPosition());
    m_ungeneratedOutput = heldSum(m_ungeneratedOutput, -1);
  }
}

void DVBuildingSprite::showPrompt(const char* text) {
  engine::Node* parent = getParent();
  engine::Node* layer = parent ? parent->getParent() : nullptr;
  if (!layer) return;
  if (DVALLGainSprite* prompt = DVALLGainSprite::alertPrompt(text)) layer->addChild(prompt, kPromptZ);
}

// --- One-key harvest ---

void DVBuildingSprite::fastFind() {
  const bool own = isOwnCityShown();
  const bool mine = isLordOfShownCity();
  // A friend's city qualifies while it has no lord or the viewer is its lord; any other city must
  // be the viewer's own or held by the viewer.
  if (isFriendIds()) {
    if (!(shownCityLordId() <= 0 || mine)) return;
  } else if (!own && !mine) {
    return;
  }
  // Waiting output or no open generation ends the call. A count of 1 passes in the viewer's own
  // city and fails elsewhere, as it does for a tap.
  if (!((own || m_ungeneratedOutput != 1) && m_unharvestOutput == 0 && m_ungeneratedOutput > 0)) return;

  removeGainSprite();
  if (getChildByTag(kStarTag)) {
    removeStar();
    // After a one-key harvest the star stands at its large-screen place on every screen.
    if (m_ungeneratedOutput == 2) addStar(DVStarSprite::kNotHarvestable, engine::Point(90, 80));
    // The test above let only counts over 0 through, so this cannot go below 0.
    --m_ungeneratedOutput;
  }
}

void DVBuildingSprite::fastFindAndGain(int outputXmlId, int amount, const std::string& soldierType) {
  // Both effects go; the one the sprite held is forgotten with it.
  for (int tag : {kGainTag, kWaitingGainTag}) {
    engine::Node* effect = getChildByTag(tag);
    if (!effect) continue;
    // The held effect must go through removeGainSprite, which also releases the sprite's
    // reference; a plain removal would leave m_gainSprite set.
    if (effect == m_gainSprite) {
      removeGainSprite();
    } else {
      removeChild(effect, true);
    }
  }
  // Covers touches still held when the loop met no held effect, for instance after
  // forgetGainSprite dropped it.
  if (m_touchesHeldByEffect) setIsTouchEnabled(true);

  // This effect is added as a child but not held, so a later tap does not take it for waiting
  // output.
  DVALLGainSprite* gain = DVALLGainSprite::fastFindAndGain(outputXmlId, amount, soldierType, true);
  if (!gain) return;
  gain->setScale(1.1f);
  gain->setAnchorPoint(engine::Point(0, 1));
  gain->setPosition(engine::Point(10, 10));
  addChild(gain, 1, kGainTag);
  gain->gainProducAnim();
}

// --- Long press ---

void DVBuildingSprite::timerLongClick(float elapsed) {
  (void)elapsed;
  // One press shows one tip: further ticks end here while the flag is set.
  if (m_longPressed) return;
  m_longPressed = true;
  if (!m_tipBox) {
    m_tipBox = DVTipBoxSprite::create(DVTipBoxSprite::kTrainingPlatformMode);
    if (!m_tipBox) return;
    // The box is reused for later presses; this reference keeps it alive when the panel removes
    // it.
    m_tipBox->retain();
  }
  // Off the panel first, so the removal does not stop the tick of the new fill.
  DVPanelLayer* panel = DVRootLayer::getPanelLayer();
  if (panel) panel->removeChildByTag(kPlatformTipTag, true);
  m_tipBox->setDianjiangModel(m_model);
  m_tipBox->setCityData();
  m_tipBox->setScale(0.8f);
  m_tipBox->setPosition(m_longClickPoint);
  if (!panel) return;
  panel->addChild(m_tipBox, kPlatformTipZ, kPlatformTipTag);
  engine::Scheduler::sharedScheduler()->scheduleSelector(engine::selector(&DVBuildingSprite::closeTipTimer), this, kPlatformTipSeconds,
                                !isRunning(), false);
}

void DVBuildingSprite::closeTipTimer(float elapsed) {
  (void)elapsed;
  closeTipPanl();
}

// --- Dialog, replies, notification ---

void DVBuildingSprite::onConFirmOK(int type) {
  if (type != kBreakTrainingDialog) return;
  DVRequestCenter::sharedRequestCenter()->sendBreakTrainingRequest(this, kBreakTrainingTag, m_itemId);
}

void DVBuildingSprite::onHttpRequestResponse(TKHttpRequest* request, json_object* reply) {
  namespace json = dorva_model::json;
  if (!request || json::readInteger(json::member(json::asObject(reply), "status")) != kSuccess) return;
  const int tag = request->getTag();
  // A broken and a finished training end alike, so both tags share one path.
  if (tag == kBreakTrainingTag || tag == kFinishTrainingTag) endTraining(reply);
}

void DVBuildingSprite::endTraining(json_object* reply) {
  namespace json = dorva_model::json;
  if (m_model) {
    // The officer's record from the reply.
    const json_object* officerReply = json::objectMember(json::asObject(reply), "officer");
    // The officer is looked up before the platform is emptied, because refreshModel below copies
    // the record with officer id -1 and the id to search for would be lost.
    for (dorva_model::Officer& officer : *userInfo.mutable_officerlist()) {
      if (officer.id() != m_model->officerid()) continue;
      if (officerReply) {
        dorva_model::parseOfficer(&officer, officerReply);
      } else {
        __android_log_print(ANDROID_LOG_WARN, kTag, "training reply without its officer");
      }
      break;
    }
    // The platform stands empty.
    for (dorva_model::Building& building : *userInfo.mutable_buildinglist()) {
      if (building.id() != m_model->id()) continue;
      // An id of -1 fails the "officerid() > 0" tests, so the next tap on the platform opens the
      // training menu.
      building.set_officerid(-1);
      refreshModel(&building);
      break;
    }
  }
  // The shell is told after the shared records are updated, and also when there is no model. The
  // text belongs to the reply object and stays valid only as long as json-c keeps it there.
  showOfficerTrainingStopOrOverJNI(json_object_to_json_string(reply));
}

void DVBuildingSprite::onNotification(std::string name) {
  if (name != kPlatformChangedNotification) return;
  // The notification carries only a name, so the changed record is looked up in userInfo by the
  // sprite's id; without a match the old copy stays.
  for (const dorva_model::Building& building : userInfo.buildinglist()) {
    if (building.id() != m_itemId) continue;
    refreshModel(&building);
    return;
  }
}
