// A menu item shown by two picture files: the normal one and, while a finger
// is on the item, the selected one (an empty name: none). A missing file
// gives an empty sprite, so the item is there with no size.
#pragma once

#include <string>

#include "host/engine/MenuItemSprite.h"

namespace engine {

class MenuItemImage : public MenuItemSprite {
 public:
  static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile, Object* target,
                               ObjectSelector selector);

  bool initWithFiles(const std::string& normalFile, const std::string& selectedFile, Object* target,
                     ObjectSelector selector);
};

}  // namespace engine
