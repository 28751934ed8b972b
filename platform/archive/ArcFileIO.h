// The file access of the archive, its patches and the index: every byte they
// read or write goes through an ArcFileIO. The disk's is the one the game
// uses; MemoryFileIO keeps files in memory for the fuzz targets and tests.
//
// Threads: an implementation may be shared by several archives and readers
// on any threads, so each one serialises its own state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dorva_archive {

// A file kept open for reading. Reads see what was written to the file
// through any ArcFileIO call after it was opened.
class ReadableFile {
 public:
  virtual ~ReadableFile() = default;
  // Exactly `size` bytes at `offset`; false on a short read.
  virtual bool readAt(uint64_t offset, unsigned char* out, size_t size) = 0;
  // The file's current length, or -1. Reads after it see the file no longer
  // than that, also when it was cut shorter since it was opened.
  virtual int64_t length() = 0;
};

class ArcFileIO {
 public:
  // The file system, shared by every caller.
  static ArcFileIO& disk();

  virtual ~ArcFileIO() = default;
  // Null when the file cannot be opened or is no regular file.
  virtual std::unique_ptr<ReadableFile> openForReading(const std::string& path) = 0;
  // Writes `size` bytes at `offset` of an existing file (its own "rb+"
  // opening); true only when every byte was written and the file closed cleanly.
  virtual bool writeAt(const std::string& path, uint64_t offset, const unsigned char* bytes, size_t size) = 0;
  // Cuts the file to `length` bytes.
  virtual bool truncate(const std::string& path, uint64_t length) = 0;
  // Creates the file empty, or empties it ("wb").
  virtual bool createEmpty(const std::string& path) = 0;

  // Reads the whole file; false when it cannot be opened or read, or when it
  // is 4 GiB or larger (an archive block cannot hold it).
  bool readWholeFile(const std::string& path, std::vector<unsigned char>& out);
};

}  // namespace dorva_archive
