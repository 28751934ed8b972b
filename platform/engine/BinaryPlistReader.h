// Reader of binary property lists ("bplist00"), next to the engine's XML
// reader. It yields a small value tree of texts, arrays and dictionaries that
// the file utilities turn into engine objects.
//
// Threads: no shared state; every parse keeps its buffers to itself, so any
// thread may parse.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct PlistValue {
  enum class Kind { String, Array, Dictionary };
  Kind kind = Kind::String;
  std::string text;                                         // String
  std::vector<PlistValue> items;                            // Array, in order
  std::vector<std::pair<std::string, PlistValue>> entries;  // Dictionary, in file order
};

// Every scalar becomes a text: "null", "false", "true", integers in decimal,
// reals and dates with "%f" in the C locale, strings as UTF-8. Data objects,
// identifiers and anything malformed give false, as does any failing object
// anywhere in the tree.
bool parseBinaryPlist(const unsigned char* data, size_t size, PlistValue& root);
