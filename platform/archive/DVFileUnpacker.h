// The resource index (".idx") and its data file (".pak" of the same name):
// the index lists each resource's name, offset and size in scrambled records,
// the data file holds the bytes.
//
// Threads: the rendering thread and the shell's content native both read, so
// one lock of the unpacker serialises every read and every index load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/archive/ArcFileIO.h"

struct DVFileInfo {
  std::string name;
  int32_t offset = 0;
  int32_t size = 0;
};

class DVFileUnpacker {
 public:
  static DVFileUnpacker* sharedFileUnpacker();

  // Every file is reached through `io` (the disk unless a test or fuzz
  // target gives memory).
  explicit DVFileUnpacker(dorva_archive::ArcFileIO& io = dorva_archive::ArcFileIO::disk());
  ~DVFileUnpacker();
  DVFileUnpacker(const DVFileUnpacker&) = delete;
  DVFileUnpacker& operator=(const DVFileUnpacker&) = delete;

  // Replaces the listed resources by those of the index at `path` and opens
  // its data file. An index or data file that cannot be read leaves nothing
  // listed; records that lie outside the data file are left out.
  void setIdxFile(const std::string& path);

  // The resource's bytes (the caller frees them with delete[]). A name the
  // index does not list gives an empty buffer of size 0; null only when the
  // listed bytes cannot be read.
  unsigned char* readFileContent(const std::string& name, unsigned long* size);

  // Descrambles the `count` bytes of one record starting at `start`; false
  // when it holds fewer than three fields.
  static bool parseFileInfoFromBytes(const unsigned char* data, size_t start, size_t count, DVFileInfo& info);

 private:
  dorva_archive::ArcFileIO& io_;
  std::mutex mutex_;
  std::map<std::string, DVFileInfo> files_;                // guarded by mutex_
  std::unique_ptr<dorva_archive::ReadableFile> dataFile_;  // guarded by mutex_
};
