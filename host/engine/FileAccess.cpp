/*
 * Resolves names against the stored resource path and reads them from the package or from the file
 * system. Raw reads go through FileUtils' two readers, while property lists are handed to the XML
 * reader with the path as given.
 */
#include "host/engine/FileAccess.h"

#include "host/engine/Array.h"
#include "host/engine/Dictionary.h"
#include "host/engine/FileUtils.h"
#include "host/engine/XmlPropertyList.h"

namespace engine {
namespace {

bool namesPackage(const std::string& resourcePath) { return resourcePath.find(".apk") != std::string::npos; }

}  // namespace

FileAccess::~FileAccess() = default;

void FileAccess::setResourcePath(const char* path) {
  if (!path) return;
  FileUtils::storeResourcePath(path);
}

std::string FileAccess::fullPathFromRelativePath(const std::string& name) {
  const std::string root = FileUtils::getResourcePath();
  // A package name stays relative, because getFileData puts "assets/" in front of it.
  if (namesPackage(root) || (!name.empty() && name[0] == '/')) return name;
  return root + name;
}

unsigned char* FileAccess::getFileData(const char* name, const char* mode, unsigned long* size) {
  if (size) *size = 0;
  if (!name) return nullptr;
  const std::string root = FileUtils::getResourcePath();
  // The mode matters only for plain files. The path call is virtual, so a subclass's path rule
  // also steers this read.
  unsigned char* data = namesPackage(root)
                            ? FileUtils::getFileDataFromZip(root, std::string("assets/") + name, size)
                            : FileUtils::getFileDataFromPath(fullPathFromRelativePath(name), mode, size);
  if (!data && FileUtils::getIsPopupNotify()) {
    messageBox(std::string("Get data from file(") + name + ") failed!", "Notification");
  }
  return data;
}

Dictionary* FileAccess::dictionaryWithContentsOfFile(const std::string& path) {
  // The cast turns a root of another type into null, and passes null through.
  return dynamic_cast<Dictionary*>(XmlPropertyList::objectWithContentsOfFile(path));
}

Array* FileAccess::arrayWithContentsOfFile(const std::string& path) {
  return dynamic_cast<Array*>(XmlPropertyList::objectWithContentsOfFile(path));
}

}  // namespace engine
