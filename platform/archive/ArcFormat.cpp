/*
 * Turns the records of archives and patches into bytes and back. Each record has an encode and a
 * decode that use the same byte offsets, so a field moved in one must move in the other too. The
 * table functions handle a whole run of entries, by one copy on a little-endian host and entry by
 * entry elsewhere. No function here checks values or lengths: buffers must hold the full byte
 * count, and range checks are left to the caller.
 */
#include "platform/archive/ArcFormat.h"

#include <cstring>

namespace dorva_archive {

void encodeHeader(const TArcHeader& h, unsigned char out[kHeaderBytes]) {
  writeLE32(out + 0, h.ID);
  writeLE32(out + 4, h.HeaderSize);
  writeLE32(out + 8, h.ArchiveSize);
  writeLE32(out + 12, h.ulVersion);
  // These two 16-bit fields share the word at 16, so the next field starts at 20 and the eleven
  // fields end at 40.
  writeLE16(out + 16, h.Resolution);
  writeLE16(out + 18, h.ulPlatform);
  writeLE32(out + 20, h.HashTableOffset);
  writeLE32(out + 24, h.BlockTableOffset);
  writeLE32(out + 28, h.HashTableSize);
  writeLE32(out + 32, h.BlockTableSize);
  writeLE32(out + 36, h.CurFileCnt);
}

TArcHeader decodeHeader(const unsigned char in[kHeaderBytes]) {
  TArcHeader h;
  h.ID = readLE32(in + 0);
  h.HeaderSize = readLE32(in + 4);
  h.ArchiveSize = readLE32(in + 8);
  h.ulVersion = readLE32(in + 12);
  h.Resolution = readLE16(in + 16);
  h.ulPlatform = readLE16(in + 18);
  h.HashTableOffset = readLE32(in + 20);
  h.BlockTableOffset = readLE32(in + 24);
  h.HashTableSize = readLE32(in + 28);
  h.BlockTableSize = readLE32(in + 32);
  h.CurFileCnt = readLE32(in + 36);
  return h;
}

namespace {

constexpr bool kLittleEndianHost = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

}  // namespace

void decodeHashTable(const unsigned char* in, TArcHash* out, size_t count) {
  if (kLittleEndianHost) {
    // Works because an entry in memory is three uint32_t without padding, just as in the file;
    // 5010 slots are 60120 bytes.
    std::memcpy(static_cast<void*>(out), in, count * kEntryBytes);
    return;
  }
  for (size_t i = 0; i < count; ++i) out[i] = decodeHash(in + i * kEntryBytes);
}

void decodeBlockTable(const unsigned char* in, TArcBlock* out, size_t count) {
  if (kLittleEndianHost) {
    std::memcpy(static_cast<void*>(out), in, count * kEntryBytes);
    return;
  }
  for (size_t i = 0; i < count; ++i) out[i] = decodeBlock(in + i * kEntryBytes);
}

void encodeHashTable(const TArcHash* in, unsigned char* out, size_t count) {
  if (kLittleEndianHost) {
    std::memcpy(out, static_cast<const void*>(in), count * kEntryBytes);
    return;
  }
  for (size_t i = 0; i < count; ++i) encodeHash(in[i], out + i * kEntryBytes);
}

void encodeBlockTable(const TArcBlock* in, unsigned char* out, size_t count) {
  if (kLittleEndianHost) {
    std::memcpy(out, static_cast<const void*>(in), count * kEntryBytes);
    return;
  }
  for (size_t i = 0; i < count; ++i) encodeBlock(in[i], out + i * kEntryBytes);
}

// Platform and resolution take 32 bits each here, but 16 in the archive header.
void encodePatchHeader(const TArcPatchHeader& h, unsigned char out[kPatchHeaderBytes]) {
  writeLE32(out + 0, h.magic);
  writeLE32(out + 4, h.fromVersion);
  writeLE32(out + 8, h.toVersion);
  writeLE32(out + 12, h.platform);
  writeLE32(out + 16, h.count);
  writeLE32(out + 20, h.resolution);
}

TArcPatchHeader decodePatchHeader(const unsigned char in[kPatchHeaderBytes]) {
  TArcPatchHeader h;
  h.magic = readLE32(in + 0);
  h.fromVersion = readLE32(in + 4);
  h.toVersion = readLE32(in + 8);
  h.platform = readLE32(in + 12);
  h.count = readLE32(in + 16);
  h.resolution = readLE32(in + 20);
  return h;
}

void encodePatchFileHeader(const TArcUpdateFileHeader& h, unsigned char out[kPatchFileHeaderBytes]) {
  writeLE32(out + 0, h.hash0);
  writeLE32(out + 4, h.hash1);
  writeLE32(out + 8, h.hash2);
  writeLE32(out + 12, h.size);
}

TArcUpdateFileHeader decodePatchFileHeader(const unsigned char in[kPatchFileHeaderBytes]) {
  // The braces fill members in declaration order, so reordering the struct would silently mix up
  // the fields.
  return TArcUpdateFileHeader{readLE32(in + 0), readLE32(in + 4), readLE32(in + 8), readLE32(in + 12)};
}

}  // namespace dorva_archive
