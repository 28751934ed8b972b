/*
 * Builds an officer's figure as a tree of sprites and lays its parts out from pose dictionaries.
 * create runs initWithOfficerModel, which picks the equipment of each slot, resolves the officer's
 * kind, loads the horse's sheet, creates the effect layers (in battle) and the parts, and last
 * applies the first standing pose. The parts sit in m_parts by OfficerPart, null where one was
 * left out, and each layout walks that array beside kOfficerPartKeys. The pose last applied is
 * kept as a retained copy, from which setFlipX lays the figure out again. Missing data is logged
 * and costs a part or brings a default; it does not stop the build.
 */
#include "officers/DVOfficerSprite.h"

#include <android/log.h>

#include <climits>
#include <string>
#include <vector>

#include "citymap/DVDataDictionaries.h"
#include "host/engine/Array.h"
#include "host/engine/Dictionary.h"
#include "host/engine/SpriteFrameCache.h"
#include "host/engine/String.h"
#include "model/dorvamodel.pb.h"
#include "officers/DVCCSpriteExtend.h"
#include "officers/DVEffectSprite.h"
#include "platform/services/DVPlistFileCache.h"

namespace {

const char* const kTag = "officersprite";

// The authoring space is at full size; the "equips/80/" pictures at 0.8 of it.
constexpr double kPictureScale = 0.8;

// The equipment an officer wears when the list has none for a slot.
constexpr int kDefaultHelmet = 2300;
constexpr int kDefaultArmour = 2100;
constexpr int kDefaultWeapon = 2000;
constexpr int kDefaultHorse = 2200;
// The kind whose gender and head are taken when the officer's own is not in the table.
const char* const kFallbackKind = "501";

// The effect layers of a battle figure.
const engine::Size kEffectLayerSize(980, 660);
const engine::Point kEffectLayerPosition(-444.64f, 352.72f);

// The armour's six list items: 0 body, 1 arm_topright, 2 arm_bottomright,
// 3 arm_topleft, 4 arm_bottomleft, 5 both legs.
struct ArmourPart {
  OfficerPart slot;
  // Index into the armour's split "image" and "anchor" lists, not a position in m_parts.
  unsigned item;
};
// Behind the horse, in creation order.
constexpr ArmourPart kArmourBehind[] = {
    {OfficerPart::ArmBottomLeft, 4}, {OfficerPart::ArmTopLeft, 3}, {OfficerPart::LegLeft, 5}, {OfficerPart::Body, 0}};
// The near arm, created last.
constexpr ArmourPart kArmourFront[] = {{OfficerPart::ArmBottomRight, 2}, {OfficerPart::ArmTopRight, 1}};

// The horse parts in creation order, each with its item of the horse's 18-item lists.
struct HorsePart {
  OfficerPart slot;
  unsigned item;
};
// Each item from 0 to 17 is used once. All parts are added at z 0, where later children are drawn
// over earlier ones, so moving a row changes what covers what.
constexpr HorsePart kHorseParts[] = {
    {OfficerPart::HorseTail, 3},    {OfficerPart::HorseLbLegT, 9},  {OfficerPart::HorseLbLegB, 11},
    {OfficerPart::HorseLbFoot, 15}, {OfficerPart::HorseLfLegT, 8},  {OfficerPart::HorseLfLegB, 13},
    {OfficerPart::HorseLfFoot, 17}, {OfficerPart::HorseMane, 0},    {OfficerPart::HorseRbLegT, 6},
    {OfficerPart::HorseRbLegB, 10}, {OfficerPart::HorseRbFoot, 14}, {OfficerPart::HorseRfLegT, 7},
    {OfficerPart::HorseRfLegB, 12}, {OfficerPart::HorseRfFoot, 16}, {OfficerPart::HorseNeck, 2},
    {OfficerPart::HorseBody, 4},    {OfficerPart::HorseBell, 5},    {OfficerPart::HorseHead, 1},
};

// Null for a null dictionary, a missing key or a value of another type, so lookups can be chained
// and tested once at the end.
engine::Dictionary* dictionaryOf(const engine::Dictionary* dictionary, const std::string& key) {
  return dictionary ? dynamic_cast<engine::Dictionary*>(dictionary->objectForKey(key)) : nullptr;
}

// Points into the dictionary's own String: the result must not be used after that dictionary is
// gone.
const std::string* textOf(const engine::Dictionary* dictionary, const std::string& key) {
  const engine::String* text = dictionary ? dynamic_cast<engine::String*>(dictionary->objectForKey(key)) : nullptr;
  return text ? &text->getString() : nullptr;
}

// The whole text split at '|', however long.
std::vector<std::string> splitList(const std::string* text) {
  // Empty items are kept, so that the positions hold: "a||b" gives "a", "" and "b". An empty text
  // gives one empty item, a null text none.
  std::vector<std::string> items;
  if (!text) return items;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type bar = text->find('|', start);
    items.push_back(text->substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return items;
    start = bar + 1;
  }
}

// The image text, or its women's form "image1" when the officer is female and the entry has one.
const std::string* variantOf(const engine::Dictionary* entry, const char* key, const char* womensKey, bool female) {
  // Decided key by key: an entry with "image1" but no "anchor1" pairs the women's picture with the
  // common anchor.
  const std::string* womens = female ? textOf(entry, womensKey) : nullptr;
  return womens ? womens : textOf(entry, key);
}

// The item of a split list, or null (logged, naming the part) when the list is too short.
const std::string* itemOf(const std::vector<std::string>& items, unsigned index, const char* list, int xmlId,
                          OfficerPart slot) {
  // The result points into the list, which has to outlive it.
  if (index < items.size()) return &items[index];
  __android_log_print(ANDROID_LOG_WARN, kTag, "equipment %d: no item %u of \"%s\" for %s: the part is left out",
                      xmlId, index, list, officerPartKey(slot));
  return nullptr;
}

}  // namespace

