/*
 * Builds archives and patches as raw bytes for the tests, using the platform's encoders but not
 * DVArcFile's own writing. RawArchive collects hashes, blocks and data through put, and write lays
 * them out as one file; a test may also set the tables directly, which allows states that put
 * would not produce. contentOf goes the other way and reads a file's content back through
 * DVArcFile.
 */
#include "tests/archive/ArchiveTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/archive/HashString.h"

using namespace dorva_archive;

namespace archive_test {

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes repeated(char c, size_t n) { return Bytes(n, static_cast<unsigned char>(c)); }

void writeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // A failure leaves only this function; the calling test is marked failed but runs on.
  ASSERT_TRUE(out.good()) << path;
}

Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An absent file and an empty one both give empty bytes; only found tells them apart. The buffer
// belongs to the caller and is freed here.
Bytes contentOf(DVArcFile& arc, const std::string& name, bool* found) {
  unsigned long size = 0;
  unsigned char* buffer = arc.getFileContent(name, &size);
  if (found) *found = buffer != nullptr;
  Bytes out = buffer ? Bytes(buffer, buffer + size) : Bytes();
  delete[] buffer;
  return out;
}

uint32_t hashOf(const std::string& name) { return HashString(name.c_str(), kHashOffset); }

// The mask equals a modulo only while the table size is a power of two: with 8 slots, hash 13
// gives 13 & 7 = 5.
uint32_t startSlotOf(const std::string& name) { return hashOf(name) & (kHashTableEntries - 1); }

void RawArchive::put(uint32_t slot, const std::string& name, const Bytes& bytes) {
  // The old block count becomes the new index, and the offset is taken before the data grows. From
  // an empty archive, files of 10 and 5 bytes get indexes 0 and 1 and offsets kDataOffset and
  // kDataOffset + 10.
  const uint32_t index = header.BlockTableSize++;
  blocks[index] = TArcBlock{uint32_t(kDataOffset + data.size()), uint32_t(bytes.size()), 1};
  data.insert(data.end(), bytes.begin(), bytes.end());
  header.ArchiveSize = uint32_t(kDataOffset + data.size());
  header.CurFileCnt += 1;
  hashes[slot] = TArcHash{hashOf(name), hashOf(name), index};
}

void RawArchive::put(const std::string& name, const Bytes& bytes) {
  // Walks past used and deleted slots alike, so the table needs at least one never-used slot.
  uint32_t slot = startSlotOf(name);
  while (hashes[slot].bIdx != kSlotNeverUsed) slot = (slot + 1) % kHashTableEntries;
  put(slot, name, bytes);
}

void RawArchive::write(const std::string& path) const {
  Bytes raw(kDataOffset);
  encodeHeader(header, raw.data());
  for (uint32_t i = 0; i < kHashTableEntries; ++i) encodeHash(hashes[i], raw.data() + kHashTableOffset + i * 12);
  for (uint32_t i = 0; i < kBlockTableEntries; ++i) encodeBlock(blocks[i], raw.data() + kBlockTableOffset + i * 12);
  raw.insert(raw.end(), data.begin(), data.end());
  writeFile(path, raw);
}

Bytes patchBytes(uint32_t from, uint32_t to, uint32_t platform, uint32_t resolution,
                 const std::vector<PatchEntry>& files) {
  Bytes out(kPatchHeaderBytes);
  encodePatchHeader(TArcPatchHeader{kPatchMagic, from, to, platform, uint32_t(files.size()), resolution}, out.data());
  for (const PatchEntry& f : files) {
    unsigned char fh[kPatchFileHeaderBytes];
    const uint32_t h = hashOf(f.name);
    encodePatchFileHeader(TArcUpdateFileHeader{h, h, h, uint32_t(f.bytes.size())}, fh);
    out.insert(out.end(), fh, fh + sizeof fh);
    out.insert(out.end(), f.bytes.begin(), f.bytes.end());
  }
  return out;
}

// XORs the text with the repeating key, so a second pass restores it; the key must not be empty,
// as its length is the divisor.
Bytes scrambledRecord(const std::string& text, const std::string& key) {
  Bytes out;
  for (size_t j = 0; j < text.size(); ++j) out.push_back(static_cast<unsigned char>(text[j] ^ key[j % key.size()]));
  return out;
}

Bytes terminator(unsigned char last) { return Bytes{0xFF, 0x00, 0x00, last}; }

void ScratchDir::SetUp() {
  // A writable array, because mkdtemp replaces the X characters in place.
  char pattern[] = "/tmp/dorva-archive-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  dir_ = pattern;
}

void ScratchDir::TearDown() { std::filesystem::remove_all(dir_); }

}  // namespace archive_test
