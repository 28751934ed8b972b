/*
 * Keeps each file as a byte vector under its path and serves the archive's reads and writes from
 * there. An open file holds the same vector and the same mutex as the map, so it can still be read
 * after the object that opened it is gone. For that sharing to hold, a known path keeps its vector
 * for good and its bytes are changed in place. Only put and createEmpty make a new path; writeAt
 * and truncate fail on an unknown one.
 */
#include "platform/archive/MemoryFileIO.h"

#include <cstring>

namespace dorva_archive {

// An open file keeps its contents alive, as an open descriptor keeps a
// removed file: later writes through the same path show in its reads.
class MemoryFileIO::OpenFile : public ReadableFile {
 public:
  OpenFile(std::shared_ptr<std::mutex> mutex, Contents contents)
      : mutex_(std::move(mutex)), contents_(std::move(contents)) {}

  bool readAt(uint64_t offset, unsigned char* out, size_t size) override {
    std::lock_guard<std::mutex> lock(*mutex_);
    // The size is compared with what is left after the offset, because offset + size could wrap
    // around. With 10 bytes held, size 3 at offset 8 fails (3 > 2), while size 0 at offset 10
    // succeeds.
    if (offset > contents_->size() || size > contents_->size() - offset) return false;
    if (size > 0) std::memcpy(out, contents_->data() + offset, size);
    return true;
  }

  int64_t length() override {
    std::lock_guard<std::mutex> lock(*mutex_);
    return int64_t(contents_->size());
  }

 private:
  std::shared_ptr<std::mutex> mutex_;
  Contents contents_;
};

void MemoryFileIO::put(const std::string& path, const unsigned char* bytes, size_t size) {
  std::lock_guard<std::mutex> lock(*mutex_);
  Contents& file = files_[path];
  if (!file) file = std::make_shared<std::vector<unsigned char>>();
  file->assign(bytes, bytes + size);
}

void MemoryFileIO::put(const std::string& path, const std::vector<unsigned char>& bytes) {
  // No lock is taken here: the other overload takes it, and the mutex is not recursive.
  put(path, bytes.data(), bytes.size());
}

std::vector<unsigned char> MemoryFileIO::contentsOf(const std::string& path) {
  std::lock_guard<std::mutex> lock(*mutex_);
  const auto it = files_.find(path);
  return it == files_.end() ? std::vector<unsigned char>() : *it->second;
}

std::unique_ptr<ReadableFile> MemoryFileIO::openForReading(const std::string& path) {
  std::lock_guard<std::mutex> lock(*mutex_);
  const auto it = files_.find(path);
  if (it == files_.end()) return nullptr;
  return std::make_unique<OpenFile>(mutex_, it->second);
}

bool MemoryFileIO::writeAt(const std::string& path, uint64_t offset, const unsigned char* bytes, size_t size) {
  std::lock_guard<std::mutex> lock(*mutex_);
  const auto it = files_.find(path);
  if (it == files_.end()) return false;
  // An empty write succeeds at any offset and never lengthens the file.
  if (size == 0) return true;
  std::vector<unsigned char>& file = *it->second;
  // Writing past the end fills the gap with zeros, as a file does; memory
  // runs out where a disk would be full.
  if (offset > kMaxLength || size > kMaxLength - offset) return false;
  // With 4 bytes held, writing 2 bytes at offset 6 resizes to 8 and leaves bytes 4 and 5 zero.
  if (offset + size > file.size()) file.resize(size_t(offset + size));
  std::memcpy(file.data() + offset, bytes, size);
  return true;
}

bool MemoryFileIO::truncate(const std::string& path, uint64_t length) {
  std::lock_guard<std::mutex> lock(*mutex_);
  const auto it = files_.find(path);
  if (it == files_.end()) return false;
  it->second->resize(size_t(length));
  return true;
}

bool MemoryFileIO::createEmpty(const std::string& path) {
  std::lock_guard<std::mutex> lock(*mutex_);
  Contents& file = files_[path];
  if (!file) file = std::make_shared<std::vector<unsigned char>>();
  file->clear();
  return true;
}

}  // namespace dorva_archive
