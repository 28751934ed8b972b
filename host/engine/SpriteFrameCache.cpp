/*
 * Reads sprite sheets into frames and keeps them in a map by name. A sheet file needs both its
 * dictionary and its texture before any frame is built; the key table of its format then tells
 * where each value stands, and addSpriteFrame stores the result. Changes to the map move a
 * generation counter, by which callers can tell whether frames they looked up earlier may still be
 * used.
 */
#include "host/engine/SpriteFrameCache.h"

#include <android/log.h>

#include "host/engine/Array.h"
#include "host/engine/Dictionary.h"
#include "host/engine/FileUtils.h"
#include "host/engine/Geometry.h"
#include "host/engine/SpriteFrame.h"
#include "host/engine/String.h"
#include "host/engine/Texture2D.h"
#include "host/engine/TextureCache.h"

namespace engine {
namespace {

const char* const kTag = "spriteframecache";
SpriteFrameCache* sharedCache = nullptr;
// Kept outside the cache object, so it runs on through a purge. A counter inside a new cache would
// start over and could match a number a caller had remembered.
unsigned long frameGeneration = 0;

// The keys of a frame dictionary, by sheet format.
struct FrameKeys {
  int format;
  const char* rect;
  const char* offset;
  const char* rotated;  // null: never rotated
  const char* sourceSize;
  const char* aliases;  // null: none
};
// A null key is read as a missing value, so a format without rotation or aliases needs no branch
// of its own in the reading code.
const FrameKeys kFrameKeys[] = {
    {1, "frame", "offset", nullptr, "sourceSize", nullptr},
    {2, "frame", "offset", "rotated", "sourceSize", nullptr},
    {3, "textureRect", "spriteOffset", "textureRotated", "spriteSourceSize", "aliases"},
};

const FrameKeys* keysOfFormat(int format) {
  for (const FrameKeys& keys : kFrameKeys) {
    if (keys.format == format) return &keys;
  }
  return nullptr;
}

// A null key, a missing entry and an entry that is not a string all give null, which textOf turns
// into an empty text and numberOf into 0.
const String* stringOf(const Dictionary* dictionary, const char* key) {
  return key ? dynamic_cast<const String*>(dictionary->objectForKey(key)) : nullptr;
}

std::string textOf(const Dictionary* dictionary, const char* key) {
  const String* value = stringOf(dictionary, key);
  return value ? value->getString() : std::string();
}

// Numbers outside int are clamped, so they read the same on every target.
int numberOf(const Dictionary* dictionary, const char* key) {
  const String* value = stringOf(dictionary, key);
  return value ? value->intValue() : 0;
}

// Accepts the word "true" as well as any number but 0; a missing value is false.
bool isTrue(const Dictionary* dictionary, const char* key) {
  return textOf(dictionary, key) == "true" || numberOf(dictionary, key) != 0;
}

// The picture of a sheet: "textureFileName" next to the list, or the list's own name with ".png".
std::string texturePathOf(const std::string& plist, Dictionary* sheet) {
  Dictionary* metadata = dynamic_cast<Dictionary*>(sheet->objectForKey("metadata"));
  const std::string named = metadata ? textOf(metadata, "textureFileName") : std::string();
  if (!named.empty()) {
    const size_t slash = plist.rfind('/');
    // For the list "sheets/hero.plist" and the name "hero-2.png" this gives "sheets/hero-2.png".
    return slash == std::string::npos ? named : plist.substr(0, slash + 1) + named;
  }
  const size_t dot = plist.rfind('.');
  // Without a name in the metadata, "sheets/hero.plist" gives "sheets/hero.png".
  return (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::sharedSpriteFrameCache() {
  if (!sharedCache) sharedCache = new SpriteFrameCache();
  return sharedCache;
}

// Pointers to the shared cache end here, and so do frames that only it held. The next call of
// sharedSpriteFrameCache makes an empty cache.
void SpriteFrameCache::purgeSharedSpriteFrameCache() {
  delete sharedCache;
  sharedCache = nullptr;
  ++frameGeneration;
}

unsigned long SpriteFrameCache::generation() { return frameGeneration; }

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  Dictionary* sheet = FileUtils::dictionaryWithContentsOfFile(plist);
  if (!sheet) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "no sprite sheet %s", plist.c_str());
    return;
  }
  const std::string texturePath = texturePathOf(plist, sheet);
  Texture2D* texture = TextureCache::sharedTextureCache()->addImage(texturePath);
  if (!texture) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "no picture %s for the sheet %s", texturePath.c_str(), plist.c_str());
    return;
  }
  addSpriteFramesWithDictionary(sheet, texture);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
  Dictionary* sheet = FileUtils::dictionaryWithContentsOfFile(plist);
  Texture2D* texture = TextureCache::sharedTextureCache()->addImage(textureFile);
  // Both are loaded before the test, so one message covers either miss and names both files.
  if (!sheet || !texture) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "no sprite sheet %s with picture %s", plist.c_str(),
                        textureFile.c_str());
    return;
  }
  addSpriteFramesWithDictionary(sheet, texture);
}

