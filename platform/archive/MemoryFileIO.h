// Files kept in memory under their paths, for callers that must not touch
// the disk for every input (the fuzz targets) and for tests. A path that was
// never put or created does not exist.
//
// Threads: one mutex guards the files and every read and write of them.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/archive/ArcFileIO.h"

namespace dorva_archive {

class MemoryFileIO : public ArcFileIO {
 public:
  // A write that would make a file longer fails, as on a full disk.
  static constexpr uint64_t kMaxLength = 256u << 20;

  // Sets the file's whole contents, creating it when needed.
  void put(const std::string& path, const unsigned char* bytes, size_t size);
  void put(const std::string& path, const std::vector<unsigned char>& bytes);
  // The file's contents; empty when it does not exist.
  std::vector<unsigned char> contentsOf(const std::string& path);

  std::unique_ptr<ReadableFile> openForReading(const std::string& path) override;
  bool writeAt(const std::string& path, uint64_t offset, const unsigned char* bytes, size_t size) override;
  bool truncate(const std::string& path, uint64_t length) override;
  bool createEmpty(const std::string& path) override;

 private:
  class OpenFile;
  using Contents = std::shared_ptr<std::vector<unsigned char>>;

  std::shared_ptr<std::mutex> mutex_ = std::make_shared<std::mutex>();  // shared with the open files
  std::map<std::string, Contents> files_;
};

}  // namespace dorva_archive
