// Loading, saving, lookups and reads of the resource archive.
#include "platform/archive/DVArcFile.h"

#include <android/log.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/archive/ArcFileIO.h"
#include "platform/archive/HashString.h"

using namespace dorva_archive;

namespace {

const char* const kTag = "arcfile";

}  // namespace

DVArcFile* DVArcFile::sharedDVArcFile() {
  static DVArcFile* instance = new DVArcFile();
  return instance;
}

DVArcFile::DVArcFile() { resetTables(); }

DVArcFile::~DVArcFile() { closeReadFile(); }

void DVArcFile::resetTables() {
  header_ = TArcHeader();
  hashTable_.assign(kHashTableEntries, TArcHash());
  blockTable_.assign(kBlockTableEntries, TArcBlock());
}

void DVArcFile::closeReadFile() {
  if (readFd_ >= 0) close(readFd_);
  readFd_ = -1;
}

int DVArcFile::setArcFilePath(const std::string& path) {
  if (path.size() >= 256) return 0;
  std::lock_guard<std::mutex> lock(mutex_);
  path_ = path;
  return 1;
}

int DVArcFile::LoadArchiveFile() {
  std::lock_guard<std::mutex> lock(mutex_);
  return loadLocked();
}

int DVArcFile::loadLocked() {
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "load %s start", path_.c_str());
  closeReadFile();
  resetTables();
  readFd_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (readFd_ < 0) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "Load arc file failed 1");
    return 2;
  }

  // A short or damaged file is read as far as it goes; what is missing keeps
  // the defaults of a new archive.
  std::vector<unsigned char> raw(kDataOffset);
  TArcHeader defaults;
  encodeHeader(defaults, raw.data());
  std::memset(raw.data() + kHashTableOffset, 0xFF, kHashTableEntries * kEntryBytes);
  std::memset(raw.data() + kBlockTableOffset, 0, kBlockTableEntries * kEntryBytes);
  size_t got = 0;
  while (got < raw.size()) {
    const ssize_t n = pread(readFd_, raw.data() + got, raw.size() - got, off_t(got));
    if (n <= 0) break;
    got += size_t(n);
  }

  header_ = decodeHeader(raw.data());
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "ID %d", int(header_.ID));
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "CurFileCnt %d", int(header_.CurFileCnt));
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "ArchiveSize %d", int(header_.ArchiveSize));
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "HeaderSize %d", int(header_.HeaderSize));
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "ulVersion %d", int(header_.ulVersion));
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "ulPlatform %d", int(header_.ulPlatform));
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "HashTableSize %d", int(header_.HashTableSize));
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "HashTableOffset %d", int(header_.HashTableOffset));
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "BlockTableSize %d", int(header_.BlockTableSize));
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "BlockTableOffset %d", int(header_.BlockTableOffset));
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "Resolution %d", int(header_.Resolution));
  // The header is not trusted: no count may reach past the tables.
  if (header_.BlockTableSize > kBlockTableEntries) header_.BlockTableSize = kBlockTableEntries;
  if (header_.CurFileCnt > kMaxFileCount) header_.CurFileCnt = kMaxFileCount;

  __android_log_print(ANDROID_LOG_DEBUG, kTag, "create ht");
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "create bt");
  for (uint32_t i = 0; i < kHashTableEntries; ++i) {
    hashTable_[i] = decodeHash(raw.data() + kHashTableOffset + i * kEntryBytes);
  }
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "read ht");
  for (uint32_t i = 0; i < kBlockTableEntries; ++i) {
    blockTable_[i] = decodeBlock(raw.data() + kBlockTableOffset + i * kEntryBytes);
  }
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "read bt");
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "LoadArchiveFile end");
  return 1;
}

int DVArcFile::SaveArchiveFile() {
  std::lock_guard<std::mutex> lock(mutex_);
  return saveLocked();
}

int DVArcFile::saveLocked() {
  std::vector<unsigned char> raw(kDataOffset);
  encodeHeader(header_, raw.data());
  for (uint32_t i = 0; i < kHashTableEntries; ++i) {
    encodeHash(hashTable_[i], raw.data() + kHashTableOffset + i * kEntryBytes);
  }
  for (uint32_t i = 0; i < kBlockTableEntries; ++i) {
    encodeBlock(blockTable_[i], raw.data() + kBlockTableOffset + i * kEntryBytes);
  }
  if (!writeAt(path_, 0, raw.data(), raw.size())) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "save %s failed", path_.c_str());
    return 0;
  }
  return 1;
}

uint32_t DVArcFile::startSlot(uint32_t hash0) const {
  // A mask, not a remainder: 5010 is no power of two, and stored archives
  // were laid out with exactly this start slot.
  return hash0 & (kHashTableEntries - 1);
}

std::optional<uint32_t> DVArcFile::findSlot(uint32_t hash0, uint32_t hash1, uint32_t hash2) const {
  const uint32_t start = startSlot(hash0);
  uint32_t slot = start;
  do {
    const TArcHash& e = hashTable_[slot];
    if (e.bIdx == kSlotNeverUsed) return std::nullopt;
    if (e.hash1 == hash1 && e.hash2 == hash2 && e.bIdx < header_.BlockTableSize) return slot;
    slot = (slot + 1) % kHashTableEntries;
  } while (slot != start);
  return std::nullopt;
}