// The equipment chosen for each slot.
struct DVOfficerSprite::Outfit {
  struct Worn {
    int xmlId = 0;
    int level = 0;
    // Tells a filled slot from an empty one, which then gets its default.
    bool chosen = false;
  };
  Worn helmet, armour, weapon, horse;
};

DVOfficerSprite* DVOfficerSprite::create(const dorva_model::Officer& officer, bool battle) {
  return engine::createWithInit<DVOfficerSprite>(&DVOfficerSprite::initWithOfficerModel, officer, battle);
}

DVOfficerSprite::DVOfficerSprite() = default;

DVOfficerSprite::~DVOfficerSprite() {
  // Both poses were retained when they were stored, the rest pose in initWithOfficerModel and the
  // current one in layoutWithDictoinary.
  if (m_restPose) m_restPose->release();
  if (m_currentPose) m_currentPose->release();
}

// --- Construction ---

bool DVOfficerSprite::initWithOfficerModel(const dorva_model::Officer& officer, bool battle) {
  if (!engine::Sprite::init()) return false;
  // From here to the loop, what the figure is built from is recorded for isBuiltFrom. The whole
  // equipment list goes in, including items that turn out not to be worn.
  m_battle = battle;
  m_kind = officer.xmlid();
  m_kindTable = m_officerDic;
  m_equipment.clear();
  for (const dorva_model::Equip& equip : officer.equiplist()) m_equipment.emplace_back(equip.xmlid(), equip.level());
  DVPlistFileCache* cache = DVPlistFileCache::sharedPlistFileCache();

  // the equipment worn: the last of each slot in the list
  engine::Dictionary* equips = cache->dictionaryFromPlistFile("equips.plist");
  // The build goes on: with a null table each lookup below fails, no item is worn, and the
  // defaults fill the slots.
  if (!equips) __android_log_print(ANDROID_LOG_ERROR, kTag, "no equips.plist: the figure wears the defaults");
  Outfit outfit;
  for (int i = 0; i < officer.equiplist_size(); ++i) {
    const dorva_model::Equip& equip = officer.equiplist(i);
    const engine::Dictionary* entry = dictionaryOf(equips, std::to_string(equip.xmlid()));
    if (!entry) {
      __android_log_print(ANDROID_LOG_WARN, kTag, "no equipment %d in equips.plist: not worn", equip.xmlid());
      continue;
    }
    const std::string* actor = textOf(entry, "actor");
    if (!actor) {
      __android_log_print(ANDROID_LOG_WARN, kTag, "equipment %d has no actor: not worn", equip.xmlid());
      continue;
    }
    Outfit::Worn* slot = *actor == "Helmet" ? &outfit.helmet
                         : *actor == "Armor" ? &outfit.armour
                         : *actor == "Arm"   ? &outfit.weapon
                         : *actor == "Horse" ? &outfit.horse
                                             : nullptr;
    // Equipment with another actor has no place on the figure and is passed over without a log
    // line.
    if (!slot) continue;
    // A horse needs its prefix, which names its sheet. The test comes before the slot is written,
    // so a horse without one leaves an earlier horse in place.
    if (slot == &outfit.horse) {
      const std::string* prefix = textOf(entry, "img1");
      if (!prefix) {
        __android_log_print(ANDROID_LOG_WARN, kTag, "horse %d has no img1: not worn", equip.xmlid());
        continue;
      }
      // Set together with the slot, so that prefix, level and slot describe the same horse, the
      // last usable one.
      m_horseImagePrefix = *prefix;
      m_horseLevel = equip.level();
    }
    *slot = Outfit::Worn{equip.xmlid(), equip.level(), true};
  }

  // the defaults of the empty slots, at level 0
  for (auto [slot, xmlId] : {std::pair{&outfit.helmet, kDefaultHelmet}, std::pair{&outfit.armour, kDefaultArmour},
                             std::pair{&outfit.weapon, kDefaultWeapon}}) {
    // Level 0 gives no level suffix, so the defaults use the plain pictures.
    if (!slot->chosen) *slot = Outfit::Worn{xmlId, 0, true};
  }
  if (!outfit.horse.chosen) {
    // Handled apart from the other three because a horse also brings its level and sheet prefix
    // along.
    outfit.horse = Outfit::Worn{kDefaultHorse, 0, true};
    m_horseLevel = 0;
    const std::string* prefix = textOf(dictionaryOf(equips, std::to_string(kDefaultHorse)), "img1");
    if (prefix) {
      m_horseImagePrefix = *prefix;
    } else {
      // The prefix then stays empty, and the loading of the sheet below is skipped.
      __android_log_print(ANDROID_LOG_WARN, kTag, "horse %d has no img1: no horse sheet", kDefaultHorse);
    }
  }

  // the officer's kind: its gender and its head
  const std::string kind = std::to_string(officer.xmlid());
  const engine::Dictionary* kindEntry = dictionaryOf(m_officerDic, kind);
  if (!kindEntry) {
    __android_log_print(ANDROID_LOG_WARN, kTag, "no officer kind %s: %s is used", kind.c_str(), kFallbackKind);
    kindEntry = dictionaryOf(m_officerDic, kFallbackKind);
    if (!kindEntry) __android_log_print(ANDROID_LOG_ERROR, kTag, "no officer kind %s: no head", kFallbackKind);
  }
  const std::string* gender = textOf(kindEntry, "gender");
  const std::string* headImage = textOf(kindEntry, "imgHead");
  // Logged only when there is an entry; its absence was reported above.
  if (kindEntry && !headImage) __android_log_print(ANDROID_LOG_WARN, kTag, "officer kind has no imgHead: no head");

  engine::Array* stand = cache->arrayFromPlistFile("officeranim/stand.plist");

  // the horse's sheet
  if (!m_horseImagePrefix.empty()) {
    // Has to precede createParts, whose horse parts are taken from this sheet by frame name. A
    // level 5 horse loads the prefix followed by "_2.plist".
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        "equips/80/" + m_horseImagePrefix + getLevelStr(m_horseLevel) + ".plist");
  }

  // Before the parts: the lower layer shares z 0 with them and lies beneath them only because it
  // is added first.
  if (m_battle) createEffectLayers();
  createParts(outfit, gender && *gender == "female", headImage);

  // the rest pose
  if (poseCount(stand) > 0) {
    m_restPose = poseAt(stand, 0);
    // Held for restoreOriginalFrame, independent of how long the list itself lives.
    m_restPose->retain();
    layoutWithDictoinary(m_restPose);
  } else {
    __android_log_print(ANDROID_LOG_WARN, kTag, "no poses in officeranim/stand.plist: no rest pose");
  }
  return true;
}

