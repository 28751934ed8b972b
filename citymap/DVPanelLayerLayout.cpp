// The control panel's start layout: one table of its elements in creation
// order, read by buildElements. Positions are written per asset class (32,
// 48, and L for 72 or more) and refer to elements made before them.
#include <climits>
#include <cstddef>

#include "citymap/DVPanelLayer.h"
#include "citymap/DVRootLayer.h"
#include "citymap/DVScreenClassTable.h"
#include "host/engine/Array.h"
#include "host/engine/LabelAtlas.h"
#include "host/engine/LabelTTF.h"
#include "host/engine/Menu.h"
#include "host/engine/MenuItemImage.h"
#include "host/engine/Sprite.h"
#include "host/engine/SpriteBatchNode.h"
#include "host/engine/SpriteFrameCache.h"

namespace {

using engine::Point;

constexpr int kTopZOrder = INT_MAX;
constexpr int kLargeAssetClass = 72;
constexpr int kNoTag = engine::kNodeTagInvalid;

// The elements, in the order they are made.
enum Element {
  // The values index Layout::placed and the made array in buildElements, so kElementCount has to
  // stay last. A new element needs a row in kRows that comes after the rows its position reads.
  kExpand, kFold, kHome, kLeaveMessage, kRefresh, kBottomBar, kPhotoFrame, kPhotoBorder, kNotFollowedEye,
  kFollowedEye, kName, kFeedback, kCountryFlag, kBarFrame, kFameBar, kFameLabel, kIdLabel, kRankPlate,
  kSubCityIcon, kHonourIcon, kGoldIcon, kDiamondIcon, kPay, kLevelLabel, kSubCityLabel, kHonorLabel,
  kGoldLabel, kDiamondLabel, kElementCount
};

enum class Kind { Frame, Menu, Text, Digits };
enum class Parent { Batch, Panel };

// What a layout reads: the window, the screen-size variant and the elements made so far.
struct Layout {
  // buildElements fills the window size and the variant fields once, before the first row is made;
  // m is a copy of mulResolution.
  float W = 0;
  float H = 0;
  float m = 1;
  bool small = false;  // asset class 32
  bool large = false;  // asset class 72 or more
  bool exactly72 = false;
  int screenClass = 0;
  float buttonY = 0;
  // An entry is null until its row has been made, and x, y, w and h dereference it without a
  // check. A position function may therefore read only elements that stand earlier in kRows.
  engine::Node* placed[kElementCount] = {};  // the node each element's position is set on