std::optional<uint32_t> DVArcFile::findSlot(const std::string& name) const {
  const char* n = name.c_str();
  return findSlot(HashString(n, kHashOffset), HashString(n, kHashName1), HashString(n, kHashName2));
}

std::optional<DVArcFile::TArcHash> DVArcFile::GetHashEntry(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto slot = findSlot(name);
  if (!slot) return std::nullopt;
  return hashTable_[*slot];
}

unsigned char* DVArcFile::getFileContent(const std::string& name, unsigned long* size) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto slot = findSlot(name);
  if (!slot || readFd_ < 0) {
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "getFileContent : %s not exist", name.c_str());
    return nullptr;
  }
  const TArcHash& e = hashTable_[*slot];
  const TArcBlock& b = blockTable_[e.bIdx];
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "getFileContent : file %s bIdx:%u hash1:%u hash2:%u",
                      name.c_str(), e.bIdx, e.hash1, e.hash2);
  // A damaged table may point past the end: nothing is allocated for it.
  const int64_t fileSize = fileSizeOf(readFd_);
  if (fileSize < 0 || uint64_t(b.offset) + b.size > uint64_t(fileSize)) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "getFileContent : file %s lies past the archive's end",
                        name.c_str());
    return nullptr;
  }
  unsigned char* bytes = new unsigned char[b.size];
  if (!readAt(readFd_, b.offset, bytes, b.size)) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "getFileContent : file %s read failed", name.c_str());
    delete[] bytes;
    return nullptr;
  }
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "getFileContent : file %s size:%u", name.c_str(), b.size);
  if (size) *size = b.size;
  return bytes;
}

bool DVArcFile::isFileExist(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  return findSlot(name).has_value();
}

int64_t DVArcFile::getFileOffset(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto slot = findSlot(name);
  return slot ? int64_t(blockTable_[hashTable_[*slot].bIdx].offset) : -1;
}

int64_t DVArcFile::getFileSize(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto slot = findSlot(name);
  return slot ? int64_t(blockTable_[hashTable_[*slot].bIdx].size) : -1;
}

std::string DVArcFile::getPackageName() {
  std::lock_guard<std::mutex> lock(mutex_);
  return path_;
}

DVArcFile::TArcHeader DVArcFile::header() {
  std::lock_guard<std::mutex> lock(mutex_);
  return header_;
}

uint32_t DVArcFile::getArcVersion() {
  std::lock_guard<std::mutex> lock(mutex_);
  return header_.ulVersion;
}

uint16_t DVArcFile::getArcPlatform() {
  std::lock_guard<std::mutex> lock(mutex_);
  return header_.ulPlatform;
}

uint16_t DVArcFile::getArcResolution() {
  std::lock_guard<std::mutex> lock(mutex_);
  return header_.Resolution;
}

namespace {

// The first `n` bytes of the file at `path`, or false when it is shorter.
bool readFileStart(const std::string& path, unsigned char* out, size_t n) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  const bool ok = std::fread(out, 1, n, f) == n;
  std::fclose(f);
  return ok;
}

}  // namespace

uint32_t DVArcFile::getArcVersion(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (header_.CurFileCnt != 0) return header_.ulVersion;
  }
  unsigned char start[16];
  return readFileStart(path, start, sizeof start) ? readLE32(start + 12) : kDefaultVersion;
}

uint16_t DVArcFile::getArcResolution(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (header_.CurFileCnt != 0) return header_.Resolution;
  }
  unsigned char start[20];
  return readFileStart(path, start, sizeof start) ? readLE16(start + 16) : kDefaultResolution;
}

int DVArcFile::setArcPlatform(uint16_t platform) {
  std::lock_guard<std::mutex> lock(mutex_);
  header_.ulPlatform = platform;
  return 1;
}

int DVArcFile::setArcResolution(uint16_t resolution) {
  std::lock_guard<std::mutex> lock(mutex_);
  header_.Resolution = resolution;
  return 1;
}

int DVArcFile::setArcVersion(const std::string& text) {
  if (text.size() > 20) return 0;
  const uint32_t version = VersionStr2UL(text);
  std::lock_guard<std::mutex> lock(mutex_);
  header_.ulVersion = version;
  return 1;
}

uint32_t DVArcFile::VersionStr2UL(const std::string& text) {
  uint32_t value = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('.', pos);
    if (end == std::string::npos) end = text.size();
    if (end > pos) {
      const uint32_t piece = uint32_t(std::strtoll(text.substr(pos, end - pos).c_str(), nullptr, 10));
      value = piece + (value & 0xFFFF) * 65536u;
    }
    pos = end + 1;
  }
  return value;
}

std::string DVArcFile::VersionUL2Str(uint32_t version) {
  return std::to_string(version >> 16) + "." + std::to_string(version & 0xFFFF);
}

DVArcFile::Snapshot DVArcFile::snapshot() const { return Snapshot{header_, hashTable_, blockTable_}; }

void DVArcFile::restore(Snapshot&& s) {
  header_ = s.header;
  hashTable_ = std::move(s.hashTable);
  blockTable_ = std::move(s.blockTable);
}
