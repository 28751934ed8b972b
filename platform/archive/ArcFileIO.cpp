#include "platform/archive/ArcFileIO.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace dorva_archive {

bool readWholeFile(const std::string& path, std::vector<unsigned char>& out) {
  out.clear();
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  struct stat st;
  if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) > 0xFFFFFFFFull) {
    std::fclose(f);
    return false;
  }
  out.resize(size_t(st.st_size));
  const size_t got = out.empty() ? 0 : std::fread(out.data(), 1, out.size(), f);
  const bool ok = got == out.size() && !std::ferror(f);
  std::fclose(f);
  if (!ok) out.clear();
  return ok;
}

bool writeAt(const std::string& path, uint64_t offset, const unsigned char* bytes, size_t size) {
  if (size == 0) return true;
  FILE* f = std::fopen(path.c_str(), "rb+");
  if (!f) return false;
  bool ok = fseeko(f, off_t(offset), SEEK_SET) == 0 && std::fwrite(bytes, 1, size, f) == size;
  ok = std::fflush(f) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

bool readAt(int fd, uint64_t offset, unsigned char* out, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = pread(fd, out + done, size - done, off_t(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

int64_t fileSizeOf(int fd) {
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) return -1;
  return int64_t(st.st_size);
}

}  // namespace dorva_archive
