// Placing files into the archive: the slot and block rules shared by the
// packing operations and by patches.
#include <android/log.h>

#include "platform/archive/DVArcFile.h"
#include "platform/archive/HashString.h"

using namespace dorva_archive;

namespace {

const char* const kTag = "arcfile";

}  // namespace

std::optional<uint32_t> DVArcFile::chooseSlotForAdd(uint32_t hash0, uint32_t hash1, uint32_t hash2) const {
  // The name's own deleted slot, if the probe meets it before a never-used
  // slot, else the first never-used slot.
  const uint32_t start = startSlotOf(hash0);
  uint32_t slot = start;
  do {
    const TArcHash& e = hashTable_[slot];
    if (e.bIdx == kSlotNeverUsed) return slot;
    if (e.bIdx == kSlotDeleted && e.hash1 == hash1 && e.hash2 == hash2) return slot;
    slot = (slot + 1) % kHashTableEntries;
  } while (slot != start);
  // Every slot is in use or deleted.
  if (hashTable_[start].bIdx == kSlotDeleted) return start;
  return std::nullopt;
}

bool DVArcFile::planNewBlock(uint32_t size, uint32_t fileCount, Placement& out) const {
  // Reuse the first free block that holds the file.
  for (uint32_t i = 0; i < header_.BlockTableSize; ++i) {
    const TArcBlock& b = blockTable_[i];
    if (b.used || b.size < size) continue;
    out = Placement{i, b.offset, false, b.size > size};
    if (out.split && header_.BlockTableSize >= kBlockTableEntries) {
      __android_log_print(ANDROID_LOG_ERROR, kTag, "block table full: no entry for a free tail");
      return false;
    }
    return true;
  }
  // Otherwise append at the end of the data.
  if (fileCount >= kMaxFileCount) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "archive holds %u files: no more", fileCount);
    return false;
  }
  if (header_.BlockTableSize >= kBlockTableEntries) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "block table full: no entry for a new block");
    return false;
  }
  if (uint64_t(header_.ArchiveSize) + size > 0xFFFFFFFFull) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "archive data would pass 4 GiB");
    return false;
  }
  out = Placement{header_.BlockTableSize, header_.ArchiveSize, true, false};
  return true;
}

void DVArcFile::commitNewBlock(const Placement& p, uint32_t size) {
  if (p.append) {
    blockTable_[header_.BlockTableSize++] = TArcBlock{header_.ArchiveSize, size, 1};
    header_.ArchiveSize += size;
    header_.CurFileCnt += 1;
    return;
  }
  TArcBlock& b = blockTable_[p.block];
  if (p.split) blockTable_[header_.BlockTableSize++] = TArcBlock{b.offset + size, b.size - size, 0};
  b.size = size;
  b.used = 1;
}

DVArcFile::Store DVArcFile::storeNew(uint32_t hash0, uint32_t hash1, uint32_t hash2,
                                     const std::vector<unsigned char>& bytes) {
  const uint32_t size = uint32_t(bytes.size());
  const auto slot = chooseSlotForAdd(hash0, hash1, hash2);
  if (!slot) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "no hash slot left for %u", hash1);
    return Store::Refused;
  }
  Placement p;
  if (!planNewBlock(size, header_.CurFileCnt, p)) return Store::Refused;
  // The bytes go first: the tables only ever point at written data.
  if (!writeLocked(p.offset, bytes.data(), size)) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "write of %u bytes at %u failed", size, p.offset);
    return Store::WriteFailed;
  }
  commitNewBlock(p, size);
  hashTable_[*slot] = TArcHash{hash1, hash2, p.block};
  return Store::Stored;
}

DVArcFile::Store DVArcFile::storeInPlace(uint32_t slot, const std::vector<unsigned char>& bytes) {
  const uint32_t size = uint32_t(bytes.size());
  TArcBlock& b = blockTable_[hashTable_[slot].bIdx];
  const bool split = size < b.size;
  if (split && header_.BlockTableSize >= kBlockTableEntries) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "block table full: no entry for a free tail");
    return Store::Refused;
  }
  if (!writeLocked(b.offset, bytes.data(), size)) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "write of %u bytes at %u failed", size, b.offset);
    return Store::WriteFailed;
  }
  if (split) blockTable_[header_.BlockTableSize++] = TArcBlock{b.offset + size, b.size - size, 0};
  b.size = size;
  b.used = 1;
  return Store::Stored;
}

