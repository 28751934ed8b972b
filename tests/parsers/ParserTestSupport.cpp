/*
 * Turns the wire bytes of a protobuf record into indented text without a schema, so that a failed
 * comparison can be read. describe serializes the record and gives the bytes to describeBytes,
 * which takes keys, lengths and integers from readVarint and calls itself on nested payloads. The
 * file and JSON loaders report a failure as a gtest expectation and let the test go on.
 */
#include "tests/parsers/ParserTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

namespace parser_test {
namespace {

// Decodes a base-128 number, low seven bits first, and leaves *at behind it. Bytes AC 02 give 44 +
// (2 << 7) = 300. Fails when the text ends early or ten bytes in a row carry the continuation bit.
bool readVarint(const std::string& bytes, size_t* at, uint64_t* value) {
  *value = 0;
  for (int shift = 0; *at < bytes.size() && shift < 64; shift += 7) {
    uint8_t byte = static_cast<uint8_t>(bytes[(*at)++]);
    *value |= static_cast<uint64_t>(byte & 0x7f) << shift;
    if (!(byte & 0x80)) return true;
  }
  return false;
}

// Lists fields one a line; a length-delimited field that reads as fields is
// shown nested, otherwise as text.
bool describeBytes(const std::string& bytes, const std::string& indent, std::string* out) {
  // Joined to *out only on success, so a failed decode adds nothing.
  std::string text;
  size_t at = 0;
  while (at < bytes.size()) {
    uint64_t key = 0;
    // A key holds the field number above three bits of wire type: 0x12 is field 2, type 2.
    // Protobuf has no field 0.
    if (!readVarint(bytes, &at, &key) || (key >> 3) == 0) return false;
    std::string line = indent + std::to_string(key >> 3);
    switch (key & 7) {
      case 0: {
        uint64_t value = 0;
        if (!readVarint(bytes, &at, &value)) return false;
        // A negative int32 travels as a ten-byte varint; the signed cast prints it as negative
        // again.
        line += ": " + std::to_string(static_cast<int64_t>(value)) + "\n";
        break;
      }
      case 1: {
        if (at + 8 > bytes.size()) return false;
        double value;
        std::memcpy(&value, bytes.data() + at, 8);
        at += 8;
        line += ": " + std::to_string(value) + " (double)\n";
        break;
      }
      case 5: {
        if (at + 4 > bytes.size()) return false;
        float value;
        std::memcpy(&value, bytes.data() + at, 4);
        at += 4;
        line += ": " + std::to_string(value) + " (float)\n";
        break;
      }
      case 2: {
        uint64_t length = 0;
        // Compared with the bytes left, since at + length could wrap around for a huge length.
        if (!readVarint(bytes, &at, &length) || length > bytes.size() - at) return false;
        std::string payload = bytes.substr(at, length);
        at += length;
        std::string nested;
        // An empty payload would decode as zero fields, so it is shown as empty text instead.
        if (!payload.empty() && describeBytes(payload, indent + "  ", &nested)) {
          line += " {\n" + nested + indent + "}\n";
        } else {
          line += ": \"" + payload + "\"\n";
        }
        break;
      }
      default:
        return false;
    }
    text += line;
  }
  *out += text;
  return true;
}

}  // namespace

Json::Json(const std::string& text) : object_(json_tokener_parse(text.c_str())) {
  EXPECT_NE(object_, nullptr) << "not JSON: " << text;
}

// json_object_put accepts null, so a failed parse needs no check here.
Json::~Json() { json_object_put(object_); }

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string describe(const google::protobuf::MessageLite& record) {
  std::string text;
  if (!describeBytes(record.SerializePartialAsString(), "  ", &text)) text = "  (undecodable)\n";
  return text.empty() ? "  (no fields)\n" : text;
}

}  // namespace parser_test
