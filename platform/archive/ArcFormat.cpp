#include "platform/archive/ArcFormat.h"

namespace dorva_archive {

uint32_t readLE32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t readLE16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

void writeLE32(unsigned char* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
  p[2] = uint8_t(v >> 16);
  p[3] = uint8_t(v >> 24);
}

void writeLE16(unsigned char* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}

void encodeHeader(const TArcHeader& h, unsigned char out[kHeaderBytes]) {
  writeLE32(out + 0, h.ID);
  writeLE32(out + 4, h.HeaderSize);
  writeLE32(out + 8, h.ArchiveSize);
  writeLE32(out + 12, h.ulVersion);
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

void encodeHash(const TArcHash& e, unsigned char out[kEntryBytes]) {
  writeLE32(out + 0, e.hash1);
  writeLE32(out + 4, e.hash2);
  writeLE32(out + 8, e.bIdx);
}

TArcHash decodeHash(const unsigned char in[kEntryBytes]) {
  return TArcHash{readLE32(in + 0), readLE32(in + 4), readLE32(in + 8)};
}

void encodeBlock(const TArcBlock& b, unsigned char out[kEntryBytes]) {
  writeLE32(out + 0, b.offset);
  writeLE32(out + 4, b.size);
  writeLE32(out + 8, b.used);
}

TArcBlock decodeBlock(const unsigned char in[kEntryBytes]) {
  return TArcBlock{readLE32(in + 0), readLE32(in + 4), readLE32(in + 8)};
}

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
  return TArcUpdateFileHeader{readLE32(in + 0), readLE32(in + 4), readLE32(in + 8), readLE32(in + 12)};
}

}  // namespace dorva_archive
