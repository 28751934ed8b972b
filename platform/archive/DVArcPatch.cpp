// Patch files: applying one to the loaded archive, and making one from a list.
#include <android/log.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/archive/ArcFileIO.h"
#include "platform/archive/DVArcFile.h"
#include "platform/archive/HashString.h"
#include "platform/archive/NameCollisions.h"

using namespace dorva_archive;

namespace {

const char* const kTag = "arcfile";

// Stored and logged in GBK, as the packing tool has always printed them.
const char* const kFromVersionDiffers =
    "\xc9\xfd\xbc\xb6\xce\xc4\xbc\xfe\xd3\xeb\xb5\xb1\xc7\xb0\xd7\xca\xd4\xb4\xb0\xfc\xb0\xe6\xb1\xbe\xb2\xbb\xd2\xbb"
    "\xd6\xc2";
const char* const kToVersionNotGreater =
    "\xb8\xfc\xd0\xc2\xb0\xe6\xb1\xbe\xba\xc5\xb2\xbb\xb1\xc8\xb5\xb1\xc7\xb0\xb0\xe6\xb1\xbe\xb4\xf3";
const char* const kResolutionDiffers =
    "\xb2\xb9\xb6\xa1\xb0\xfc\xba\xcd\xb5\xb1\xc7\xb0\xd7\xca\xd4\xb4\xb0\xfc\xb5\xc4\xb7\xd6\xb1\xe6\xc2\xca\xb2\xbb"
    "\xcd\xac";

// True when the file holds all `count` entries its header promises; walks
// the entry headers only, so nothing is allocated from an unchecked size.
bool patchIsComplete(ReadableFile& patch, uint32_t count) {
  const int64_t length = patch.length();
  if (length < 0) return false;
  uint64_t pos = kPatchHeaderBytes;
  for (uint32_t i = 0; i < count; ++i) {
    unsigned char raw[kPatchFileHeaderBytes];
    if (pos + kPatchFileHeaderBytes > uint64_t(length) || !patch.readAt(pos, raw, sizeof raw)) return false;
    pos += uint64_t(kPatchFileHeaderBytes) + decodePatchFileHeader(raw).size;  // no wrap where size_t is 32 bits
    if (pos > uint64_t(length)) return false;
  }
  return true;
}

// One line without its line end; false at the end of the file.
bool readLine(FILE* f, std::string& line) {
  char* buffer = nullptr;
  size_t capacity = 0;
  const ssize_t n = getline(&buffer, &capacity, f);
  if (n < 0) {
    std::free(buffer);
    return false;
  }
  line.assign(buffer, size_t(n));
  std::free(buffer);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return true;
}

// Appends one listed file to the patch: its hashes, its size, its bytes.
// False when the file cannot be read (it is left out).
bool addFileToPatch(const std::string& name, FILE* patch) {
  std::vector<unsigned char> bytes;
  if (!ArcFileIO::disk().readWholeFile(name, bytes)) {
    __android_log_print(ANDROID_LOG_WARN, kTag, "patch: cannot read %s, left out", name.c_str());
    return false;
  }
  TArcUpdateFileHeader fh;
  fh.hash0 = HashString(name.c_str(), kHashOffset);
  fh.hash1 = HashString(name.c_str(), kHashName1);
  fh.hash2 = HashString(name.c_str(), kHashName2);
  fh.size = uint32_t(bytes.size());
  unsigned char raw[kPatchFileHeaderBytes];
  encodePatchFileHeader(fh, raw);
  std::fwrite(raw, 1, sizeof raw, patch);
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), patch);
  return true;
}

}  // namespace

int DVArcFile::updateFromPatchFile(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  return patchLocked(path, false);
}

int DVArcFile::updateResource(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  return patchLocked(path, true);
}

int DVArcFile::patchLocked(const std::string& path, bool save) {
  // Every byte the patch and the save overwrite is kept until both are done,
  // so that a failure anywhere leaves the archive file as it was.
  keepSnapshot();
  journal_ = std::make_unique<Journal>();
  journal_->file = io_.openForReading(path_);
  const int64_t length = journal_->file ? journal_->file->length() : -1;
  journal_->lengthBefore = length > 0 ? uint64_t(length) : 0;
  int result = applyPatchLocked(path);
  if (result == 1 && save && saveLocked() != 1) result = 16;
  if (result == 16 && !journal_->overwritten.empty()) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "patch %s could not be applied; the archive is put back",
                        path.c_str());
  }
  if (result != 1) {
    undoJournalLocked();
    restoreSnapshot();
  } else {
    reindex();
  }
  journal_.reset();
  return result;
}

