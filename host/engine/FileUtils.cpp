/*
 * Forwards the public file calls to the installed access object, or to the engine's own when none
 * is installed, and provides the low-level readers that the base access builds on. A call such as
 * getFileData thus goes from here to the access object and usually back to getFileDataFromZip or
 * getFileDataFromPath. The resource path sits behind a mutex, while the installed access and the
 * notify flag are atomics.
 */
#include "host/engine/FileUtils.h"

#include <android/log.h>
#include <zip.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <new>

#include "host/engine/FileAccess.h"

namespace engine {
namespace {

const char* const kTag = "FileUtils";

FileAccess& engineAccess() {
  static FileAccess* access = new FileAccess();  // never destroyed: reads may come at exit
  return *access;
}

std::atomic<FileAccess*> installedAccess{nullptr};
std::atomic<bool> popupNotify{true};

std::mutex pathMutex;
// The reference is only valid to use while the lock is held, so getResourcePath returns a copy.
std::string& storedPath() {  // guarded by pathMutex
  static std::string* path = new std::string();
  return *path;
}

// A new buffer of `size` bytes, null when there is no memory for it.
unsigned char* newBuffer(unsigned long size) { return new (std::nothrow) unsigned char[size > 0 ? size : 1]; }

}  // namespace

// The pointer is stored without taking ownership, so the object must outlive its use here. Null
// brings back the engine's own access.
void FileUtils::setFileAccess(FileAccess* access) { installedAccess.store(access); }

FileAccess* FileUtils::getFileAccess() {
  FileAccess* access = installedAccess.load();
  return access ? access : &engineAccess();
}

void FileUtils::setResourcePath(const char* path) { getFileAccess()->setResourcePath(path); }

std::string FileUtils::fullPathFromRelativePath(const std::string& name) {
  return getFileAccess()->fullPathFromRelativePath(name);
}

unsigned char* FileUtils::getFileData(const char* name, const char* mode, unsigned long* size) {
  return getFileAccess()->getFileData(name, mode, size);
}

Dictionary* FileUtils::dictionaryWithContentsOfFile(const std::string& path) {
  return getFileAccess()->dictionaryWithContentsOfFile(path);
}

Array* FileUtils::arrayWithContentsOfFile(const std::string& path) {
  return getFileAccess()->arrayWithContentsOfFile(path);
}

std::string FileUtils::getResourcePath() {
  std::lock_guard<std::mutex> lock(pathMutex);
  return storedPath();
}

// Writes the path directly. The base access calls this rather than setResourcePath, which would
// dispatch to the access object again and recurse.
void FileUtils::storeResourcePath(const std::string& path) {
  std::lock_guard<std::mutex> lock(pathMutex);
  storedPath() = path;
}

// Opens the archive anew for each read, so concurrent calls share no libzip handle.
unsigned char* FileUtils::getFileDataFromZip(const std::string& zipPath, const std::string& entry,
                                             unsigned long* size) {
  if (size) *size = 0;
  int error = 0;
  zip_t* archive = zip_open(zipPath.c_str(), ZIP_RDONLY, &error);
  if (!archive) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "cannot open the package %s (libzip error %d)", zipPath.c_str(),
                        error);
    return nullptr;
  }
  // Closes the archive on every return below. The entry's guard is declared later and therefore
  // runs first, so the entry is closed before its archive.
  std::unique_ptr<zip_t, int (*)(zip_t*)> closeArchive(archive, zip_close);

  // find the entry and its size
  zip_stat_t stat;
  zip_stat_init(&stat);
  // Without the size flag stat.size means nothing, and the buffer could not be sized.
  if (zip_stat(archive, entry.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "no entry %s in the package", entry.c_str());
    return nullptr;
  }
  zip_file_t* file = zip_fopen(archive, entry.c_str(), 0);
  if (!file) return nullptr;
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> closeFile(file, zip_fclose);

  // read it whole
  const unsigned long expected = static_cast<unsigned long>(stat.size);
  unsigned char* data = newBuffer(expected);
  if (!data) return nullptr;
  // An empty entry skips the read and still returns a buffer, with size 0, so null always means
  // failure.
  zip_int64_t read = expected > 0 ? zip_fread(file, data, expected) : 0;
  // A short read counts as a failure here, so the caller never gets part of an entry.
  if (read < 0 || static_cast<unsigned long>(read) != expected) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "cannot read the entry %s of the package", entry.c_str());
    delete[] data;
    return nullptr;
  }
  if (size) *size = expected;
  return data;
}

unsigned char* FileUtils::getFileDataFromPath(const std::string& path, const char* mode, unsigned long* size) {
  if (size) *size = 0;
  // A null or empty mode falls back to binary reading.
  std::FILE* file = std::fopen(path.c_str(), mode && *mode ? mode : "rb");
  if (!file) return nullptr;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> closeFile(file, std::fclose);

  // the size, then the bytes; a file that shrank meanwhile gives what is there
  if (std::fseek(file, 0, SEEK_END) != 0) return nullptr;
  // The position at the end of the file is its length; the second seek goes back so that fread
  // starts at the first byte.
  long length = std::ftell(file);
  if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0) return nullptr;
  unsigned char* data = newBuffer(static_cast<unsigned long>(length));
  if (!data) return nullptr;
  const size_t read = std::fread(data, 1, static_cast<size_t>(length), file);
  // Reports the bytes really read, which may be fewer than the buffer holds. An empty file gives a
  // buffer with size 0.
  if (size) *size = static_cast<unsigned long>(read);
  return data;
}

void FileUtils::setIsPopupNotify(bool notify) { popupNotify.store(notify); }

bool FileUtils::getIsPopupNotify() { return popupNotify.load(); }

// Shows no dialog: the text goes to the Android log as an error, and the caller continues at once.
void messageBox(const std::string& text, const std::string& title) {
  __android_log_print(ANDROID_LOG_ERROR, "MessageBox", "%s: %s", title.c_str(), text.c_str());
}

}  // namespace engine
