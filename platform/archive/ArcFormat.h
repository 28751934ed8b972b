// The on-disk records of the resource archive and its patch files.
// Every integer is little-endian; the records are encoded and decoded field by
// field so the layout never depends on the compiler's struct packing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dorva_archive {

constexpr uint32_t kArcId = 0x1A4B4150;          // "PAK\x1A"
constexpr uint32_t kPatchMagic = 0x1A544150;     // "PAT\x1A"
constexpr uint32_t kHashTableEntries = 5010;
constexpr uint32_t kBlockTableEntries = 10020;
constexpr uint32_t kMaxFileCount = 5009;
constexpr uint32_t kSlotNeverUsed = 0xFFFFFFFF;
constexpr uint32_t kSlotDeleted = 0xFFFFFFFE;
constexpr uint32_t kDefaultVersion = 0x00010001;  // 1.1
constexpr uint16_t kDefaultResolution = 48;
constexpr uint16_t kDefaultPlatform = 10;

constexpr size_t kHeaderBytes = 40;
constexpr size_t kEntryBytes = 12;  // one hash slot or one block entry
constexpr uint32_t kHashTableOffset = 40;
constexpr uint32_t kBlockTableOffset = kHashTableOffset + kHashTableEntries * kEntryBytes;  // 60160
constexpr uint32_t kDataOffset = kBlockTableOffset + kBlockTableEntries * kEntryBytes;      // 180400

constexpr size_t kPatchHeaderBytes = 24;
constexpr size_t kPatchFileHeaderBytes = 16;

struct TArcHeader {
  uint32_t ID = kArcId;
  uint32_t HeaderSize = kDataOffset;
  uint32_t ArchiveSize = kDataOffset;
  uint32_t ulVersion = kDefaultVersion;
  uint16_t Resolution = kDefaultResolution;
  uint16_t ulPlatform = kDefaultPlatform;
  uint32_t HashTableOffset = kHashTableOffset;
  uint32_t BlockTableOffset = kBlockTableOffset;
  uint32_t HashTableSize = kHashTableEntries;
  uint32_t BlockTableSize = 0;
  uint32_t CurFileCnt = 0;
};

struct TArcHash {
  uint32_t hash1 = kSlotNeverUsed;
  uint32_t hash2 = kSlotNeverUsed;
  uint32_t bIdx = kSlotNeverUsed;
};

struct TArcBlock {
  uint32_t offset = 0;
  uint32_t size = 0;
  uint32_t used = 0;
};

struct TArcPatchHeader {
  uint32_t magic = kPatchMagic;
  uint32_t fromVersion = 0;
  uint32_t toVersion = 0;
  uint32_t platform = 0;
  uint32_t count = 0;
  uint32_t resolution = 0;
};

struct TArcUpdateFileHeader {
  uint32_t hash0 = 0;
  uint32_t hash1 = 0;
  uint32_t hash2 = 0;
  uint32_t size = 0;
};

// The slot a lookup starts at. A mask, not a remainder: 5010 is no power of
// two, and stored archives were laid out with exactly this start slot.
inline uint32_t startSlotOf(uint32_t hash0) { return hash0 & (kHashTableEntries - 1); }

inline uint32_t readLE32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint16_t readLE16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }
inline void writeLE32(unsigned char* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
  p[2] = uint8_t(v >> 16);
  p[3] = uint8_t(v >> 24);
}
inline void writeLE16(unsigned char* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
static_assert(sizeof(TArcHash) == kEntryBytes && sizeof(TArcBlock) == kEntryBytes, "entries are three words");

// Each encode writes exactly the record's byte count; each decode reads it.
void encodeHeader(const TArcHeader& h, unsigned char out[kHeaderBytes]);
TArcHeader decodeHeader(const unsigned char in[kHeaderBytes]);
// Inline: a load and a save walk all 15,030 entries.
inline void encodeHash(const TArcHash& e, unsigned char out[kEntryBytes]) {
  writeLE32(out + 0, e.hash1);
  writeLE32(out + 4, e.hash2);
  writeLE32(out + 8, e.bIdx);
}
inline TArcHash decodeHash(const unsigned char in[kEntryBytes]) {
  return TArcHash{readLE32(in + 0), readLE32(in + 4), readLE32(in + 8)};
}
inline void encodeBlock(const TArcBlock& b, unsigned char out[kEntryBytes]) {
  writeLE32(out + 0, b.offset);
  writeLE32(out + 4, b.size);
  writeLE32(out + 8, b.used);
}
inline TArcBlock decodeBlock(const unsigned char in[kEntryBytes]) {
  return TArcBlock{readLE32(in + 0), readLE32(in + 4), readLE32(in + 8)};
}
// Whole tables: entries of three little-endian words each, so that on a
// little-endian host decoding and encoding are one copy.
void decodeHashTable(const unsigned char* in, TArcHash* out, size_t count);
void decodeBlockTable(const unsigned char* in, TArcBlock* out, size_t count);
void encodeHashTable(const TArcHash* in, unsigned char* out, size_t count);
void encodeBlockTable(const TArcBlock* in, unsigned char* out, size_t count);
void encodePatchHeader(const TArcPatchHeader& h, unsigned char out[kPatchHeaderBytes]);
TArcPatchHeader decodePatchHeader(const unsigned char in[kPatchHeaderBytes]);
void encodePatchFileHeader(const TArcUpdateFileHeader& h, unsigned char out[kPatchFileHeaderBytes]);
TArcUpdateFileHeader decodePatchFileHeader(const unsigned char in[kPatchFileHeaderBytes]);

}  // namespace dorva_archive
