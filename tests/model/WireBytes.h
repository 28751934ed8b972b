// Hand-written wire bytes, to feed the reader what our writer never makes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/ByteForm.h"

namespace wire {

enum Type { kVarint = 0, kFixed64 = 1, kLengthDelimited = 2, kStartGroup = 3, kEndGroup = 4, kFixed32 = 5 };

inline std::string varint(uint64_t value) {
  std::string out;
  do {
    uint8_t byte = value & 0x7f;
    value >>= 7;
    out.push_back(static_cast<char>(value ? byte | 0x80 : byte));
  } while (value);
  return out;
}

inline std::string tag(int field, Type type) { return varint(static_cast<uint64_t>(field) << 3 | type); }

inline std::string lengthDelimited(int field, const std::string& payload) {
  return tag(field, kLengthDelimited) + varint(payload.size()) + payload;
}

// The record's bytes through the byte exchange, as a string.
template <class Record>
std::string bytesOf(const Record& record) {
  std::vector<uint8_t> bytes = dorva_model::recordToBytes(record, "test");
  return std::string(bytes.begin(), bytes.end());
}

// A record read from the bytes through the byte exchange.
template <class Record>
Record recordFrom(const std::string& bytes, bool* complete = nullptr) {
  Record record;
  bool ok = dorva_model::bytesToRecord(record, bytes.data(), bytes.size());
  if (complete) *complete = ok;
  return record;
}

inline std::string hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out.push_back(' ');
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

}  // namespace wire
