// Resource archive: name lookups (indexed against the walk), and reading 2,000 small resources (1-50 KB)
// by name from a ".pak" against reading the same files loose from a directory,
// both through the engine's file access (getFileData), as the screens read them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "host/android/LogCapture.h"
#include "host/engine/FileUtils.h"
#include "platform/archive/DVArcFile.h"

namespace {

constexpr int kFiles = 2000;

// Built once per run: the loose files, and the archive made from them.
struct Resources {
  std::string dir;
  std::vector<std::string> names;

  Resources() {
    android_host::setLogEcho(false);  // the reads log every file; keep stderr out of the timing
    char pattern[] = "/tmp/dorva-bench-archive-XXXXXX";
    dir = mkdtemp(pattern);
    std::filesystem::create_directories(dir + "/res/images");
    std::mt19937 random(2012);
    std::uniform_int_distribution<size_t> size(1024, 50 * 1024);
    const std::string cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir + "/res");
    DVArcFile arc;
    arc.CreateArchiveFile(dir + "/res.pak");
    for (int i = 0; i < kFiles; ++i) {
      const std::string name = "images/frame" + std::to_string(i) + ".png";
      std::vector<char> bytes(size(random), char('a' + i % 26));
      FILE* f = std::fopen(name.c_str(), "wb");
      std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
      arc.addFile(name);
      names.push_back(name);
    }
    arc.SaveArchiveFile();
    std::filesystem::current_path(cwd);
  }
  std::string archivePath() const { return dir + "/res.pak"; }
  std::string folderPath() const { return dir + "/res/"; }
  ~Resources() { std::filesystem::remove_all(dir); }
};

Resources& resources() {
  static Resources r;
  return r;
}

// Every resource of the current resource path, by name, through the file access.
int64_t readAll(const Resources& r) {
  int64_t bytes = 0;
  for (const std::string& name : r.names) {
    unsigned long size = 0;
    unsigned char* data = engine::FileUtils::getFileData(name.c_str(), "rb", &size);
    benchmark::DoNotOptimize(data);
    bytes += int64_t(size);
    delete[] data;
  }
  return bytes;
}

// A name looked up through the slot index, and through the format's walk
// from the start slot that the index replaced (the reference), lock included.
void BM_GetHashEntry(benchmark::State& state,
                     std::optional<DVArcFile::TArcHash> (DVArcFile::*lookUp)(const std::string&)) {
  Resources& r = resources();
  engine::FileUtils::setResourcePath(r.archivePath().c_str());
  DVArcFile* arc = DVArcFile::sharedDVArcFile();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize((arc->*lookUp)(r.names[i]));
    i = (i + 1) % r.names.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_GetHashEntry, Indexed, &DVArcFile::GetHashEntry);
BENCHMARK_CAPTURE(BM_GetHashEntry, Probe, &DVArcFile::GetHashEntryByProbe);

// All 2,000 read with the resource path at the archive or at the loose folder.
void BM_Read2000(benchmark::State& state, std::string (Resources::*resourcePath)() const) {
  Resources& r = resources();
  engine::FileUtils::setResourcePath((r.*resourcePath)().c_str());
  int64_t bytes = 0;
  for (auto _ : state) bytes += readAll(r);
  state.SetBytesProcessed(bytes);
  state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK_CAPTURE(BM_Read2000, FromPak, &Resources::archivePath)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read2000, Loose, &Resources::folderPath)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
