// The engine's reader of XML property lists.
//
// The root (the one element inside <plist>) becomes an engine Dictionary
// (<dict>: <key> then value, a later key replacing an earlier one) or Array
// (<array>); every scalar becomes a String: the text of <string>, <integer>,
// <real>, <date> and <data> as written, "true" and "false" for <true/> and
// <false/> (as the binary reader gives them). Anything else, a key without a
// value, nesting deeper than 256 levels or malformed XML gives null.
//
// Rendering thread only: the results are autoreleased engine objects.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class Object;

class XmlPropertyList {
 public:
  static Object* objectFromData(const unsigned char* data, size_t size);
  // Reads the file through the file utilities, then parses it.
  static Object* objectWithContentsOfFile(const std::string& path);
};

}  // namespace engine