// Tells whether the figure still matches an officer, so that it need not be built again. The
// equipment is compared in order, since the last item of a slot is the one worn: the same items in
// another order count as a change.
bool DVOfficerSprite::isBuiltFrom(const dorva_model::Officer& officer, bool battle) const {
  if (battle != m_battle || officer.xmlid() != m_kind || m_officerDic != m_kindTable) return false;
  // Equal lengths are settled first, which keeps the indexing of m_equipment below in range.
  if (static_cast<size_t>(officer.equiplist_size()) != m_equipment.size()) return false;
  for (int i = 0; i < officer.equiplist_size(); ++i) {
    const dorva_model::Equip& equip = officer.equiplist(i);
    if (m_equipment[i] != std::pair<int, int>(equip.xmlid(), equip.level())) return false;
  }
  return true;
}

void DVOfficerSprite::createEffectLayers() {
  m_lowerEffectLayer = DVEffectSprite::create();
  m_upperEffectLayer = engine::Sprite::sprite();
  // The cast gives the list one element type; the lower layer is a DVEffectSprite.
  for (engine::Sprite* layer : {static_cast<engine::Sprite*>(m_lowerEffectLayer), m_upperEffectLayer}) {
    layer->setContentSize(kEffectLayerSize);
    // The top left corner, from which the layer reaches right and down; setFlipX moves it to the
    // top right.
    layer->setAnchorPoint(engine::Point(0, 1));
    layer->setPosition(kEffectLayerPosition);
  }
  addChild(m_lowerEffectLayer, 0);
  // The highest z there is, so the layer stays above the parts and the skills' effect sprites.
  addChild(m_upperEffectLayer, INT_MAX);
}

