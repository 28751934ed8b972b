#include "platform/archive/DVFileUnpacker.h"

#include <android/log.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/archive/ArchiveSettings.h"

using namespace dorva_archive;

namespace {

const char* const kTag = "fileunpacker";

bool isTerminator(const std::vector<unsigned char>& d, size_t i) {
  return i + 3 < d.size() && d[i] == 0xFF && d[i + 1] == 0x00 && d[i + 2] == 0x00 && d[i + 3] != 0x00;
}

// atol's reading of a field, kept inside 32 bits: out of range reads as -1,
// which no record check accepts.
int32_t fieldNumber(const std::string& text) {
  errno = 0;
  const long long v = std::strtoll(text.c_str(), nullptr, 10);
  if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return -1;
  return int32_t(v);
}

}  // namespace

DVFileUnpacker* DVFileUnpacker::sharedFileUnpacker() {
  static DVFileUnpacker* instance = new DVFileUnpacker();
  return instance;
}

DVFileUnpacker::DVFileUnpacker(ArcFileIO& io) : io_(io) {}

DVFileUnpacker::~DVFileUnpacker() = default;

bool DVFileUnpacker::parseFileInfoFromBytes(const unsigned char* data, size_t start, size_t count,
                                            DVFileInfo& info) {
  const std::string key = dvseckey();
  std::string fields[3];
  size_t field = 0;
  for (size_t j = 0; j < count; ++j) {
    const char c = char(data[start + j] ^ static_cast<unsigned char>(key[j % kIndexKeyLength]));
    if (c == ',') {
      if (++field == 3) break;
      continue;
    }
    fields[field] += c;
  }
  if (field < 2) return false;
  info.name = fields[0];
  info.offset = fieldNumber(fields[1]);
  info.size = fieldNumber(fields[2]);
  return true;
}

void DVFileUnpacker::setIdxFile(const std::string& path) {
  std::vector<unsigned char> index;
  const bool indexRead = io_.readWholeFile(path, index);
  const std::string dataPath = path.size() >= 3 ? path.substr(0, path.size() - 3) + "pak" : path;

  std::lock_guard<std::mutex> lock(mutex_);
  files_.clear();
  dataFile_ = io_.openForReading(dataPath);
  if (!indexRead || !dataFile_) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "index %s or its data file cannot be read", path.c_str());
    dataFile_.reset();
    return;
  }
  const int64_t dataSize = dataFile_->length();

  // Records end at FF 00 00 nn (nn not 0); bytes after the last one are ignored.
  size_t recordStart = 0;
  for (size_t i = 0; i + 3 < index.size(); ++i) {
    if (!isTerminator(index, i)) continue;
    DVFileInfo info;
    if (!parseFileInfoFromBytes(index.data(), recordStart, i - recordStart, info)) {
      __android_log_print(ANDROID_LOG_WARN, kTag, "index record at %zu has too few fields", recordStart);
    } else if (info.offset < 0 || info.size < 0 || int64_t(info.offset) + info.size > dataSize) {
      __android_log_print(ANDROID_LOG_WARN, kTag, "index record %s lies outside the data file", info.name.c_str());
    } else {
      files_[info.name] = info;
    }
    recordStart = i + 4;
    i += 3;
  }
}

unsigned char* DVFileUnpacker::readFileContent(const std::string& name, unsigned long* size) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = files_.find(name);
  const DVFileInfo info = it != files_.end() ? it->second : DVFileInfo{name, 0, 0};
  unsigned char* bytes = new unsigned char[size_t(info.size)];
  if (info.size > 0 && (!dataFile_ || !dataFile_->readAt(uint64_t(info.offset), bytes, size_t(info.size)))) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "cannot read %s from the data file", name.c_str());
    delete[] bytes;
    if (size) *size = 0;
    return nullptr;
  }
  if (size) *size = static_cast<unsigned long>(info.size);
  return bytes;
}
