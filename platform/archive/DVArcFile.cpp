// Loading, saving, lookups and reads of the resource archive.
#include "platform/archive/DVArcFile.h"

#include <android/log.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/archive/HashString.h"

using namespace dorva_archive;

namespace {

const char* const kTag = "arcfile";

}  // namespace

// Built on the first call, which C++ lets just one thread do, and never deleted, so it stays
// usable while static objects are destroyed at exit.
DVArcFile* DVArcFile::sharedDVArcFile() {
  static DVArcFile* instance = new DVArcFile();
  return instance;
}

DVArcFile::DVArcFile(ArcFileIO& io) : io_(io) { resetTables(); }

DVArcFile::~DVArcFile() = default;

// Leaves an empty new archive. BlockTableSize is back at 0 before the reindex, so the rebuilt
// index finds nothing.
void DVArcFile::resetTables() {
  header_ = TArcHeader();
  // Byte fills: never-used slots are all 0xFF bytes, free blocks all zero.
  hashTable_.resize(kHashTableEntries);
  blockTable_.resize(kBlockTableEntries);
  std::memset(static_cast<void*>(hashTable_.data()), 0xFF, hashTable_.size() * sizeof(TArcHash));
  std::memset(static_cast<void*>(blockTable_.data()), 0, blockTable_.size() * sizeof(TArcBlock));
  reindex();
}

// The index is worked out from hashTable_ and BlockTableSize, so a change to either needs this
// call, or lookups answer from the old table.
void DVArcFile::reindex() { index_.rebuild(hashTable_, header_.BlockTableSize); }

void DVArcFile::closeReadFile() {
  readFile_.reset();
  readLength_ = 0;
}

// A path of 256 bytes or more is refused and the old one kept. Just the name changes: tables and
// reader stay those of the last load until LoadArchiveFile runs.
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

// The caller must hold mutex_; locking it again here would be a second lock by the same thread,
// which std::mutex does not allow.
int DVArcFile::loadLocked() {
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "load %s start", path_.c_str());
  closeReadFile();
  readFile_ = io_.openForReading(path_);
  if (!readFile_) {
    resetTables();
    __android_log_print(ANDROID_LOG_ERROR, kTag, "Load arc file failed 1");
    return 2;
  }

  // A short or damaged file is read as far as it goes; what is missing keeps
  // the defaults of a new archive.
  std::vector<unsigned char>& raw = tableBytes_;
  raw.resize(kDataOffset);
  const int64_t length = readFile_->length();
  readLength_ = length > 0 ? uint64_t(length) : 0;
  // Bounds the read by the file's length, since readAt fails on a short read instead of giving
  // what there is. An empty file or a length of -1 gives 0.
  const size_t got = size_t(std::min<uint64_t>(readLength_, raw.size()));
  // Defaults go in first and the file's bytes over them: a 100-byte file supplies the 40-byte
  // header and (100 - 40) / 12 = 5 hash slots, and the other 5005 slots stay never used.
  if (got < raw.size()) {
    TArcHeader defaults;
    encodeHeader(defaults, raw.data());
    std::memset(raw.data() + kHashTableOffset, 0xFF, kHashTableEntries * kEntryBytes);
    std::memset(raw.data() + kBlockTableOffset, 0, kBlockTableEntries * kEntryBytes);
  }
  if (!readFile_->readAt(0, raw.data(), got)) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "read of the tables failed");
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
  decodeHashTable(raw.data() + kHashTableOffset, hashTable_.data(), kHashTableEntries);
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "read ht");
  decodeBlockTable(raw.data() + kBlockTableOffset, blockTable_.data(), kBlockTableEntries);
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "read bt");
  // Comes after the cap on BlockTableSize and the decoding, as the index leaves out each slot
  // whose bIdx is not below that count. This keeps the bIdx of an indexed slot within blockTable_.
  reindex();
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "LoadArchiveFile end");
  return 1;
}

int DVArcFile::SaveArchiveFile() {
  std::lock_guard<std::mutex> lock(mutex_);
  return saveLocked();
}