// Every part in stacking order: the far arm, far leg and body, the shadow and
// the horse, then the near leg, the head, the helmet, the weapon, the near arm.
void DVOfficerSprite::createParts(const Outfit& outfit, bool female, const std::string* headImage) {
  engine::Dictionary* animation = DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("equip4animation.plist");
  if (!animation) __android_log_print(ANDROID_LOG_ERROR, kTag, "no equip4animation.plist: no parts but the shadow");
  // Logs a missing entry only when the table is there; a missing table was reported once above.
  auto entryOf = [animation](const std::string& key) {
    engine::Dictionary* entry = dictionaryOf(animation, key);
    if (!entry && animation) {
      __android_log_print(ANDROID_LOG_WARN, kTag, "no entry %s in equip4animation.plist: its parts are left out",
                          key.c_str());
    }
    return entry;
  };

  // the armour's lists
  const engine::Dictionary* armour = entryOf(std::to_string(outfit.armour.xmlId));
  const std::vector<std::string> armourImages = splitList(variantOf(armour, "image", "image1", female));
  const std::vector<std::string> armourAnchors = splitList(variantOf(armour, "anchor", "anchor1", female));
  // Uses the lists split above for the far pieces, the near leg and the near arm. Item 5 serves
  // both legs, giving them the same picture and anchor.
  auto createArmourPart = [&](const ArmourPart& piece) {
    if (!armour) return;
    const std::string* image = itemOf(armourImages, piece.item, "image", outfit.armour.xmlId, piece.slot);
    const std::string* anchor = itemOf(armourAnchors, piece.item, "anchor", outfit.armour.xmlId, piece.slot);
    if (image && anchor) createComponent(piece.slot, *image, *anchor, outfit.armour.level);
  };
  for (const ArmourPart& piece : kArmourBehind) createArmourPart(piece);

  // the shadow and the horse
  DVCCSpriteExtend* shadow = DVCCSpriteExtend::create();
  shadow->initWithFile("equips/80/shadow.png");
  addChild(shadow, 0);
  // Stored like any other part, so the pose's "shadow" entry places it.
  m_parts[static_cast<int>(OfficerPart::Shadow)] = shadow;
  if (const engine::Dictionary* horse = entryOf(std::to_string(outfit.horse.xmlId))) {
    const std::vector<std::string> images = splitList(textOf(horse, "image"));
    const std::vector<std::string> anchors = splitList(textOf(horse, "anchor"));
    const std::vector<std::string> positions = splitList(textOf(horse, "position"));
    for (const HorsePart& piece : kHorseParts) {
      const std::string* image = itemOf(images, piece.item, "image", outfit.horse.xmlId, piece.slot);
      const std::string* anchor = itemOf(anchors, piece.item, "anchor", outfit.horse.xmlId, piece.slot);
      if (!image || !anchor) continue;
      // The position is optional: a short list drops no part, unlike a missing image or anchor.
      const std::string position = piece.item < positions.size() ? positions[piece.item] : std::string();
      createHorseComponent(piece.slot, *image, anchorPointWithContainer(*anchor, position), m_horseLevel);
    }
  }

  // The near leg comes after the horse so that it is drawn over the horse's body, while the far
  // leg was added before it.
  createArmourPart(ArmourPart{OfficerPart::LegRight, 5});

  // the head: the kind's picture, anchored by its own entry
  if (headImage) {
    // The head's image name doubles as its key in the table.
    const engine::Dictionary* head = entryOf(*headImage);
    const std::string* anchor = textOf(head, "anchor");
    if (anchor) {
      createComponent(OfficerPart::Head, *headImage, *anchor, 0);
    } else if (head) {
      // Only when the entry exists; entryOf has already reported a missing one.
      __android_log_print(ANDROID_LOG_WARN, kTag, "head %s has no anchor: no head", headImage->c_str());
    }
  }

  // the helmet (with its women's form) and the weapon
  auto createSingle = [&](OfficerPart slot, const Outfit::Worn& worn, bool womensForm) {
    const engine::Dictionary* entry = entryOf(std::to_string(worn.xmlId));
    if (!entry) return;
    const std::string* image = variantOf(entry, "image", "image1", womensForm);
    const std::string* anchor = variantOf(entry, "anchor", "anchor1", womensForm);
    if (image && anchor) {
      createComponent(slot, *image, *anchor, worn.level);
    } else {
      __android_log_print(ANDROID_LOG_WARN, kTag, "equipment %d has no image or anchor: no %s", worn.xmlId,
                          officerPartKey(slot));
    }
  };
  createSingle(OfficerPart::Helmet, outfit.helmet, female);
  // The weapon takes the common picture whatever the officer's gender.
  createSingle(OfficerPart::Weapon, outfit.weapon, false);

  for (const ArmourPart& piece : kArmourFront) createArmourPart(piece);
}

