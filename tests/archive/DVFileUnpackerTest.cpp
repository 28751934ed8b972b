/*
 * Checks how an unpacker reads a scrambled text index and serves byte ranges out of the data file
 * that shares the index's base name. A test writes an index with loadIndex, which also hands it to
 * the unpacker, then asks for entries by name through read. Offsets and sizes in res.idx are
 * judged against the fifteen bytes that SetUp puts in res.pak. The scrambling key is reached
 * through free functions rather than held by the unpacker, so a test that changes it has to put it
 * back.
 */
#include "platform/archive/DVFileUnpacker.h"

#include <gtest/gtest.h>

#include "platform/archive/ArchiveSettings.h"
#include "tests/archive/ArchiveTestSupport.h"

using namespace dorva_archive;
using namespace archive_test;

namespace {

Bytes join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace

// A data file of 15 bytes: "AAAAAAAAAA" then "BBBBB".
class IndexTest : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    writeFile(path("res.pak"), join({repeated('A', 10), repeated('B', 5)}));
  }
  void loadIndex(const Bytes& index) {
    writeFile(path("res.idx"), index);
    unpacker.setIdxFile(path("res.idx"));
  }
  // The bytes and whether a buffer came back at all.
  Bytes read(const std::string& name, unsigned long* size = nullptr) {
    // Starts at 99 so that a failed read which leaves the size unwritten shows up as something
    // other than 0.
    unsigned long n = 99;
    unsigned char* buffer = unpacker.readFileContent(name, &n);
    Bytes out = buffer ? Bytes(buffer, buffer + n) : Bytes();
    // The caller owns the buffer; delete[] of null does nothing, so a failed read needs no branch
    // of its own.
    delete[] buffer;
    if (size) *size = n;
    return out;
  }
  const std::string key = dvseckey();
  DVFileUnpacker unpacker;
};

TEST_F(IndexTest, TwoRecordsEachScrambledFromTheKeyStart) {
  loadIndex(join({scrambledRecord("A,0,10", key), terminator(), scrambledRecord("B,10,5", key), terminator(0x7F)}));
  EXPECT_EQ(read("B"), repeated('B', 5));
  EXPECT_EQ(read("A"), repeated('A', 10));

  // Scrambling both records as one stream (key position running on) does not.
  const std::string runningKey = key.substr(6) + key.substr(0, 6);
  // "A,0,10" is six characters long, so a key position that ran on would begin the second record
  // at key byte 6; rotating the key by six imitates that.
  loadIndex(join({scrambledRecord("A,0,10", key), terminator(), scrambledRecord("B,10,5", runningKey), terminator()}));
  EXPECT_EQ(read("A"), repeated('A', 10));
  EXPECT_NE(read("B"), repeated('B', 5));
}

TEST_F(IndexTest, TerminatorWithAZeroLastByteDoesNotEndARecord) {
  loadIndex(join({scrambledRecord("A,0,10", key), terminator(0x00), scrambledRecord("B,10,5", key), terminator()}));
  unsigned long size = 1;
  EXPECT_EQ(read("B", &size), Bytes());
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(read("A"), repeated('A', 10));  // the size field ends at the next comma
}

TEST_F(IndexTest, SecondIndexReplacesTheFirst) {
  loadIndex(join({scrambledRecord("A,0,10", key), terminator()}));
  writeFile(path("other.pak"), bytesOf("0123456789"));
  writeFile(path("other.idx"), join({scrambledRecord("C,2,3", key), terminator()}));
  unpacker.setIdxFile(path("other.idx"));
  // The data path follows the index path: this reads other.pak, where offset 2 and size 3 give
  // "234".
  EXPECT_EQ(read("C"), bytesOf("234"));
  unsigned long size = 1;
  EXPECT_EQ(read("A", &size), Bytes());
  EXPECT_EQ(size, 0u);
}

TEST_F(IndexTest, BadRecordsAreLeftOutAndTheRestLoads) {
  // The bound is on offset plus size: "past" needs 10 + 6 = 16 of 15 bytes and is dropped, while B
  // ends exactly at 10 + 5 = 15 and stays.
  loadIndex(join({
      scrambledRecord("short,3", key), terminator(),        // two fields
      scrambledRecord("neg,-1,2", key), terminator(),       // negative offset
      scrambledRecord("negsize,0,-2", key), terminator(),   // negative size
      scrambledRecord("past,10,6", key), terminator(),      // one byte past the data
      scrambledRecord("huge,0,99999999999", key), terminator(),
      scrambledRecord("B,10,5", key), terminator(),
      bytesOf("trailing bytes after the last record"),
  }));
  for (const char* name : {"short", "neg", "negsize", "past", "huge"}) {
    unsigned long size = 1;
    EXPECT_EQ(read(name, &size), Bytes()) << name;
    EXPECT_EQ(size, 0u) << name;
  }
  EXPECT_EQ(read("B"), repeated('B', 5));
}

TEST_F(IndexTest, MissingIndexOrDataFileListsNothing) {
  loadIndex(join({scrambledRecord("A,0,10", key), terminator()}));
  // An index that cannot be read must also clear what the previous one listed, or A would still be
  // found.
  unpacker.setIdxFile(path("none.idx"));
  unsigned long size = 1;
  EXPECT_EQ(read("A", &size), Bytes());
  EXPECT_EQ(size, 0u);

  writeFile(path("lonely.idx"), join({scrambledRecord("A,0,10", key), terminator()}));
  unpacker.setIdxFile(path("lonely.idx"));
  EXPECT_EQ(read("A", &size), Bytes());
  EXPECT_EQ(size, 0u);
}

TEST_F(IndexTest, KeyIsASettingOfNineBytes) {
  EXPECT_FALSE(setDvseckey("short"));
  EXPECT_EQ(dvseckey(), key);
  // The unpacker was built before this change, so it must look the key up later than its
  // construction.
  ASSERT_TRUE(setDvseckey("987654321"));
  loadIndex(join({scrambledRecord("B,10,5", "987654321"), terminator()}));
  EXPECT_EQ(read("B"), repeated('B', 5));
  // The check before this is an EXPECT, which does not leave the test, so the key is restored even
  // when the read fails.
  ASSERT_TRUE(setDvseckey(key));
}
