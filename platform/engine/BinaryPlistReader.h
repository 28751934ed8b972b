// Reader of binary property lists ("bplist00"), next to the engine's XML
// reader. It yields a small value tree of texts, arrays and dictionaries that
// the file utilities turn into engine objects.
//
// Threads: no shared state; every parse keeps its buffers to itself, so any
// thread may parse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One object of the list. Containers name their elements by node number, so
// an object that several containers reference is decoded once.
struct PlistNode {
  enum class Kind { String, Array, Dictionary };
  Kind kind = Kind::String;
  std::string text;                                    // String
  std::vector<uint32_t> items;                         // Array: element nodes, in order
  std::vector<std::pair<uint32_t, uint32_t>> entries;  // Dictionary: key and value nodes, in file order
};

// The decoded objects, every element before the containers that hold it; the
// root is the last node.
struct PlistDocument {
  std::vector<PlistNode> nodes;
  const PlistNode& root() const { return nodes.back(); }
  const PlistNode& operator[](uint32_t node) const { return nodes[node]; }
};

// Every scalar becomes a text: "null", "false", "true", integers in decimal,
// reals and dates with "%f" in the C locale, strings as UTF-8. Data objects,
// identifiers and anything malformed give false, as does any failing object
// anywhere in the tree, a list that holds itself, and one nested deeper than
// 1024 levels. The work and the memory grow with the file's size only: each
// object is decoded once however often it is referenced, and the texts that
// dictionary keys would copy are bounded by a multiple of the file's size.
// The reader keeps no stack frame per level, so deep lists are safe on any
// thread's stack.
bool parseBinaryPlist(const unsigned char* data, size_t size, PlistDocument& document);
