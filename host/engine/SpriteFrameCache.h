// The sprite frames by name, filled from sprite-sheet property lists.
//
// A sheet is a dictionary with "frames" (frame name -> frame dictionary)
// and "metadata" ("format", and "textureFileName", the sheet's picture next
// to the list; without it the list's own name with ".png"). The frame keys
// of each format are in one table: formats 1 and 2 ("frame", "offset",
// "rotated", "sourceSize") and 3 ("textureRect", "spriteOffset",
// "textureRotated", "spriteSourceSize", plus "aliases"). All values are in
// pixels. Adding a sheet again replaces its frames; a frame of another name
// stays. The cache holds one reference to each frame.
//
// Rendering thread only.
#pragma once

#include <map>
#include <string>

namespace engine {

class Dictionary;
class SpriteFrame;
class Texture2D;

class SpriteFrameCache {
 public:
  static SpriteFrameCache* sharedSpriteFrameCache();
  static void purgeSharedSpriteFrameCache();

  // Missing lists, pictures and unknown formats add nothing (logged).
  void addSpriteFramesWithFile(const std::string& plist);
  void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  void addSpriteFramesWithDictionary(Dictionary* sheet, Texture2D* texture);
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);

  // The frame, or null (logged) when no frame has the name.
  SpriteFrame* spriteFrameByName(const std::string& name) const;
  bool hasSpriteFrame(const std::string& name) const;

  void removeSpriteFrameByName(const std::string& name);
  // Removes the frames that the list names (read again for that).
  void removeSpriteFramesFromFile(const std::string& plist);
  void removeSpriteFrames();
  // Drops the frames that only the cache holds.
  void removeUnusedSpriteFrames();
  unsigned count() const { return static_cast<unsigned>(m_frames.size()); }
  // Changes whenever a frame is added, replaced or removed (and when the
  // shared cache is purged): a caller may keep frames it looked up, without a
  // reference, while the generation stays.
  static unsigned long generation();

 private:
  SpriteFrameCache() = default;
  ~SpriteFrameCache();

  std::map<std::string, SpriteFrame*> m_frames;  // retained
};

}  // namespace engine
