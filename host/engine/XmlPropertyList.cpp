#include "host/engine/XmlPropertyList.h"

#include <android/log.h>

#include <cstring>
#include <memory>
#include <pugixml.hpp>

#include "host/engine/Array.h"
#include "host/engine/Dictionary.h"
#include "host/engine/FileUtils.h"
#include "host/engine/String.h"

namespace engine {
namespace {

const char* const kTag = "plist";
constexpr int kMaxDepth = 256;

bool isScalar(const char* name) {
  static const char* const kScalars[] = {"string", "integer", "real", "date", "data"};
  for (const char* scalar : kScalars) {
    if (std::strcmp(name, scalar) == 0) return true;
  }
  return false;
}

// A new (not autoreleased) object for the element, null when it is not one.
Object* readValue(const pugi::xml_node& element, int depth);

Object* readDictionary(const pugi::xml_node& element, int depth) {
  Dictionary* dictionary = new Dictionary();
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    // a key, then its value
    pugi::xml_node value = child.next_sibling();
    while (value && value.type() != pugi::node_element) value = value.next_sibling();
    Object* object = std::strcmp(child.name(), "key") == 0 && value ? readValue(value, depth + 1) : nullptr;
    if (!object) {
      dictionary->release();
      return nullptr;
    }
    dictionary->setObject(object, child.child_value());
    object->release();
    child = value;
  }
  return dictionary;
}

Object* readArray(const pugi::xml_node& element, int depth) {
  Array* array = new Array();
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    Object* object = readValue(child, depth + 1);
    if (!object) {
      array->release();
      return nullptr;
    }
    array->addObject(object);
    object->release();
  }
  return array;
}

Object* readValue(const pugi::xml_node& element, int depth) {
  if (depth > kMaxDepth) return nullptr;
  const char* name = element.name();
  if (std::strcmp(name, "dict") == 0) return readDictionary(element, depth);
  if (std::strcmp(name, "array") == 0) return readArray(element, depth);
  if (std::strcmp(name, "true") == 0) return new String("true");
  if (std::strcmp(name, "false") == 0) return new String("false");
  if (isScalar(name)) return new String(element.child_value());
  return nullptr;
}

}  // namespace

Object* XmlPropertyList::objectFromData(const unsigned char* data, size_t size) {
  if (!data || size == 0) return nullptr;
  pugi::xml_document document;
  pugi::xml_parse_result parsed =
      document.load_buffer(data, size, pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!parsed) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "not a property list: %s at byte %ld", parsed.description(),
                        static_cast<long>(parsed.offset));
    return nullptr;
  }
  pugi::xml_node root = document.child("plist").find_child([](const pugi::xml_node& node) {
    return node.type() == pugi::node_element;
  });
  Object* object = root ? readValue(root, 1) : nullptr;
  if (!object) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "the property list holds something that is no property list value");
    return nullptr;
  }
  return object->autorelease();
}

Object* XmlPropertyList::objectWithContentsOfFile(const std::string& path) {
  unsigned long size = 0;
  std::unique_ptr<unsigned char[]> data(FileUtils::getFileData(path.c_str(), "r", &size));
  if (!data) return nullptr;
  return objectFromData(data.get(), size);
}

}  // namespace engine