// Makes a part from a picture file of its own. A name "x" at level 5 loads "equips/80/x_80_2.png".
void DVOfficerSprite::createComponent(OfficerPart slot, const std::string& name, const std::string& anchor, int level) {
  DVCCSpriteExtend* part = DVCCSpriteExtend::create();
  part->initWithFile("equips/80/" + name + "_80" + getLevelStr(level) + ".png");
  // a part without a picture (size 0) keeps the default anchor
  const engine::Size size = part->getContentSize();
  if (size.width > 0 && size.height > 0) {
    const engine::Point point = engine::pointFromString(anchor);
    // The anchor text is in full-size pixels from the top left; the sprite wants fractions from
    // the bottom left. For (50, 20) on an 80 x 40 picture: x = 0.8 * 50 / 80 = 0.5 and y = 1 - 0.8
    // * 20 / 40 = 0.6.
    part->setAnchorPoint(engine::Point(static_cast<float>(kPictureScale * point.x / size.width),
                                       static_cast<float>(1 - kPictureScale * point.y / size.height)));
  }
  addChild(part, 0);
  // m_parts only points at the part; being a child of the figure is what keeps it alive.
  m_parts[static_cast<int>(slot)] = part;
}

// Like createComponent, but the picture is a frame of the horse's sheet, and the point is already
// at picture scale, so it is only divided by the size.
void DVOfficerSprite::createHorseComponent(OfficerPart slot, const std::string& name, const engine::Point& point,
                                           int level) {
  // Marks a part this horse does not have: its slot stays null, and layouts skip it.
  if (name == "NUL") return;
  DVCCSpriteExtend* part = DVCCSpriteExtend::create();
  part->initWithSpriteFrameName(name + getLevelStr(level) + ".png");
  const engine::Size size = part->getContentSize();
  if (size.width > 0 && size.height > 0) {
    part->setAnchorPoint(engine::Point(point.x / size.width, 1 - point.y / size.height));
  }
  addChild(part, 0);
  m_parts[static_cast<int>(slot)] = part;
}

