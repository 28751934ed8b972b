#include "platform/archive/ArcFileIO.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace dorva_archive {
namespace {

// Reads come from a shared read-only mapping of the file, which sees every
// write to it (the page cache is one), without a system call per read; what
// lies past the mapping (the file grew) maps again, and pread serves what
// cannot be mapped.
class DiskFile : public ReadableFile {
 public:
  explicit DiskFile(int fd) : fd_(fd) {}
  ~DiskFile() override {
    unmap();
    close(fd_);
  }
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;

  bool readAt(uint64_t offset, unsigned char* out, size_t size) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!fitsMap(offset, size)) {
      const int64_t now = currentLength();
      if (now >= 0 && uint64_t(now) >= offset + size) remap(uint64_t(now));
    }
    if (fitsMap(offset, size)) {
      if (size > 0) std::memcpy(out, map_ + offset, size);
      return true;
    }
    return preadAll(offset, out, size);
  }

  // Also bounds the mapping by the file as it is now, so that a file cut
  // shorter is never read past its end through the mapping.
  int64_t length() override {
    std::lock_guard<std::mutex> lock(mutex_);
    const int64_t now = currentLength();
    if (now >= 0 && uint64_t(now) < usable_) usable_ = uint64_t(now);
    return now;
  }

 private:
  bool fitsMap(uint64_t offset, size_t size) const { return offset <= usable_ && size <= usable_ - offset; }

  int64_t currentLength() const {
    struct stat st;
    return fstat(fd_, &st) == 0 ? int64_t(st.st_size) : -1;
  }

  void remap(uint64_t length) {
    unmap();
    if (length == 0 || length > SIZE_MAX) return;
    void* map = mmap(nullptr, size_t(length), PROT_READ, MAP_SHARED, fd_, 0);
    if (map == MAP_FAILED) return;
    map_ = static_cast<unsigned char*>(map);
    mapped_ = size_t(length);
    usable_ = length;
  }

  void unmap() {
    if (map_) munmap(map_, mapped_);
    map_ = nullptr;
    mapped_ = 0;
    usable_ = 0;
  }

  // pread keeps no shared file position, so readers never move each other's reads.
  bool preadAll(uint64_t offset, unsigned char* out, size_t size) const {
    size_t done = 0;
    while (done < size) {
      const ssize_t n = pread(fd_, out + done, size - done, off_t(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += size_t(n);
    }
    return true;
  }

  int fd_;
  std::mutex mutex_;
  unsigned char* map_ = nullptr;
  size_t mapped_ = 0;
  uint64_t usable_ = 0;  // bytes of the mapping that lie within the file
};

class DiskFileIO : public ArcFileIO {
 public:
  std::unique_ptr<ReadableFile> openForReading(const std::string& path) override {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      close(fd);
      return nullptr;
    }
    return std::make_unique<DiskFile>(fd);
  }

  bool writeAt(const std::string& path, uint64_t offset, const unsigned char* bytes, size_t size) override {
    if (size == 0) return true;
    FILE* f = std::fopen(path.c_str(), "rb+");
    if (!f) return false;
    bool ok = fseeko(f, off_t(offset), SEEK_SET) == 0 && std::fwrite(bytes, 1, size, f) == size;
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok;
  }

  bool truncate(const std::string& path, uint64_t length) override {
    return ::truncate(path.c_str(), off_t(length)) == 0;
  }

  bool createEmpty(const std::string& path) override {
    FILE* f = std::fopen(path.c_str(), "wb");
    return f && std::fclose(f) == 0;
  }
};

}  // namespace

ArcFileIO& ArcFileIO::disk() {
  static DiskFileIO* io = new DiskFileIO();
  return *io;
}

bool ArcFileIO::readWholeFile(const std::string& path, std::vector<unsigned char>& out) {
  out.clear();
  const std::unique_ptr<ReadableFile> file = openForReading(path);
  if (!file) return false;
  const int64_t length = file->length();
  if (length < 0 || uint64_t(length) > 0xFFFFFFFFull) return false;
  out.resize(size_t(length));
  if (!file->readAt(0, out.data(), out.size())) {
    out.clear();
    return false;
  }
  return true;
}

}  // namespace dorva_archive
