// Checked file primitives shared by the archive, its patches and the index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dorva_archive {

// Reads the whole file; false when it cannot be opened or read, or when it
// is 4 GiB or larger (an archive block cannot hold it).
bool readWholeFile(const std::string& path, std::vector<unsigned char>& out);

// Writes `size` bytes at `offset` through its own "rb+" opening of the file;
// true only when every byte was written and the file closed cleanly.
bool writeAt(const std::string& path, uint64_t offset, const unsigned char* bytes, size_t size);

// Reads exactly `size` bytes at `offset` from an open descriptor without
// moving a shared file position; false on a short read.
bool readAt(int fd, uint64_t offset, unsigned char* out, size_t size);

// Size of the open file, or -1.
int64_t fileSizeOf(int fd);

}  // namespace dorva_archive
