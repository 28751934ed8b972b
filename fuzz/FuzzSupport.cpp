/*
 * Gives the fuzz targets and the seed writer their common ground: a per-process scratch folder,
 * whole-file reads and writes, reply parsing and a small packed archive. startFuzzTarget must run
 * first, because it sets the one folder path that scratchPath builds on and that the exit handler
 * removes. writeSmallArchive lays its resources out on disk through writeBytes, then packs them
 * with the process's current directory switched for the duration.
 */
#include "fuzz/FuzzSupport.h"

#include <json-c/json.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "host/android/LogCapture.h"
#include "platform/archive/DVArcFile.h"
#include "platform/archive/MemoryFileIO.h"

namespace fs = std::filesystem;

namespace dorva_fuzz {
namespace {

// Empty until startFuzzTarget fills it, which doubles as the "already started" mark. Being
// constructed before the exit handler is registered, it is still alive when that handler reads it.
fs::path& scratchDir() {
  static fs::path dir;
  return dir;
}

const std::string kScratchPrefix = "dorva-fuzz-";

void removeScratch() {
  std::error_code ignored;
  if (!scratchDir().empty()) fs::remove_all(scratchDir(), ignored);
}

// A target that crashed ends without its exit handlers: its folder goes once
// its process is gone.
void removeStaleScratch(const fs::path& base) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(base, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kScratchPrefix, 0) != 0) continue;
    const long pid = std::strtol(name.c_str() + kScratchPrefix.size(), nullptr, 10);
    // Signal 0 sends nothing and only tests for the process. "dorva-fuzz-4321" gives 4321; a name
    // without digits there gives 0 and is kept, as is a folder whose process exists but may not be
    // signalled (EPERM).
    if (pid > 0 && kill(pid_t(pid), 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
  }
}

Bytes textBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

}  // namespace

const char* const kAbsentName = "nowhere/absent.png";

void startFuzzTarget() {
  android_host::setLogEcho(false);
  if (!scratchDir().empty()) return;
  // Memory-backed when the machine has it: every input is written to a file.
  const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  removeStaleScratch(base);
  scratchDir() = base / (kScratchPrefix + std::to_string(getpid()));
  fs::create_directories(scratchDir());
  std::atexit(removeScratch);
}

dorva_archive::MemoryFileIO& memoryFiles() {
  static dorva_archive::MemoryFileIO* files = new dorva_archive::MemoryFileIO();
  return *files;
}

std::string scratchPath(const std::string& name) { return (scratchDir() / name).string(); }

bool writeBytes(const std::string& path, const unsigned char* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  // An empty vector's data() may be null, so fwrite is skipped for size 0 and an empty file still
  // counts as written.
  const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
  // fclose comes first so that the file is closed even after a short write; its result also
  // reports buffered bytes that failed to reach the file.
  return std::fclose(f) == 0 && written;
}

bool writeBytes(const std::string& path, const Bytes& bytes) { return writeBytes(path, bytes.data(), bytes.size()); }

Bytes readBytes(const std::string& path) {
  Bytes bytes;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return bytes;
  unsigned char chunk[4096];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  std::fclose(f);
  return bytes;
}

json_object* parseReply(const uint8_t* data, size_t size) {
  // The copy supplies the terminating zero that the raw input lacks.
  const std::string text(reinterpret_cast<const char*>(data), size);
  return json_tokener_parse(text.c_str());
}

const std::vector<Resource>& smallArchiveResources() {
  static const std::vector<Resource> resources = {
      {"images/a.png", textBytes("\x89PNG\r\n\x1a\n not really a picture")},
      {"building.plist", textBytes("<plist><dict><key>k</key><string>v</string></dict></plist>")},
      {"animation/Hu0001.png", Bytes(300, 0x5a)},
      {"empty.txt", Bytes()},
  };
  return resources;
}

bool writeSmallArchive(const std::string& path) {
  // The archive stores each file under the path it was added by, so the
  // resources are written below a folder that is entered for the packing.
  const fs::path sources = fs::path(path).parent_path() / "small-archive-sources";
  fs::create_directories(sources);
  for (const Resource& r : smallArchiveResources()) {
    fs::create_directories((sources / r.name).parent_path());
    if (!writeBytes((sources / r.name).string(), r.bytes)) return false;
  }
  // Made absolute before the directory changes; a relative path would otherwise resolve inside the
  // sources folder, which is deleted below.
  const std::string archive = fs::absolute(path).string();
  const fs::path here = fs::current_path();
  fs::current_path(sources);
  DVArcFile arc;
  bool packed = arc.CreateArchiveFile(archive) == 1;
  // After the first failure nothing more is added or saved, yet the directory is still restored
  // and the sources removed.
  for (const Resource& r : smallArchiveResources()) packed = packed && arc.addFile(r.name) == 1;
  packed = packed && arc.SaveArchiveFile() == 1;
  fs::current_path(here);
  std::error_code ignored;
  fs::remove_all(sources, ignored);
  return packed;
}

}  // namespace dorva_fuzz
