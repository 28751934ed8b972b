/*
 * Turns a parsed list's node table into a graph of engine objects. The raw-bytes entry parses
 * first and gives null on failure; both entries share the same single building pass.
 */
#include "platform/engine/BinaryPlistObjects.h"

#include <vector>

#include "host/engine/Array.h"
#include "host/engine/Dictionary.h"
#include "host/engine/String.h"

engine::Object* objectFromPlistDocument(const PlistDocument& document) {
  if (document.nodes.empty()) return nullptr;
  // Elements come before their containers, so one pass in node order builds
  // every object after those it holds, without recursion.
  std::vector<engine::Object*> objects;
  objects.reserve(document.nodes.size());
  for (const PlistNode& node : document.nodes) {
    switch (node.kind) {
      case PlistNode::Kind::String:
        // Each case pushes exactly one object, so objects[i] is the object of node i, and the
        // numbers in items and entries can index it directly.
        objects.push_back(engine::String::create(node.text));
        break;
      case PlistNode::Kind::Array: {
        engine::Array* array = engine::Array::createWithCapacity(unsigned(node.items.size()));
        for (uint32_t item : node.items) array->addObject(objects[item]);
        objects.push_back(array);
        break;
      }
      case PlistNode::Kind::Dictionary: {
        engine::Dictionary* dictionary = engine::Dictionary::create();
        // The key's text comes from the document, so its engine::String in objects goes unused
        // here.
        for (const auto& [key, value] : node.entries) dictionary->setObject(objects[value], document[key].text);
        objects.push_back(dictionary);
        break;
      }
    }
  }
  return objects.back();
}

engine::Object* objectFromBinaryPlist(const unsigned char* data, size_t size) {
  PlistDocument document;
  if (!parseBinaryPlist(data, size, document)) return nullptr;
  return objectFromPlistDocument(document);
}