void SpriteFrameCache::addSpriteFramesWithDictionary(Dictionary* sheet, Texture2D* texture) {
  Dictionary* frames = sheet ? dynamic_cast<Dictionary*>(sheet->objectForKey("frames")) : nullptr;
  if (!frames || !texture) return;
  Dictionary* metadata = dynamic_cast<Dictionary*>(sheet->objectForKey("metadata"));
  // A sheet without metadata counts as format 0, which has no row in the table, so it is logged
  // and adds nothing.
  const int format = metadata ? numberOf(metadata, "format") : 0;
  const FrameKeys* keys = keysOfFormat(format);
  if (!keys) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "sprite sheets of format %d are not read", format);
    return;
  }

  for (const auto& entry : *frames) {
    Dictionary* frameData = dynamic_cast<Dictionary*>(entry.second);
    // An entry that is not a dictionary is skipped, and the rest of the sheet is still read.
    if (!frameData) continue;
    const Rect rect = rectFromString(textOf(frameData, keys->rect));
    const std::string sourceSize = textOf(frameData, keys->sourceSize);
    // Without a source size the picture counts as untrimmed, and its full size is the rectangle's.
    SpriteFrame* frame = SpriteFrame::frameWithTexture(
        texture, rect, keys->rotated && isTrue(frameData, keys->rotated),
        pointFromString(textOf(frameData, keys->offset)), sourceSize.empty() ? rect.size : sizeFromString(sourceSize));
    addSpriteFrame(frame, entry.first);

    Array* aliases = keys->aliases ? dynamic_cast<Array*>(frameData->objectForKey(keys->aliases)) : nullptr;
    if (!aliases) continue;
    for (Object* alias : *aliases) {
      // An alias maps a further name to the same frame object, not to a copy. The cache takes one
      // reference for each name, so removing one name leaves the frame alive under the others.
      if (String* name = dynamic_cast<String*>(alias)) addSpriteFrame(frame, name->getString());
    }
  }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  // Must come before the release below: adding a frame again under its own name would otherwise
  // free it while the map still needs it.
  frame->retain();
  ++frameGeneration;
  // Only the first name sticks, so a frame reached through an alias still reports the name it was
  // first added under.
  if (frame->getName().empty()) frame->setName(name);
  auto found = m_frames.find(name);
  if (found != m_frames.end()) {
    found->second->release();
    found->second = frame;
  } else {
    m_frames[name] = frame;
  }
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
  auto found = m_frames.find(name);
  if (found == m_frames.end()) {
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "no sprite frame %s", name.c_str());
    return nullptr;
  }
  // The caller gets no reference of its own; it must retain the frame to keep it beyond a change
  // of the generation.
  return found->second;
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const { return m_frames.count(name) > 0; }

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  auto found = m_frames.find(name);
  // An unknown name returns before the counter moves, so frames kept by callers stay usable when
  // nothing was removed.
  if (found == m_frames.end()) return;
  ++frameGeneration;
  found->second->release();
  m_frames.erase(found);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  Dictionary* sheet = FileUtils::dictionaryWithContentsOfFile(plist);
  Dictionary* frames = sheet ? dynamic_cast<Dictionary*>(sheet->objectForKey("frames")) : nullptr;
  if (!frames) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "no sprite sheet %s to remove", plist.c_str());
    return;
  }
  // Goes by name alone: a frame that another sheet or caller has since stored under one of these
  // names is removed too. The sheet's picture is not needed for this.
  for (const auto& entry : *frames) removeSpriteFrameByName(entry.first);
}

void SpriteFrameCache::removeSpriteFrames() {
  ++frameGeneration;
  for (auto& entry : m_frames) entry.second->release();
  m_frames.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  for (auto it = m_frames.begin(); it != m_frames.end();) {
    // A count of 1 is the cache's own reference, so nobody else has retained the frame.
    if (it->second->retainCount() == 1) {
      ++frameGeneration;
      it->second->release();
      // Erasing invalidates the iterator, so the loop goes on from the one erase returns and steps
      // forward itself only when the frame stays.
      it = m_frames.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
