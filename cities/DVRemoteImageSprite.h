// A sprite whose picture the shell fetches from an address: the players'
// avatars (the control panel's photo, the lords of occupied cities, the
// players of the battle display).
//
// It is empty at once and takes the picture when the shell answers; it then
// has the received picture's size, whatever size was asked for. The pending
// fetch names the sprite by its handle only and holds no reference, so the
// sprite lives as long as its parent keeps it, answered or not: a sprite
// removed before the answer goes at once, and the late answer reaches nobody.
//
// Rendering thread only.
#pragma once

#include "host/engine/Geometry.h"
#include "host/engine/Sprite.h"
#include "platform/bridge/DVHandleRegistry.h"

class DVRemoteImageSprite : public engine::Sprite {
 public:
  // Autoreleased; null when the empty sprite cannot be made.
  static DVRemoteImageSprite* spriteWithImageUrl(const char* address, const engine::Size& size);

  // An empty sprite, then the shell is asked for the picture at the address
  // (handed over unchanged; local picture names are the shell's to resolve)
  // in the size given.
  bool initWithImageUrl(const char* address, const engine::Size& size);
  // The shell's answer: the image (an engine::Image, owned by this call)
  // becomes the sprite's picture, one frame over its whole texture.
  void imageCallback(void* image);

 private:
  // The name the fetch and the shell know the sprite by, gone with the sprite.
  DVHandle m_handle{static_cast<engine::Object*>(this)};
};