// Goes through writeLocked so that a running journal keeps the old tables. The file must exist
// already, since writeAt does not create one.
int DVArcFile::saveLocked() {
  std::vector<unsigned char>& raw = tableBytes_;
  raw.resize(kDataOffset);
  encodeHeader(header_, raw.data());
  encodeHashTable(hashTable_.data(), raw.data() + kHashTableOffset, kHashTableEntries);
  encodeBlockTable(blockTable_.data(), raw.data() + kBlockTableOffset, kBlockTableEntries);
  if (!writeLocked(0, raw.data(), raw.size())) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "save %s failed", path_.c_str());
    return 0;
  }
  return 1;
}

bool DVArcFile::writeLocked(uint64_t offset, const unsigned char* bytes, size_t size) {
  // During a patch, the bytes about to be overwritten are kept first.
  if (journal_ && offset < journal_->lengthBefore && size > 0) {
    // Only bytes that existed before need keeping: with lengthBefore 200000, a write of 300 bytes
    // at 199900 keeps 100, and the 200 appended ones go when the undo cuts the file.
    const size_t kept = size_t(std::min<uint64_t>(size, journal_->lengthBefore - offset));
    Overwritten old{offset, std::vector<unsigned char>(kept)};
    if (!journal_->file || !journal_->file->readAt(offset, old.bytes.data(), kept)) {
      __android_log_print(ANDROID_LOG_ERROR, kTag, "cannot keep the %zu bytes at %llu", kept,
                          static_cast<unsigned long long>(offset));
      return false;
    }
    journal_->overwritten.push_back(std::move(old));
  }
  const bool written = io_.writeAt(path_, offset, bytes, size);
  // Even a failed write may have written a part.
  readLength_ = std::max<uint64_t>(readLength_, offset + size);
  return written;
}

// Puts back the file's bytes and length; the tables in memory are left to restoreSnapshot. Needs
// journal_ set, and calls io_ directly because writeLocked would add to the journal being walked.
void DVArcFile::undoJournalLocked() {
  bool undone = true;
  // Newest first: if one range was written twice, the second record holds the first write's bytes,
  // so the original ones from the first record must land last.
  for (auto it = journal_->overwritten.rbegin(); it != journal_->overwritten.rend(); ++it) {
    // The write stands left of &&, so the remaining records are still put back after one fails.
    undone = io_.writeAt(path_, it->offset, it->bytes.data(), it->bytes.size()) && undone;
  }
  // Without the file there was nothing to overwrite or to append to.
  if (journal_->file && uint64_t(std::max<int64_t>(journal_->file->length(), 0)) != journal_->lengthBefore) {
    undone = io_.truncate(path_, journal_->lengthBefore) && undone;
  }
  // The kept reader learns that the file may be shorter now.
  if (readFile_) readFile_->length();
  readLength_ = journal_->lengthBefore;
  if (!undone) __android_log_print(ANDROID_LOG_ERROR, kTag, "%s could not be put back as it was", path_.c_str());
}

// Walks slot by slot, round the table's end, until a match, a never-used slot or a full circle.
// Deleted slots are stepped over, since the wanted entry may lie behind them. A hash0 of 5010
// starts at 5010 & 5009 = 5008, then tries 5009 and 0.
std::optional<uint32_t> DVArcFile::probeSlot(uint32_t hash0, uint32_t hash1, uint32_t hash2) const {
  const uint32_t start = startSlotOf(hash0);
  uint32_t slot = start;
  do {
    const TArcHash& e = hashTable_[slot];
    if (e.bIdx == kSlotNeverUsed) return std::nullopt;
    if (e.hash1 == hash1 && e.hash2 == hash2 && e.bIdx < header_.BlockTableSize) return slot;
    slot = (slot + 1) % kHashTableEntries;
  } while (slot != start);
  return std::nullopt;
}

std::optional<DVArcFile::TArcHash> DVArcFile::GetHashEntry(const std::string& name) {
  TArcHash entry;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    const uint32_t slot = findSlot(name);
    if (slot == kNotFound) return std::nullopt;
    entry = hashTable_[slot];
  }
  return entry;
}

std::optional<DVArcFile::TArcHash> DVArcFile::GetHashEntryByProbe(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  const char* n = name.c_str();
  const auto slot = probeSlot(HashString(n, kHashOffset), HashString(n, kHashName1), HashString(n, kHashName2));
  if (!slot) return std::nullopt;
  return hashTable_[*slot];
}