  // The value of the asset class: 32, 48 or L.
  Point pick(Point small32, Point medium48, Point largeL) const {
    // Class 32 is tested first, then 72 or more, and whatever is left takes the 48 value. All the
    // arguments are computed before one is chosen, so each must be valid to evaluate in every
    // class.
    return small ? small32 : large ? largeL : medium48;
  }
  // For places where 32 and 48 agree.
  Point pick(Point others, Point largeL) const { return large ? largeL : others; }
  float x(Element e) const { return placed[e]->getPosition().x; }
  float y(Element e) const { return placed[e]->getPosition().y; }
  // The content size leaves out the node's scale. With a content width of 100 and a scale of 1.3
  // this still returns 100, so layouts that need the drawn width multiply by 1.3 themselves.
  float w(Element e) const { return placed[e]->getContentSize().width; }
  float h(Element e) const { return placed[e]->getContentSize().height; }
};

// Scales by asset class; the L value is used for 72 unless that has its own.
struct Scales {
  float small32 = 1;
  float medium48 = 1;
  float largeL = 1;
  float exactly72 = 0;  // 0: as largeL
  // A separate value for 72 applies only when it is above 0. {1, 1, 1, 1.3f} gives 1.3 at class 72
  // but 1 above it, while {1, 1, 1.3f} leaves that field at 0 and gives 1.3 to both.
  float of(const Layout& l) const {
    if (l.small) return small32;
    if (!l.large) return medium48;
    return l.exactly72 && exactly72 > 0 ? exactly72 : largeL;
  }
};
constexpr Scales kPlain{};
constexpr Scales kLarge13{1, 1, 1.3f};
constexpr Scales kCounter{0.7f, 1, 1.3f};

struct TextStyle {
  engine::Size box;
  engine::TextAlignment alignment;
  const char* font;
  float size;
  // True paints the label black in make; false leaves the label's own colour untouched.
  bool black;
  bool flag;
};
const TextStyle kNameStyle{{150, 30}, engine::TextAlignment::Left, "ArialRoundedMTBold", 24, true, false};
const TextStyle kFameStyle{{150, 20}, engine::TextAlignment::Center, "Arial", 17, false, true};
const TextStyle kIdStyle{{100, 15}, engine::TextAlignment::Left, "Arial", 14, true, false};

// The counters' digit atlases: 14 x 16 cells from a first character.
struct DigitStyle {
  const char* atlas;
  char first;
};
// The atlas starts at '/', the character just before '0' in ASCII, which lets the sub city counter
// draw text such as "10/21". The yellow and blue atlases start at '0', so their labels can't show
// a slash.
const DigitStyle kWhiteDigits{"number/white.png", '/'};
const DigitStyle kYellowDigits{"number/yellow.png", '0'};
const DigitStyle kBlueDigits{"number/blue.png", '0'};
constexpr unsigned kDigitWidth = 14;
constexpr unsigned kDigitHeight = 16;

// The pay button by screen class; other classes have their own rule.
constexpr DVCornerPlace kPayPlaces[] = {{1, 410, 50}, {3, 355, 50}, {2, 370, 50}, {104, 400, 80}};

// The large classes are settled before the table is looked at, so a screen class listed there has
// no effect on them. The table's distances are used unscaled: in class 1 an 800 x 480 window gives
// (390, 430). The fallback distances of 110 and 80 do grow with m.
Point payPosition(const Layout& l) {
  if (l.large) return Point(l.W, l.H - 20);
  if (const DVCornerPlace* place = screenClassEntry(kPayPlaces, l.screenClass)) {
    return Point(l.W - place->fromRight, l.H - place->fromTop);
  }
  return Point(l.W - 110 * l.m, l.H - 80 * l.m);
}

// At m = 1 class 32 gets (238, H - 80). Class 72 sits 30 lower than 48 and the classes above 72,
// which share the last line.
Point leaveMessagePosition(const Layout& l) {
  if (l.small) return Point(248 * l.m - 10, l.H - 70 * l.m - 10);
  if (l.exactly72) return Point(248, l.H - 100);
  return Point(248, l.H - 70);
}

// One element as data. The anchor, position and scale go to the node that is placed, while z, tag
// and visibility go to the node that is added to the parent; for a menu these are two different
// nodes.
struct Row {
  Element element;
  Kind kind;
  const char* picture;  // frame name, the menu's normal file or the label's text
  Parent parent;
  int z;
  int tag;
  bool touch;
  Point anchor;
  // A plain function pointer, so the lambdas in the table can capture nothing and get whatever
  // they need from the Layout.
  Point (*position)(const Layout&);  // null: placed later
  Scales scale;
  bool visible;
  const char* selected = nullptr;  // the menu's selected file
  void (DVPanelLayer::*action)(engine::Object*) = nullptr;
  // Set for Text rows, as digits is for Digits rows and selected and action are for Menu rows;
  // make dereferences text and digits according to the kind.
  const TextStyle* text = nullptr;
  const DigitStyle* digits = nullptr;
};

const Point kCentre(0.5f, 0.5f);
const Point kBottomLeft(0, 0);
const Point kTopLeft(0, 1);

// The order of the rows matters in three ways: positions read earlier rows, buildElements hooks
// extra steps onto the kName and kFeedback rows, and the touch rows enter the touch list in this
// order. Expand, fold and home share one place, and of the three only expand starts visible.
const Row kRows[] = {
    {kExpand, Kind::Frame, "TanChuButton.png", Parent::Batch, kTopZOrder, DVPanelLayer::kExpandTag, true, kBottomLeft,
     [](const Layout& l) { return Point(0, l.buttonY); }, {1, 1, 1, 1.3f}, true},
    {kFold, Kind::Frame, "ShouHuiButton.png", Parent::Batch, kTopZOrder, DVPanelLayer::kFoldTag, true, kBottomLeft,
     [](const Layout& l) { return Point(0, l.buttonY); }, {1, 1, 1, 1.3f}, false},
    {kHome, Kind::Frame, "HuiChengButton.png", Parent::Batch, kTopZOrder, DVPanelLayer::kHomeTag, true, kBottomLeft,
     [](const Layout& l) { return Point(0, l.buttonY); }, kLarge13, false},
    {kLeaveMessage, Kind::Frame, "LiuYanSprite.png", Parent::Batch, kTopZOrder, DVPanelLayer::kLeaveMessageTag, true,
     kCentre, leaveMessagePosition, {0.8f, 0.8f, 1.0f}, false},
    {kRefresh, Kind::Frame, "ShuaXinButton.png", Parent::Batch, kTopZOrder, DVPanelLayer::kRefreshTag, true, kCentre,
     [](const Layout& l) {
       // At m = 1 and a height of 480 this gives (128, 400) for 32, (128, 410) for 48 and (160,
       // 380) for L.
       return l.pick(Point(128 * l.m, l.H - 70 * l.m - 10), Point(128, l.H - 70 * l.m), Point(160, l.H - 100 * l.m));
     },
     kLarge13, true},
    {kBottomBar, Kind::Frame, "DiBan.png", Parent::Batch, -1, kNoTag, false, kCentre, nullptr, kLarge13, false},
    {kPhotoFrame, Kind::Frame, "YongHuTuXiang.png", Parent::Batch, DVPanelLayer::kPhotoTag, kNoTag, false,
     kTopLeft, [](const Layout& l) { return Point(-2, l.H); }, {1, 1, 1.2f}, true},
    {kPhotoBorder, Kind::Frame, "YongHuTuXiangBaiBian.png", Parent::Panel, kTopZOrder, kNoTag, false, kCentre,
     [](const Layout& l) {
       // The photo frame is anchored at its top left, so its middle lies half a width to the right
       // of its position and half a height below it. A frame of 80 x 80 at (-2, 480) has its
       // centre at (38, 440).
       const Point centre(l.x(kPhotoFrame) + l.w(kPhotoFrame) / 2, l.y(kPhotoFrame) - l.h(kPhotoFrame) / 2);
       // In L the frame is drawn at 1.2, which w and h leave out. For a frame 100 wide the drawn
       // middle is 60 from the left instead of 50, which is the 10 added here.
       return l.pick(centre, Point(centre.x + 10, centre.y - 10));
     },
     kLarge13, true},
    {kNotFollowedEye, Kind::Menu, "yanjing.png", Parent::Panel, kTopZOrder, DVPanelLayer::kNotFollowedEyeTag, false,
     kCentre,
     [](const Layout& l) {
       const float x = l.x(kPhotoFrame), bottom = l.y(kPhotoFrame) - l.h(kPhotoFrame);
       return l.pick(Point(x + 10, bottom + 10), Point(x + 20, bottom + 20), Point(x + 20, bottom));
     },
     kPlain, false, "yanjing.png", &DVPanelLayer::addAttention},
    {kFollowedEye, Kind::Menu, "yanjinglan.png", Parent::Panel, kTopZOrder, DVPanelLayer::kFollowedEyeTag, false,
     kCentre,
     [](const Layout& l) {
       const float x = l.x(kPhotoFrame), bottom = l.y(kPhotoFrame) - l.h(kPhotoFrame);
       return l.pick(Point(x + 10, bottom + 10), Point(x + 20, bottom + 20), Point(x + 20, bottom + 20));
     },
     kPlain, false, "yanjinglan.png", &DVPanelLayer::delAttention},
    {kName, Kind::Text, "", Parent::Panel, 0, kNoTag, false, kTopLeft,
     [](const Layout& l) {
       // The name hangs from the photo's lower edge, and the feedback button is placed from the
       // name, so moving one moves both.
       const float x = l.x(kPhotoFrame), bottom = l.y(kPhotoFrame) - l.h(kPhotoFrame);
       return l.pick(Point(x + 7, bottom + 2), Point(x + 10, bottom - 26));
     },
     {0.6f, 1, 1.3f}, true, nullptr, nullptr, &kNameStyle},
    {kFeedback, Kind::Menu, "wentifankuibutton.png", Parent::Panel, kTopZOrder, DVPanelLayer::kFeedbackTag, false,
     kCentre, [](const Layout& l) { return Point(l.x(kName) + 30, l.y(kName) - 60); }, kLarge13, true,
     "wentifankuibutton2.png", &DVPanelLayer::fankuiBtnClicked},
    {kCountryFlag, Kind::Frame, "WeiGuo.png", Parent::Batch, kTopZOrder, kNoTag, false, kCentre,
     [](const Layout& l) {
       const float right = l.x(kPhotoFrame) + l.w(kPhotoFrame), bottom = l.y(kPhotoFrame) - l.h(kPhotoFrame);
       return l.pick(Point(right - 10, bottom + 10), Point(right - 20, bottom + 15), Point(right, bottom - 10));
     },
     kLarge13, true},
    {kBarFrame, Kind::Frame, "JinYanJinDuKuang.png", Parent::Batch, 0, kNoTag, false, kTopLeft,
     [](const Layout& l) {
       // The fame label, the ID label and the rank plate take their places from this frame, and
       // the four counter icons follow from the plate, so a change here shifts the whole top row.
       const float right = l.x(kPhotoFrame) + l.w(kPhotoFrame), top = l.y(kPhotoFrame);
       return l.pick(Point(right - 10, top - 11), Point(right, top - 11));
     },
     kLarge13, true},
    {kFameBar, Kind::Frame, "JinYanJinDuTiao.png", Parent::Batch, 0, kNoTag, false, kTopLeft,
     [](const Layout& l) {
       const float right = l.x(kPhotoFrame) + l.w(kPhotoFrame), top = l.y(kPhotoFrame);
       // In 32 the bar starts 2 right of and 2 below its frame's corner, in 48 it is 2 and 4. L
       // reads the frame's own position and goes 7 in and 5 down.
       return l.pick(Point(right - 8, top - 13), Point(right - 8, top - 15),
                     Point(l.x(kBarFrame) + 7, l.y(kBarFrame) - 5));
     },
     kLarge13, true},
    {kFameLabel, Kind::Text, "0/0", Parent::Panel, 0, kNoTag, false, kCentre,
     [](const Layout& l) {
       // The label is anchored at its centre, so x is the middle of the frame and the offsets from
       // y reach down from the frame's top edge to the text's middle.
       const float x = l.x(kBarFrame) + l.w(kBarFrame) / 2, y = l.y(kBarFrame);
       return l.pick(Point(x, y - 9), Point(x, y - 11), Point(x, y - 15));
     },
     kCounter, true, nullptr, nullptr, &kFameStyle},
    {kIdLabel, Kind::Text, "ID:0", Parent::Panel, 0, kNoTag, false, kTopLeft,
     [](const Layout& l) {
       const float x = l.x(kBarFrame), bottom = l.y(kBarFrame) - l.h(kBarFrame);
       return l.pick(Point(x + 7, bottom - 2), Point(x + 10, bottom - 10));
     },
     kLarge13, true, nullptr, nullptr, &kIdStyle},
    {kRankPlate, Kind::Frame, "DengJiQi.png", Parent::Batch, 0, kNoTag, false, kTopLeft,
     [](const Layout& l) {
       const float x = l.x(kBarFrame), y = l.y(kBarFrame) + 7, w = l.w(kBarFrame);
       // In L the frame is drawn at 1.3, hence the factor on w, which has to follow the scale in
       // the frame's row. With w = 100 the plate starts at x + 92 in 32 and 48, and at x + 120 in
       // L.
       return l.pick(Point(x + w - 8, y), Point(x + 1.3f * w - 10, y));
     },
     kLarge13, true},
    {kSubCityIcon, Kind::Frame, "FuChengTuBiao.png", Parent::Batch, 0, kNoTag, false, kTopLeft,
     [](const Layout& l) {
       const float right = l.x(kRankPlate) + l.w(kRankPlate);
       return l.pick(Point(right, l.y(kRankPlate)), Point(right + 20, l.y(kRankPlate)));
     },
     kLarge13, true},
    {kHonourIcon, Kind::Frame, "GongXunTuBiao.png", Parent::Batch, 0, kNoTag, false, kTopLeft,
     [](const Layout& l) {
       const float right = l.x(kSubCityIcon) + l.w(kSubCityIcon);
       // The gap after the sub city icon is the room for its counter, which starts at the icon's
       // right edge. In 48 "10/21" takes 5 cells of 14, or 70, out of 75 at m = 1.
       return l.pick(Point(right + 75 * l.m, l.y(kSubCityIcon)), Point(right + 100 * l.m, l.y(kSubCityIcon)));
     },
     kLarge13, true},
    {kGoldIcon, Kind::Frame, "HuangJinTuBiao.png", Parent::Batch, 0, kNoTag, false, kTopLeft,
     [](const Layout& l) {
       const float right = l.x(kHonourIcon) + l.w(kHonourIcon);
       // The honour counter has 100 at m = 1 in 48, enough for seven digits of 14.
       return l.pick(Point(right + 100 * l.m, l.y(kHonourIcon)), Point(right + 145 * l.m, l.y(kHonourIcon)));
     },
     kLarge13, true},
    {kDiamondIcon, Kind::Frame, "ZuanShiTuBiao.png", Parent::Batch, 0, kNoTag, false, kTopLeft,
     [](const Layout& l) {
       const float right = l.x(kGoldIcon) + l.w(kGoldIcon);
       // The gold counter has 90 at m = 1 in 48: six digits take 84, while a seventh makes 98 and
       // runs into the diamond icon.
       return l.pick(Point(right + 90 * l.m, l.y(kGoldIcon)), Point(right + 140 * l.m, l.y(kGoldIcon)));
     },
     kLarge13, true},
    {kPay, Kind::Menu, "chongzhibutton.png", Parent::Panel, kTopZOrder, DVPanelLayer::kPayTag, false, kCentre,
     payPosition, kLarge13, true, "chongzhibutton2.png", &DVPanelLayer::paymentClick},
    {kLevelLabel, Kind::Digits, "3", Parent::Panel, 0, kNoTag, false, Point(0.5f, 1),
     [](const Layout& l) {
       const float plateX = l.x(kRankPlate), plateY = l.y(kRankPlate), plateW = l.w(kRankPlate);
       // Class 32 measures from the bar frame, the others from the rank plate. In L 0.65 of the
       // plate's width is half of its width at scale 1.3, so the number is centred on the drawn
       // plate.
       return l.pick(Point(l.x(kBarFrame) + l.w(kBarFrame) + 15 * l.m - 3, l.y(kBarFrame) - 5 * l.m + 2),
                     Point(plateX + plateW / 2, plateY - 13), Point(plateX + 0.65f * plateW, plateY - 15));
     },
     kCounter, true, nullptr, nullptr, nullptr, &kWhiteDigits},
    {kSubCityLabel, Kind::Digits, "10/21", Parent::Panel, 0, kNoTag, false, kTopLeft,
     [](const Layout& l) {
       const float right = l.x(kSubCityIcon) + l.w(kSubCityIcon), y = l.y(kSubCityIcon);
       return l.pick(Point(right, y - 9), Point(right, y - 12), Point(right + 20, y - 20));
     },
     kCounter, true, nullptr, nullptr, nullptr, &kWhiteDigits},
    {kHonorLabel, Kind::Digits, "721", Parent::Panel, 0, kNoTag, false, kTopLeft,
     [](const Layout& l) {
       const float right = l.x(kHonourIcon) + l.w(kHonourIcon), y = l.y(kHonourIcon);
       return l.pick(Point(right, y - 8), Point(right, y - 12), Point(right + 20, y - 20));
     },
     kCounter, true, nullptr, nullptr, nullptr, &kWhiteDigits},
    {kGoldLabel, Kind::Digits, "88881", Parent::Panel, 0, kNoTag, false, kTopLeft,
     [](const Layout& l) {
       const float right = l.x(kGoldIcon) + l.w(kGoldIcon), y = l.y(kGoldIcon);
       return l.pick(Point(right, y - 9), Point(right, y - 14), Point(right + 20, y - 20));
     },
     kCounter, true, nullptr, nullptr, nullptr, &kYellowDigits},
    {kDiamondLabel, Kind::Digits, "88881", Parent::Panel, 0, kNoTag, false, kTopLeft,
     [](const Layout& l) {
       const float right = l.x(kDiamondIcon) + l.w(kDiamondIcon), y = l.y(kDiamondIcon);
       return l.pick(Point(right, y - 9), Point(right, y - 14), Point(right + 20, y - 20));
     },
     kCounter, true, nullptr, nullptr, nullptr, &kBlueDigits},
};
// The check is on the count. That each element has exactly one row, and comes after those it
// refers to, is up to whoever edits the table.
static_assert(sizeof(kRows) / sizeof(kRows[0]) == kElementCount, "one row per element");

// _addHigh and the y of the expand, fold and home buttons by screen class; 0 for others.
struct ToolBarHeight {
  int screenClass;
  int addHigh;
  // Kept apart from addHigh because the two differ in classes 1 and 104: the buttons sit at 180
  // while the tool bar works from 185.
  float buttonY;
};
constexpr ToolBarHeight kToolBarHeights[] = {{3, 162, 162}, {1, 185, 180}, {2, 165, 165}, {104, 185, 180}};

// The node of a row, before it is placed: the menu's one item for a menu.
struct Made {
  // The node handed to the parent; placed is the one that is anchored, moved and scaled. They are
  // the same node for everything but a menu.
  engine::Node* added;
  engine::Node* placed;
};

// Makes the node without touching anchor, position, scale or parent; buildElements applies those
// from the same row.
Made make(const Row& row, DVPanelLayer* panel) {
  switch (row.kind) {
    case Kind::Frame: {
      // The frame has to be loaded under this name beforehand, since buildElements uses the
      // returned node at once.
      engine::Sprite* sprite = engine::Sprite::spriteWithSpriteFrameName(row.picture);
      return {sprite, sprite};
    }
    case Kind::Menu: {
      engine::MenuItemImage* item =
          engine::MenuItemImage::create(row.picture, row.selected, panel, engine::selector(row.action));
      // The null ends the variable list of items.
      engine::Menu* menu = engine::Menu::create(item, nullptr);
      // With the menu on its parent's origin, the item's position counts in panel coordinates like
      // that of the other elements.
      menu->setPosition(Point(0, 0));
      return {menu, item};
    }
    case Kind::Text: {
      const TextStyle& style = *row.text;
      engine::LabelTTF* label = engine::LabelTTF::textLabelWithRenderFlags(
          row.picture, style.box, style.alignment, style.font, style.size, style.flag, 0);
      if (style.black) label->setColor(engine::Color3B{0, 0, 0});
      return {label, label};
    }
    case Kind::Digits: {
      engine::LabelAtlas* label = engine::LabelAtlas::labelWithString(row.picture, row.digits->atlas, kDigitWidth,
                                                                      kDigitHeight, row.digits->first);
      return {label, label};
    }
  }
  return {nullptr, nullptr};
}

}  // namespace

