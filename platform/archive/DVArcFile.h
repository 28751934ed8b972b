// The resource archive (".pak"): a 40-byte header, a 5010-slot hash table
// that maps names to blocks, a 10020-entry block table, then the files' bytes.
//
// Threads: the rendering thread reads resources while the shell's threads
// query the archive and apply patches, so every public operation takes the
// one archive lock; a patch and the save that follows it hold it together
// (updateResource). Reads go through the file kept open since the load, so
// they see bytes that a patch wrote through its own opening of the file.
//
// Lookups answer from an index of the hash slots (ArcSlotIndex) built at the
// load and after every change of the tables; the format's walk from the
// start slot is kept for placing files, and as the index's reference.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/archive/ArcFileIO.h"
#include "platform/archive/ArcFormat.h"
#include "platform/archive/ArcSlotIndex.h"
#include "platform/archive/HashString.h"

class DVArcFile {
 public:
  using TArcHeader = dorva_archive::TArcHeader;
  using TArcHash = dorva_archive::TArcHash;
  using TArcBlock = dorva_archive::TArcBlock;

  // The process-wide archive, created on first use and never destroyed.
  static DVArcFile* sharedDVArcFile();

  // A default header, tables of never-used slots and free blocks, no path.
  // Every file is reached through `io` (the disk unless a test or fuzz
  // target gives memory).
  explicit DVArcFile(dorva_archive::ArcFileIO& io = dorva_archive::ArcFileIO::disk());
  ~DVArcFile();
  DVArcFile(const DVArcFile&) = delete;
  DVArcFile& operator=(const DVArcFile&) = delete;

  // Loading and saving.
  int setArcFilePath(const std::string& path);  // 0 for 256 characters or more
  int LoadArchiveFile();                         // 1 loaded, 2 cannot be opened
  int SaveArchiveFile();                         // 1 saved, 0 a write failed

  // Reads. The buffer belongs to the caller (delete[]); null when absent.
  unsigned char* getFileContent(const std::string& name, unsigned long* size);
  bool isFileExist(const std::string& name);
  int64_t getFileOffset(const std::string& name);  // -1 when absent
  int64_t getFileSize(const std::string& name);    // -1 when absent
  std::optional<TArcHash> GetHashEntry(const std::string& name);
  // The same answer found by walking the slots from the name's start slot,
  // as the format defines the lookup (the reference of the index).
  std::optional<TArcHash> GetHashEntryByProbe(const std::string& name);
  std::string getPackageName();
  TArcHeader header();

  // Header fields.
  uint32_t getArcVersion();
  uint16_t getArcPlatform();
  uint16_t getArcResolution();
  // The loaded values once the archive holds files, else read from the file
  // at `path` (1.1 and 48 when it cannot be read).
  uint32_t getArcVersion(const std::string& path);
  uint16_t getArcResolution(const std::string& path);
  int setArcPlatform(uint16_t platform);
  int setArcResolution(uint16_t resolution);
  int setArcVersion(const std::string& text);  // 0 for more than 20 characters
  static uint32_t VersionStr2UL(const std::string& text);  // "1.2" -> 0x00010002
  static std::string VersionUL2Str(uint32_t version);      // 0x00010002 -> "1.2"

  // Packing, for the tool: names are the paths as given.
  int CreateArchiveFile(const std::string& path);
  int addFile(const std::string& path);
  int delFile(const std::string& name);
  int updateFile(const std::string& path);

  // Patches: 1 applied, 2 the patch cannot be opened, 16 it does not fit or
  // could not be written whole. A patch that is not applied changes nothing:
  // the bytes it overwrote are written back, what it appended is cut off and
  // the tables are as before.
  int updateFromPatchFile(const std::string& path);
  // Applies the patch and saves the tables, under one hold of the lock; a
  // failed save undoes the patch as well (16).
  int updateResource(const std::string& path);
  // Makes "<outDir><from>-<to>.patch" from a list file; 1 made, 0 refused.
  int createPatchFile(const std::string& listPath, const std::string& outDir);

 private:
  struct Placement {
    uint32_t block = 0;
    uint32_t offset = 0;
    bool append = false;
    bool split = false;  // the block's unused tail becomes a new free block
  };
  // A file that cannot be placed (no slot, tables full, 4 GiB reached) is
  // refused with the tables unchanged; a failed write also leaves them as
  // they were, but stops a patch.
  enum class Store { Stored, Refused, WriteFailed };
  struct Snapshot {
    TArcHeader header;
    std::vector<TArcHash> hashTable;
    std::vector<TArcBlock> blockTable;
  };
  // What a patch overwrote, so that a failed patch can be taken back.
  struct Overwritten {
    uint64_t offset;
    std::vector<unsigned char> bytes;
  };
  struct Journal {
    std::unique_ptr<dorva_archive::ReadableFile> file;  // the archive, to read what is overwritten
    uint64_t lengthBefore = 0;
    std::vector<Overwritten> overwritten;
  };

  // Everything below runs with mutex_ held.
  void resetTables();
  void closeReadFile();
  int loadLocked();
  int saveLocked();
  int patchLocked(const std::string& path, bool save);
  int applyPatchLocked(const std::string& path);
  bool writeLocked(uint64_t offset, const unsigned char* bytes, size_t size);
  void undoJournalLocked();
  void reindex();
  std::optional<uint32_t> probeSlot(uint32_t hash0, uint32_t hash1, uint32_t hash2) const;
  uint32_t findSlot(const std::string& name) const;  // the slot, or kNotFound
  static constexpr uint32_t kNotFound = dorva_archive::ArcSlotIndex::kNotFound;
  std::optional<uint32_t> chooseSlotForAdd(uint32_t hash0, uint32_t hash1, uint32_t hash2) const;
  bool planNewBlock(uint32_t size, uint32_t fileCount, Placement& out) const;
  void commitNewBlock(const Placement& p, uint32_t size);
  Store storeNew(uint32_t hash0, uint32_t hash1, uint32_t hash2, const std::vector<unsigned char>& bytes);
  Store storeReplacing(uint32_t slot, uint32_t hash0, const std::vector<unsigned char>& bytes);
  Store storeInPlace(uint32_t slot, const std::vector<unsigned char>& bytes);
  Store storeUpdate(uint32_t slot, uint32_t hash0, const std::vector<unsigned char>& bytes);
  void keepSnapshot();     // the tables as they are, into before_
  void restoreSnapshot();  // the tables as before_ holds them

  dorva_archive::ArcFileIO& io_;
  std::mutex mutex_;
  TArcHeader header_;                   // BlockTableSize <= 10020, CurFileCnt <= 5009
  std::vector<TArcHash> hashTable_;     // always 5010 slots
  std::vector<TArcBlock> blockTable_;   // always 10020 entries
  dorva_archive::ArcSlotIndex index_;   // of hashTable_, rebuilt after every change
  std::vector<unsigned char> tableBytes_;  // the header and tables as stored, kept for reuse
  std::string path_;
  std::unique_ptr<dorva_archive::ReadableFile> readFile_;  // the archive open for reading, once loaded
  uint64_t readLength_ = 0;             // its length, kept up to date by this object's writes
  std::unique_ptr<Journal> journal_;    // while a patch is applied
  Snapshot before_;                     // the tables before the patch being applied
};

inline uint32_t DVArcFile::findSlot(const std::string& name) const {
  const dorva_archive::NameHashes h = dorva_archive::hashesOf(name.c_str());
  return index_.find(h.hash1, h.hash2);
}
