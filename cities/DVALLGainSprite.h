// The harvest and reward effects of the city map.
//
// On an output building it is the building's gain effect: the work animation
// and the generate request (initWithOutput), the product picture of output
// waiting to be harvested (initWithProduct, or after the generate reply), the
// harvest request (gainProduct) and the harvest pop-up (gainProducAnim); in the
// own city the harvest is added to the player's records. Every end of a
// building's effect turns the building's touches on again, also after a
// refusal, a transport error or a kind that has nothing to generate.
//
// Its static creators make the reward pop-ups (fame, currency, jewel boxes,
// soldiers), which credit the own player when the own city is shown (fame in
// any city), and the floating notice alertPrompt.
//
// "Own city": currentUser is the id of userInfo's user.
//
// Ownership: every creator hands the node over autoreleased; the node it is
// added to owns it. The effect removes itself at the end of its motion. A
// building sprite that keeps the effect as its gain sprite holds a reference
// and is told (forgetGainSprite) when the effect goes.
//
// Thread: rendering thread only (creators, actions, replies).
#pragma once

#include <json-c/json.h>

#include <string>

#include "host/engine/Sprite.h"
#include "platform/net/TKHttpRequestDelegate.h"

class DVALLGainSprite : public engine::Sprite, public TKHttpRequestDelegate {
 public:
  // The product picture, whatever its kind.
  static constexpr int kPictureTag = 150;
  // Request tags.
  static constexpr int kGenerateTag = 10;
  static constexpr int kHarvestTag = 11;
  // Output kinds of -999 or less mean no output.
  static constexpr int kNoOutputBelow = -998;
  static constexpr int kSoldierOutput = -4;
  static constexpr int kCurrencyOutput = -1;
  static constexpr float kWorkDuration = 1.0f;

  // --- Building effects ---
  // Plays the building kind's work animation, then asks the server to
  // generate output. `pending` (the building's open generations) is unused.
  static DVALLGainSprite* initWithOutput(int kind, int buildingId, int pending);
  // Shows the output that waits on the building.
  static DVALLGainSprite* initWithProduct(int outputKind, int buildingId);
  // One building of a one-key harvest: the product's still picture; the
  // building then calls gainProducAnim.
  static DVALLGainSprite* fastFindAndGain(int outputKind, int amount, const std::string& soldierType, bool fast);
  // Sends the harvest request.
  void gainProduct();
  // The harvest pop-up.
  void gainProducAnim();

  bool getIsHasOutPut() const { return m_hasOutput; }
  void setIsHasOutPut(bool hasOutput) { m_hasOutput = hasOutput; }

  // The generate (10) and harvest (11) replies.
  void onHttpRequestResponse(TKHttpRequest* request, json_object* reply) override;
  // A failed transfer ends the effect's wait: the building's touches come back.
  void onHttpRequestError(TKHttpRequest* request, const char* error) override;

  // --- Pop-ups (at (0, 0), for the caller to place and add) ---
  static DVALLGainSprite* gainExperience(int fame);
  static DVALLGainSprite* gainYuanBao(int amount);
  static DVALLGainSprite* gainJewelBox(int boxKind, int count);
  // Soldier type 1 archer, 2 footman, 3 rider.
  static DVALLGainSprite* gainSoldier(int soldierType, int count);
  static DVALLGainSprite* alertPrompt(const char* text);

  // --- Steps of the effects (actions call them) ---
  void sendRequest(engine::Node* workSprite);
  void initWithGain();
  void callTouchEnabledTrue();
  void gainSoldier();
  void gainShouShui();
  void callRemoveNode(engine::Node* node);
  void callRemoveGain(engine::Node* node);

  // --- Crediting the own records ---
  static void addExpAndRefreshPanel(int fame);
  static void addYuanBaoAndRefreshPanel(int amount);
  void addProductBox();
  void addBarrackNum();

  // --- State for the building and the tests ---
  int getBuildingId() const { return m_buildingId; }
  int getKind() const { return m_kind; }
  int getAmount() const { return m_amount; }
  int getOutputKind() const { return m_outputKind; }
  bool isFast() const { return m_fast; }
  const std::string& getSoldierType() const { return m_soldierType; }

 private:
  // The product picture of the kind, moving from its start to its end; the
  // building's touches come back when it has played (or at once without it).
  void showProduct(int outputKind);
  // The "+" and the amount's digits, placed and added at z.
  void addPlusAndDigits(int amount, const engine::Point& plus, const engine::Point& digits, int z);
  // The node's motion, then the call-back.
  void moveThenEnd(float wait, float duration, const engine::Point& by, bool removeNode);
  void fadeChildren(float duration);

  int m_buildingId = 0;
  int m_kind = 0;
  int m_amount = 0;
  int m_outputKind = 0;
  bool m_fast = false;
  bool m_hasOutput = false;
  std::string m_soldierType;
  // The output kind whose frames the product picture took (their list is
  // dropped from the cache when the picture has played); 0 for none.
  int m_pictureKind = 0;
};