// Fills a Layout, then makes, places and adds each row in turn, and finally stores the nodes that
// other methods work with in members. It has to run before expandPanel, which relies on _addHigh,
// the buttons and the bottom bar.
void DVPanelLayer::buildElements() {
  Layout layout;
  layout.W = _winSize.width;
  layout.H = _winSize.height;
  layout.m = mulResolution;
  layout.small = intVersion == kSmallAssetClass;
  // Class 72 sets both large and exactly72; 48 sets none of the three flags.
  layout.large = intVersion >= kLargeAssetClass;
  layout.exactly72 = intVersion == kLargeAssetClass;
  layout.screenClass = intSolu;
  const ToolBarHeight* height = screenClassEntry(kToolBarHeights, intSolu);
  // The tool bar code takes this as its base height. In a screen class without an entry it is 0,
  // and the expand, fold and home buttons stand on the bottom edge.
  _addHigh = height ? height->addHigh : 0;
  layout.buttonY = height ? height->buttonY : 0;

  Made made[kElementCount] = {};
  for (const Row& row : kRows) {
    // between the eyes and the name label: the hearts
    if (row.element == kName) {
      // Stored ahead of the other members so that it is already set when setSinglesDayFaction
      // runs.
      _photoFrame = static_cast<engine::Sprite*>(made[kPhotoFrame].placed);
      setSinglesDayFaction(ownFaction());
    }
    const Made node = make(row, this);
    made[row.element] = node;
    // Recorded before the position is worked out, and from here on open to the rows that follow.
    layout.placed[row.element] = node.placed;
    node.placed->setAnchorPoint(row.anchor);
    // The bottom bar has no position function; expandPanel gives it its anchor and target.
    if (row.position) node.placed->setPosition(row.position(layout));
    node.placed->setScale(row.scale.of(layout));
    // Visibility goes to the added node, so a hidden menu takes its item with it.
    node.added->setIsVisible(row.visible);
    // Menus and labels go on the panel itself, because a batch node takes only sprites that share
    // its texture. The cast gives both branches a common type.
    engine::Node* parent = row.parent == Parent::Batch ? static_cast<engine::Node*>(_batchNode) : this;
    parent->addChild(node.added, row.z, row.tag);
    // The cast holds because the rows with touch set are all of kind Frame. A menu's item gets its
    // taps through the menu instead.
    if (row.touch) appendTouchSprite(static_cast<engine::Sprite*>(node.placed));
    // the flag frames, after the feedback button
    if (row.element == kFeedback) keepCountryFrames();
  }

  // The casts in these three helpers are unchecked and rely on the row's kind: Frame for sprite,
  // Text for text, Digits for digits.
  auto sprite = [&](Element e) { return static_cast<engine::Sprite*>(made[e].placed); };
  auto text = [&](Element e) { return static_cast<engine::LabelTTF*>(made[e].placed); };
  auto digits = [&](Element e) { return static_cast<engine::LabelAtlas*>(made[e].placed); };
  _expandBtn = sprite(kExpand);
  _foldBtn = sprite(kFold);
  _homeBtn = sprite(kHome);
  _leaveMsgBtn = sprite(kLeaveMessage);
  _refreshBtn = sprite(kRefresh);
  _bottomBar = sprite(kBottomBar);
  _nameLabel = text(kName);
  _countryFlag = sprite(kCountryFlag);
  _fameBar = sprite(kFameBar);
  // The width is taken from the untouched frame and leaves out the scale of 1.3 in L.
  _fameBarWidth = _fameBar->getContentSize().width;
  _fameLabel = text(kFameLabel);
  _idLabel = text(kIdLabel);
  _diamondIcon = sprite(kDiamondIcon);
  _levelLabel = digits(kLevelLabel);
  _subCityLabel = digits(kSubCityLabel);
  _honorLabel = digits(kHonorLabel);
  _goldLabel = digits(kGoldLabel);
  _diamondLabel = digits(kDiamondLabel);
}