// Joins a horse part's anchor and position into one point at picture scale. Anchor (-40, -20) with
// position (-8, -3) gives ((2 + 40 + 8) * 0.8, (2 + 20 + 3) * 0.8) = (40, 20).
engine::Point DVOfficerSprite::anchorPointWithContainer(const std::string& anchor, const std::string& position) {
  const engine::Point a = engine::pointFromString(anchor);
  const engine::Point p = engine::pointFromString(position);
  return engine::Point(static_cast<float>((2 - a.x - p.x) * kPictureScale),
                       static_cast<float>((2 - a.y - p.y) * kPictureScale));
}

// Two levels share a picture: 1 and 2 give no suffix, 3 and 4 "_1", 5 and 6 "_2". Level 0 gives
// none either, as -1 / 2 truncates to 0.
std::string DVOfficerSprite::getLevelStr(int level) {
  const int k = (level - 1) / 2;
  return k != 0 ? "_" + std::to_string(k) : std::string();
}

// --- Poses ---

void DVOfficerSprite::layoutSpriteWithDictoinary(DVCCSpriteExtend* part, engine::Object* entry) {
  if (!part) return;
  PoseEntry pose;
  // A part that the pose lacks, or whose entry is incomplete, keeps its previous placement.
  if (!readPoseEntry(entry, &pose)) return;
  // Poses have y pointing down and sprites y pointing up, which turns the sign of b and c and
  // leaves a and d. The matrix carries no offset; that goes through setPosition, where (100, 50)
  // becomes (80, -40).
  part->setTransformMatrix(pose.a, -pose.b, -pose.c, pose.d, 0, 0);
  part->setPosition(engine::Point(static_cast<float>(kPictureScale * pose.tx),
                                  static_cast<float>(-kPictureScale * pose.ty)));
}

void DVOfficerSprite::layoutWithDictoinary(engine::Dictionary* pose) {
  if (!pose) return;
  // the copy first: the pose may be the current copy itself
  engine::Dictionary* copy = pose->copy();
  copy->retain();
  if (m_currentPose) m_currentPose->release();
  // Kept so that setFlipX can apply the same pose again.
  m_currentPose = copy;
  for (int i = 0; i < kOfficerPartCount; ++i) layoutSpriteWithDictoinary(m_parts[i], copy->objectForKey(kOfficerPartKeys[i]));
}

void DVOfficerSprite::restoreOriginalFrame() {
  // A skill that hides the weapon may have been cut short before skillEnded showed it again.
  if (DVCCSpriteExtend* weapon = part(OfficerPart::Weapon)) weapon->setIsVisible(true);
  if (m_restPose) layoutWithDictoinary(m_restPose);
}

// --- Mirroring ---

void DVOfficerSprite::setFlipX(bool flip) {
  engine::Sprite::setFlipX(flip);
  // every child, over a snapshot of the list: the parts through their own
  // flip and position setters, the effect layers and labels as sprites
  const std::vector<engine::Node*> children = getChildren();
  for (engine::Node* child : children) {
    if (engine::Sprite* sprite = dynamic_cast<engine::Sprite*>(child)) sprite->setFlipX(flip);
    const engine::Point position = child->getPosition();
    // Carries labels and effect sprites to the other side, x 30 becoming -30; the parts are placed
    // again from the pose below.
    child->setPosition(engine::Point(-position.x, position.y));
  }
  // Both layers are null on a figure not made for battle.
  for (engine::Sprite* layer : {static_cast<engine::Sprite*>(m_lowerEffectLayer), m_upperEffectLayer}) {
    // With its position mirrored, a layer must also hang from the opposite corner: it spanned x
    // -444.64 to 535.36 and now spans -535.36 to 444.64. The anchor is turned over, not derived
    // from flip, so the next call turns it back.
    if (layer) layer->setAnchorPoint(engine::Point(1 - layer->getAnchorPoint().x, 1));
  }
  // Comes last, so that the parts are laid out with the new flip already set.
  if (m_currentPose) layoutWithDictoinary(m_currentPose);
}
