// A menu item shown by two nodes: the normal one, and the selected one
// while a finger is on the item. Both are children placed at the item's
// origin; the item's content size is the normal node's. Opacity and colour
// go to both.
#pragma once

#include "host/engine/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
 public:
  // `selectedImage` may be null: the normal node then stays shown.
  static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Object* target, ObjectSelector selector);

  bool initWithNormalImage(Node* normalImage, Node* selectedImage, Object* target, ObjectSelector selector);

  void setNormalImage(Node* image);
  Node* getNormalImage() const { return m_normalImage; }
  void setSelectedImage(Node* image);
  Node* getSelectedImage() const { return m_selectedImage; }

  void selected() override;
  void unselected() override;
  void setOpacity(uint8_t opacity) override;
  void setColor(const Color3B& color) override;

 private:
  // The old child of the slot goes, the new one stands at the item's origin.
  void replaceImage(Node*& slot, Node* image);
  void showImages();

  Node* m_normalImage = nullptr;    // a child
  Node* m_selectedImage = nullptr;  // a child
};

}  // namespace engine