DVArcFile::Store DVArcFile::storeReplacing(uint32_t slot, uint32_t hash0, const std::vector<unsigned char>& bytes) {
  const uint32_t size = uint32_t(bytes.size());
  // A file that moves into a free block is not counted again, so the count
  // can fall below the number of live files; at 0 it stays 0, not 0xFFFFFFFF.
  const uint32_t countAfterDelete = header_.CurFileCnt > 0 ? header_.CurFileCnt - 1 : 0;
  // Find and fill the new block before the old one is given up, so a file
  // that cannot move keeps its old bytes.
  Placement p;
  if (!planNewBlock(size, countAfterDelete, p)) return Store::Refused;
  if (!writeLocked(p.offset, bytes.data(), size)) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "write of %u bytes at %u failed", size, p.offset);
    return Store::WriteFailed;
  }
  TArcHash& old = hashTable_[slot];
  const uint32_t hash1 = old.hash1;
  const uint32_t hash2 = old.hash2;
  blockTable_[old.bIdx].used = 0;
  old.bIdx = kSlotDeleted;
  header_.CurFileCnt = countAfterDelete;
  // The probe meets this deleted slot before any never-used one, so a slot is found.
  const uint32_t target = chooseSlotForAdd(hash0, hash1, hash2).value_or(slot);
  commitNewBlock(p, size);
  hashTable_[target] = TArcHash{hash1, hash2, p.block};
  return Store::Stored;
}

DVArcFile::Store DVArcFile::storeUpdate(uint32_t slot, uint32_t hash0, const std::vector<unsigned char>& bytes) {
  const TArcBlock& b = blockTable_[hashTable_[slot].bIdx];
  return bytes.size() > b.size ? storeReplacing(slot, hash0, bytes) : storeInPlace(slot, bytes);
}

int DVArcFile::CreateArchiveFile(const std::string& path) {
  if (setArcFilePath(path) == 0) return 0;
  std::lock_guard<std::mutex> lock(mutex_);
  closeReadFile();
  resetTables();
  if (!io_.createEmpty(path_)) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "cannot create %s", path_.c_str());
    return 0;
  }
  return saveLocked();
}

int DVArcFile::addFile(const std::string& path) {
  std::vector<unsigned char> bytes;
  if (!io_.readWholeFile(path, bytes)) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "addFile : cannot read %s", path.c_str());
    return 0;
  }
  const char* name = path.c_str();
  const uint32_t h0 = HashString(name, kHashOffset);
  const uint32_t h1 = HashString(name, kHashName1);
  const uint32_t h2 = HashString(name, kHashName2);
  std::lock_guard<std::mutex> lock(mutex_);
  // Names are not stored, so two names with the same hashes cannot both live here.
  if (probeSlot(h0, h1, h2)) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "addFile : %s has the hashes of a file already in the archive",
                        name);
    return 0;
  }
  const Store stored = storeNew(h0, h1, h2, bytes);
  reindex();
  return stored == Store::Stored ? 1 : 0;
}

int DVArcFile::delFile(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  const uint32_t slot = findSlot(name);
  if (slot == kNotFound) return 0;
  TArcHash& e = hashTable_[slot];
  blockTable_[e.bIdx].used = 0;
  e.bIdx = kSlotDeleted;
  if (header_.CurFileCnt > 0) header_.CurFileCnt -= 1;
  reindex();
  return 1;
}

int DVArcFile::updateFile(const std::string& path) {
  std::vector<unsigned char> bytes;
  if (!io_.readWholeFile(path, bytes)) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "updateFile : cannot read %s", path.c_str());
    return 0;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  const uint32_t slot = findSlot(path);
  if (slot == kNotFound) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "updateFile : %s not in the archive", path.c_str());
    return 0;
  }
  const Store stored = storeUpdate(slot, HashString(path.c_str(), kHashOffset), bytes);
  reindex();
  return stored == Store::Stored ? 1 : 0;
}
