#include "platform/engine/BinaryPlistObjects.h"

#include "host/engine/Array.h"
#include "host/engine/Dictionary.h"
#include "host/engine/String.h"

engine::Object* objectFromPlistValue(const PlistValue& value) {
  switch (value.kind) {
    case PlistValue::Kind::String:
      return engine::String::create(value.text);
    case PlistValue::Kind::Array: {
      engine::Array* array = engine::Array::createWithCapacity(unsigned(value.items.size()));
      for (const PlistValue& item : value.items) array->addObject(objectFromPlistValue(item));
      return array;
    }
    case PlistValue::Kind::Dictionary: {
      engine::Dictionary* dictionary = engine::Dictionary::create();
      for (const auto& [key, item] : value.entries) dictionary->setObject(objectFromPlistValue(item), key);
      return dictionary;
    }
  }
  return nullptr;
}

engine::Object* objectFromBinaryPlist(const unsigned char* data, size_t size) {
  PlistValue root;
  if (!parseBinaryPlist(data, size, root)) return nullptr;
  return objectFromPlistValue(root);
}
