/*
 * Picks the source of resource bytes by the stored resource path. setResourcePath stores the path
 * and prepares the index or archive; each later read works out the route again from the stored
 * path, so the path must be set before resources are read. The property list readers fetch their
 * bytes through getFileData too, and so work on any route.
 */
#include "platform/engine/DVFileAccess.h"

#include <android/log.h>

#include <cstring>
#include <memory>

#include "host/engine/Array.h"
#include "host/engine/Dictionary.h"
#include "host/engine/FileUtils.h"
#include "host/engine/XmlPropertyList.h"
#include "platform/archive/DVArcFile.h"
#include "platform/archive/DVFileUnpacker.h"
#include "platform/engine/BinaryPlistObjects.h"
#include "platform/engine/DVResourceRoute.h"

namespace {

const char* const kTag = "FileUtils";
const char* const kPlistTag = "fileutil";

bool beginsWithXml(const unsigned char* data, unsigned long size) {
  static const char kXml[] = "<?xml";
  // sizeof counts the terminating zero, so 5 bytes are compared; the size test comes first and
  // keeps memcmp inside short data.
  return size >= sizeof kXml - 1 && std::memcmp(data, kXml, sizeof kXml - 1) == 0;
}

// The root of the property list `path`, XML or binary, autoreleased.
engine::Object* propertyListRoot(engine::FileAccess& access, const std::string& path) {
  unsigned long size = 0;
  std::unique_ptr<unsigned char[]> data(access.getFileData(path.c_str(), "r", &size));
  if (!data || size == 0) return nullptr;
  // The bytes are already here, so the XML reader parses them rather than
  // reading the file a second time.
  if (beginsWithXml(data.get(), size)) return engine::XmlPropertyList::objectFromData(data.get(), size);
  return objectFromBinaryPlist(data.get(), size);
}

// Installs the core's access as the library loads.
[[maybe_unused]] const bool installed = [] {
  // Runs during static initialisation. The access is a function-local static, built on this first
  // call, so no initialisation order has to be arranged for it.
  engine::FileUtils::setFileAccess(DVFileAccess::sharedFileAccess());
  return true;
}();

}  // namespace

DVFileAccess* DVFileAccess::sharedFileAccess() {
  static DVFileAccess* access = new DVFileAccess();
  return access;
}

void DVFileAccess::setResourcePath(const char* path) {
  if (!path) return;
  std::string stored = path;
  // "/sdcard/res" becomes "/sdcard/res/", so names can simply be appended. An empty path stays
  // empty, as a lone "/" would name the root directory. A ".pak" or ".idx" path gets the slash
  // too, but its route is unchanged because the marker is found anywhere in the text.
  if (stored.find(".apk") == std::string::npos && !stored.empty() && stored.back() != '/') stored += '/';
  engine::FileUtils::storeResourcePath(stored);

  // The index and the archive are opened by the path as it came, without the "/".
  switch (resourceRouteOf(stored)) {
    case DVResourceRoute::Index:
      DVFileUnpacker::sharedFileUnpacker()->setIdxFile(path);
      break;
    case DVResourceRoute::Archive: {
      DVArcFile* archive = DVArcFile::sharedDVArcFile();
      archive->setArcFilePath(path);
      __android_log_print(ANDROID_LOG_DEBUG, kTag, "load pak file");
      archive->LoadArchiveFile();
      break;
    }
    case DVResourceRoute::Package:
    case DVResourceRoute::Directory:
      break;
  }
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "setResourcePath:%s", stored.c_str());
}

std::string DVFileAccess::fullPathFromRelativePath(const std::string& name) {
  const std::string root = engine::FileUtils::getResourcePath();
  // An empty name on the directory route passes this test and yields the resource path itself.
  if (resourceRouteOf(root) != DVResourceRoute::Directory || (!name.empty() && name[0] == '/')) return name;
  return root + name;
}

unsigned char* DVFileAccess::getFileData(const char* name, const char* mode, unsigned long* size) {
  unsigned long ignored = 0;
  // Gives the routes and the log a valid place for the size when the caller passes none.
  if (!size) size = &ignored;
  *size = 0;
  if (!name) return nullptr;

  const std::string root = engine::FileUtils::getResourcePath();
  unsigned char* data = nullptr;
  switch (resourceRouteOf(root)) {
    case DVResourceRoute::Package:
      data = engine::FileUtils::getFileDataFromZip(root, std::string("assets/") + name, size);
      // Package entries are looked up under "assets/": "ui/a.plist" is read as
      // "assets/ui/a.plist".
      break;
    case DVResourceRoute::Index:
      data = DVFileUnpacker::sharedFileUnpacker()->readFileContent(name, size);
      break;
    case DVResourceRoute::Archive:
      data = DVArcFile::sharedDVArcFile()->getFileContent(name, size);
      __android_log_print(ANDROID_LOG_DEBUG, kTag, "getFileData : file %s size: %lu", name, *size);
      break;
    case DVResourceRoute::Directory:
      // Only this route uses mode; the others read from a container.
      data = engine::FileUtils::getFileDataFromPath(fullPathFromRelativePath(name), mode, size);
      break;
  }
  if (!data) {
    *size = 0;
    // The message box appears only while the popup setting is on; null is returned either way.
    if (engine::FileUtils::getIsPopupNotify()) {
      engine::messageBox(std::string("Get data from file(") + name + ") failed!", "Notification");
    }
  }
  return data;
}

engine::Dictionary* DVFileAccess::dictionaryWithContentsOfFile(const std::string& path) {
  __android_log_print(ANDROID_LOG_DEBUG, kPlistTag, "dictionaryWithContentsOfFile %s", path.c_str());
  // The cast gives null for an array root as well as for a null root, so callers have one failure
  // to test.
  return dynamic_cast<engine::Dictionary*>(propertyListRoot(*this, path));
}

engine::Array* DVFileAccess::arrayWithContentsOfFile(const std::string& path) {
  __android_log_print(ANDROID_LOG_DEBUG, kPlistTag, "arrayWithContentsOfFile %s", path.c_str());
  return dynamic_cast<engine::Array*>(propertyListRoot(*this, path));
}
