// Helpers for the archive suites: a scratch directory per test, and writers
// of raw archives, patches and indexes that do not go through the code under test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/archive/ArcFormat.h"
#include "platform/archive/DVArcFile.h"

namespace archive_test {

using Bytes = std::vector<unsigned char>;

Bytes bytesOf(const std::string& text);
Bytes repeated(char c, size_t n);
void writeFile(const std::string& path, const Bytes& bytes);
Bytes readFile(const std::string& path);

// h0 (== h1 == h2 with the archive's zero table) of a name.
uint32_t hashOf(const std::string& name);
uint32_t startSlotOf(const std::string& name);

// An archive laid out by hand: tables and data as given, written verbatim.
struct RawArchive {
  dorva_archive::TArcHeader header;
  std::vector<dorva_archive::TArcHash> hashes = std::vector<dorva_archive::TArcHash>(dorva_archive::kHashTableEntries);
  std::vector<dorva_archive::TArcBlock> blocks = std::vector<dorva_archive::TArcBlock>(dorva_archive::kBlockTableEntries);
  Bytes data;  // follows the tables

  // Appends a file's bytes and a used block; sets the name's hashes in `slot`.
  void put(uint32_t slot, const std::string& name, const Bytes& bytes);
  // The same in the first never-used slot of the name's probe.
  void put(const std::string& name, const Bytes& bytes);
  void write(const std::string& path) const;
};

// The archive's bytes for `name` (empty when absent; `found` tells which).
Bytes contentOf(DVArcFile& arc, const std::string& name, bool* found = nullptr);

struct PatchEntry {
  std::string name;
  Bytes bytes;
};
Bytes patchBytes(uint32_t from, uint32_t to, uint32_t platform, uint32_t resolution,
                 const std::vector<PatchEntry>& files);

// One index record "name,offset,size" scrambled with `key`, key position from 0.
Bytes scrambledRecord(const std::string& text, const std::string& key);
Bytes terminator(unsigned char last = 0x01);

class ScratchDir : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  std::string dir_;
};

}  // namespace archive_test
