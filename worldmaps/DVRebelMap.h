// What the campaign map and the crusade map have in common: the finger's
// point, the drag inside the map picture, the place of the long-press tip,
// the tip shown for 2.5 s over the map, the two-item city menu, the city's
// label and the enemy figure that replaces a city's old one. Where the two
// maps differ (drag threshold, tip offsets' scale, menu pictures, scale and
// rise, figure place and scale) the caller passes its own values.
//
// No state; rendering thread only (the helpers touch the scene graph).
#pragma once

#include <string>

#include "host/engine/Geometry.h"
#include "host/engine/Selector.h"

namespace dorva_model {
class Officer;
}
namespace engine {
class LabelTTF;
class MenuItem;
class Node;
class Object;
class Set;
}  // namespace engine

class DVMenu;
class DVOfficerSprite;

// The sheet of the towns, plates and (for the crusade) the menu buttons.
constexpr const char* kRebelTownSheet = "taofa/taofachengchi.plist";
constexpr const char* kRebelOpenPlate = "CityName.png";
constexpr const char* kRebelLockedPlate = "CityNameHui.png";
// Menus, figures and tips stand over everything else of a map.
constexpr int kRebelMapTop = 2147483647;

class DVRebelMap {
 public:
  // Cities are beaten in order: city `id` is open once the server's progress
  // (the highest city id beaten) reaches id - 1. Compared in 64 bits, so no
  // value overflows: a progress of INT_MAX opens every city.
  static bool isOpen(int id, int progress) { return static_cast<long long>(id) - 1 <= progress; }

  // The window point (y up) of one touch of the set; false for an empty set.
  static bool touchPoint(engine::Set* touches, engine::Point* point);

  // A drag of the map layer: a point nearer than `threshold` to the last
  // accepted one is ignored (false). Otherwise the layer moves by the
  // difference, per axis only when the window is smaller than the picture
  // and never showing beyond its edges, and the point becomes the last one.
  static bool drag(engine::Node* map, engine::Point* lastTouch, const engine::Point& point, float threshold,
                   const engine::Size& window, const engine::Size& picture);

  // Where the tip of a long press at `point` goes: 180 x scale toward the
  // window's far side horizontally, 100 x scale vertically.
  static engine::Point tipPoint(const engine::Point& point, float scale);

  // Puts the tip over the map (on the map's parent, z and tag kRebelMapTop),
  // scaled and placed, and runs `close` on it 2.5 s later. False when the map
  // has no parent (nothing done).
  static bool showTip(engine::Node* map, engine::Node* tip, float scale, const engine::Point& at,
                      engine::Object* target, engine::NodeSelector close);

  // The city menu: the shell's sound, then the attack and stratagem items
  // in a new menu at `point` on the map, z kRebelMapTop, scaled.
  static DVMenu* openMenu(engine::Node* map, engine::MenuItem* attack, engine::MenuItem* stratagem,
                          const engine::Point& point, float scale);

  // A city's black "name level级" label, centred in a box of boxWidth x 30.
  static engine::LabelTTF* cityLabel(const std::string& name, long long level, float boxWidth);

  // The figure of an officer on the map, z kRebelMapTop, replacing `*slot`'s
  // old one; null (and the slot empty) when the figure cannot be built.
  static DVOfficerSprite* replaceFigure(engine::Node* map, DVOfficerSprite** slot, const dorva_model::Officer& officer,
                                        const engine::Point& at, float scale);
  // Removes the slot's figure from the map, if any, and empties the slot.
  static void removeFigure(DVOfficerSprite** slot);
};
