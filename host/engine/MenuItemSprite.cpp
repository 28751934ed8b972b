/*
 * Shows one of two child nodes depending on whether the item is selected. The image setters and
 * the selection changes all end in showImages, which works out both visibilities afresh, so they
 * may come in any order. The base class keeps the selected flag, and the tree holds the references
 * to the images.
 */
#include "host/engine/MenuItemSprite.h"

#include <android/log.h>

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Object* target,
                                       ObjectSelector selector) {
  return createWithInit<MenuItemSprite>(&MenuItemSprite::initWithNormalImage, normalImage, selectedImage, target,
                                        selector);
}

bool MenuItemSprite::initWithNormalImage(Node* normalImage, Node* selectedImage, Object* target,
                                         ObjectSelector selector) {
  if (!normalImage) {
    __android_log_print(ANDROID_LOG_ERROR, "menu", "a sprite item needs a normal image");
    return false;
  }
  // Comes before the images, since it resets the selected flag that showImages reads.
  initWithTarget(target, selector);
  setNormalImage(normalImage);
  setSelectedImage(selectedImage);
  return true;
}

void MenuItemSprite::setNormalImage(Node* image) {
  // Setting the same node again must stop here: replaceImage would remove it first, which may free
  // it before it is added back.
  if (image == m_normalImage) return;
  replaceImage(m_normalImage, image);
  if (image) setContentSize(image->getContentSize());
  showImages();
}

void MenuItemSprite::setSelectedImage(Node* image) {
  if (image == m_selectedImage) return;
  replaceImage(m_selectedImage, image);
  showImages();
}

// The slot is a reference to the member itself, so the assignment below updates m_normalImage or
// m_selectedImage directly.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
  if (slot) removeChild(slot, true);
  slot = image;
  if (image) {
    addChild(image);
    image->setAnchorPoint(Point());
    image->setPosition(Point());
  }
}

void MenuItemSprite::showImages() {
  // Without a selected image a pressed item counts as not pressed here, so the normal one stays
  // visible.
  bool pressed = isSelected() && m_selectedImage;
  if (m_normalImage) m_normalImage->setIsVisible(!pressed);
  if (m_selectedImage) m_selectedImage->setIsVisible(pressed);
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  showImages();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  showImages();
}

void MenuItemSprite::setOpacity(uint8_t opacity) {
  MenuItem::setOpacity(opacity);
  if (m_normalImage) m_normalImage->setOpacity(opacity);
  if (m_selectedImage) m_selectedImage->setOpacity(opacity);
}

void MenuItemSprite::setColor(const Color3B& color) {
  MenuItem::setColor(color);
  if (m_normalImage) m_normalImage->setColor(color);
  if (m_selectedImage) m_selectedImage->setColor(color);
}

}  // namespace engine