// The caller gets the array and must release it with delete[]. Null means not found, no open file,
// past the file's end or a failed read; size is then left as it was.
unsigned char* DVArcFile::getFileContent(const std::string& name, unsigned long* size) {
  std::lock_guard<std::mutex> lock(mutex_);
  const uint32_t slot = findSlot(name);
  if (slot == kNotFound || !readFile_) {
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "getFileContent : %s not exist", name.c_str());
    return nullptr;
  }
  const TArcHash& e = hashTable_[slot];
  const TArcBlock& b = blockTable_[e.bIdx];
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "getFileContent : file %s bIdx:%u hash1:%u hash2:%u",
                      name.c_str(), e.bIdx, e.hash1, e.hash2);
  // A damaged table may point past the end: nothing is allocated for it. The
  // length is asked again only when another writer may have grown the file.
  const uint64_t end = uint64_t(b.offset) + b.size;
  if (end > readLength_) {
    const int64_t length = readFile_->length();
    if (length > 0) readLength_ = uint64_t(length);
  }
  if (end > readLength_) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "getFileContent : file %s lies past the archive's end",
                        name.c_str());
    return nullptr;
  }
  // An entry of size 0 still gets a non-null pointer, as new[] of 0 bytes returns one, so null
  // keeps meaning failure.
  unsigned char* bytes = new unsigned char[b.size];
  if (!readFile_->readAt(b.offset, bytes, b.size)) {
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
  return findSlot(name) != kNotFound;
}

// The result is 64 bits wide so that -1 cannot be mistaken for an offset, which may use all 32
// bits.
int64_t DVArcFile::getFileOffset(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  const uint32_t slot = findSlot(name);
  return slot != kNotFound ? int64_t(blockTable_[hashTable_[slot].bIdx].offset) : -1;
}

int64_t DVArcFile::getFileSize(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  const uint32_t slot = findSlot(name);
  return slot != kNotFound ? int64_t(blockTable_[hashTable_[slot].bIdx].size) : -1;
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
bool readFileStart(ArcFileIO& io, const std::string& path, unsigned char* out, size_t n) {
  const std::unique_ptr<ReadableFile> file = io.openForReading(path);
  return file && file->readAt(0, out, n);
}

}  // namespace

// The path counts only while CurFileCnt is 0; otherwise the loaded archive's version is the
// answer, whatever the path.
uint32_t DVArcFile::getArcVersion(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (header_.CurFileCnt != 0) return header_.ulVersion;
  }
  // The version is at bytes 12 to 15, so 16 bytes are enough. The lock is already released, so
  // other callers do not wait for this read.
  unsigned char start[16];
  return readFileStart(io_, path, start, sizeof start) ? readLE32(start + 12) : kDefaultVersion;
}

uint16_t DVArcFile::getArcResolution(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (header_.CurFileCnt != 0) return header_.Resolution;
  }
  unsigned char start[20];
  return readFileStart(io_, path, start, sizeof start) ? readLE16(start + 16) : kDefaultResolution;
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

// Each part moves the one before it into the upper 16 bits: "1.2" gives 1, then 2 + 1 * 65536 =
// 65538. Of three parts the first drops out, so "1.2.3" equals "2.3". Empty parts are skipped, a
// part without digits counts as 0, and empty text gives 0.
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

// Turns 65538 back into "1.2"; a version made from the single part "5" comes back as "0.5".
std::string DVArcFile::VersionUL2Str(uint32_t version) {
  return std::to_string(version >> 16) + "." + std::to_string(version & 0xFFFF);
}

// Copies into the kept snapshot reuse its storage.
void DVArcFile::keepSnapshot() {
  before_.header = header_;
  before_.hashTable = hashTable_;
  before_.blockTable = blockTable_;
}

// Needs an earlier keepSnapshot. The index is not part of the snapshot, so it is rebuilt last,
// from the restored table and BlockTableSize.
void DVArcFile::restoreSnapshot() {
  header_ = before_.header;
  hashTable_ = before_.hashTable;
  blockTable_ = before_.blockTable;
  reindex();
}