int DVArcFile::applyPatchLocked(const std::string& path) {
  const std::unique_ptr<ReadableFile> patch = io_.openForReading(path);
  if (!patch) return 2;

  // Fields a short file does not hold read as 0.
  unsigned char raw[kPatchHeaderBytes] = {};
  const int64_t length = patch->length();
  patch->readAt(0, raw, size_t(std::clamp<int64_t>(length, 0, kPatchHeaderBytes)));
  const TArcPatchHeader ph = decodePatchHeader(raw);
  if (ph.magic != kPatchMagic || ph.fromVersion != header_.ulVersion || ph.platform != header_.ulPlatform ||
      ph.resolution != header_.Resolution) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "patch %s does not fit the archive", path.c_str());
    return 16;
  }
  if (!patchIsComplete(*patch, ph.count)) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "patch %s ends before its %u files", path.c_str(), ph.count);
    return 16;
  }

  uint64_t pos = kPatchHeaderBytes;
  std::vector<unsigned char> bytes;
  for (uint32_t i = 0; i < ph.count; ++i) {
    unsigned char fhRaw[kPatchFileHeaderBytes];
    if (!patch->readAt(pos, fhRaw, sizeof fhRaw)) return 16;
    const TArcUpdateFileHeader fh = decodePatchFileHeader(fhRaw);
    bytes.resize(fh.size);
    if (!patch->readAt(pos + kPatchFileHeaderBytes, bytes.data(), bytes.size())) return 16;
    pos += kPatchFileHeaderBytes + uint64_t(fh.size);
    // The tables change with every file, so the walk finds it, not the index.
    const auto slot = probeSlot(fh.hash0, fh.hash1, fh.hash2);
    const Store stored = slot ? storeUpdate(*slot, fh.hash0, bytes) : storeNew(fh.hash0, fh.hash1, fh.hash2, bytes);
    if (stored == Store::Refused) {
      __android_log_print(ANDROID_LOG_WARN, kTag, "patch %s: file %u (hash %u) left out", path.c_str(), i, fh.hash1);
    }
    if (stored == Store::WriteFailed) return 16;
  }
  header_.ulVersion = ph.toVersion;
  return 1;
}

int DVArcFile::createPatchFile(const std::string& listPath, const std::string& outDir) {
  FILE* list = std::fopen(listPath.c_str(), "r");
  if (!list) return 0;
  std::string fromText, toText, resolutionText, platformText, countText;
  readLine(list, fromText);
  readLine(list, toText);
  readLine(list, resolutionText);
  readLine(list, platformText);
  readLine(list, countText);

  // The patch must start from the loaded archive and lead to a newer version.
  const TArcHeader current = header();
  TArcPatchHeader ph;
  ph.fromVersion = VersionStr2UL(fromText);
  ph.toVersion = VersionStr2UL(toText);
  // Read in 64 bits whatever the width of long, then kept to the field's 32.
  ph.resolution = uint32_t(std::strtoull(resolutionText.c_str(), nullptr, 10));
  ph.platform = uint32_t(std::strtoull(platformText.c_str(), nullptr, 10));
  ph.count = uint32_t(std::strtoull(countText.c_str(), nullptr, 10));
  const char* refusal = nullptr;
  if (ph.fromVersion != current.ulVersion) {
    refusal = kFromVersionDiffers;
  } else if (ph.toVersion <= current.ulVersion) {
    refusal = kToVersionNotGreater;
  } else if (ph.resolution != current.Resolution) {
    refusal = kResolutionDiffers;
  }
  if (refusal) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "%s", refusal);
    std::fclose(list);
    return 0;
  }

  const std::string outPath = outDir + fromText + "-" + toText + ".patch";
  FILE* patch = std::fopen(outPath.c_str(), "wb");
  if (!patch) {
    std::fclose(list);
    return 0;
  }
  unsigned char raw[kPatchHeaderBytes];
  encodePatchHeader(ph, raw);
  std::fwrite(raw, 1, sizeof raw, patch);

  // The header's count ends up as the number of files actually written. A
  // list naming two files that the archive cannot tell apart makes no patch.
  uint32_t written = 0;
  NameCollisions listed;
  const std::string* collision = nullptr;
  std::string name;
  for (uint32_t i = 0; i < ph.count && readLine(list, name); ++i) {
    if ((collision = listed.earlierNameOf(name)) != nullptr) break;
    std::printf("%s\n", name.c_str());
    if (addFileToPatch(name, patch)) ++written;
  }
  std::fclose(list);
  if (collision) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "patch: %s and %s have the same hashes", collision->c_str(),
                        name.c_str());
    std::fclose(patch);
    std::remove(outPath.c_str());
    return 0;
  }
  bool ok = true;
  if (written != ph.count) {
    ph.count = written;
    encodePatchHeader(ph, raw);
    ok = fseeko(patch, 0, SEEK_SET) == 0 && std::fwrite(raw, 1, sizeof raw, patch) == sizeof raw;
  }
  ok = std::fflush(patch) == 0 && !std::ferror(patch) && ok;
  ok = std::fclose(patch) == 0 && ok;
  if (!ok) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "writing %s failed", outPath.c_str());
    std::remove(outPath.c_str());
    return 0;
  }
  return 1;
}
