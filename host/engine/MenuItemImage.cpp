/*
 * Builds a sprite for each picture file and leaves the showing and switching to the base class.
 */
#include "host/engine/MenuItemImage.h"

#include "host/engine/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile, Object* target,
                                     ObjectSelector selector) {
  return createWithInit<MenuItemImage>(&MenuItemImage::initWithFiles, normalFile, selectedFile, target, selector);
}

bool MenuItemImage::initWithFiles(const std::string& normalFile, const std::string& selectedFile, Object* target,
                                  ObjectSelector selector) {
  // An empty name must give null, not an empty sprite: with null the normal picture stays up
  // during a press, while an empty sprite would take its place.
  Sprite* selected = selectedFile.empty() ? nullptr : Sprite::spriteWithFile(selectedFile);
  return initWithNormalImage(Sprite::spriteWithFile(normalFile), selected, target, selector);
}

}  // namespace engine
