// An archive file as found on the device: loaded, then every lookup and read
// of the small archive's names and of one name it does not hold.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "platform/archive/DVArcFile.h"
#include "platform/archive/MemoryFileIO.h"

namespace {

void lookUp(DVArcFile& arc, const std::string& name) {
  arc.isFileExist(name);
  // The index answers as the walk from the start slot does.
  const auto indexed = arc.GetHashEntry(name);
  const auto walked = arc.GetHashEntryByProbe(name);
  if (indexed.has_value() != walked.has_value() || (indexed && indexed->bIdx != walked->bIdx)) std::abort();
  arc.getFileOffset(name);
  const int64_t listedSize = arc.getFileSize(name);
  unsigned long size = 0;
  unsigned char* bytes = arc.getFileContent(name, &size);
  // Bytes handed out are exactly the size the tables list.
  if (bytes != nullptr && int64_t(size) != listedSize) std::abort();
  delete[] bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dorva_fuzz::startFuzzTarget();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The archive is read from memory: no file is written per input.
  static const std::string path = "input.pak";
  dorva_archive::MemoryFileIO& files = dorva_fuzz::memoryFiles();
  files.put(path, data, size);
  // One archive for every input, as in the game: each load replaces all it held.
  static DVArcFile* const archive = new DVArcFile(files);
  DVArcFile& arc = *archive;
  arc.setArcFilePath(path);
  if (arc.LoadArchiveFile() != 1) return 0;
  for (const auto& resource : dorva_fuzz::smallArchiveResources()) lookUp(arc, resource.name);
  lookUp(arc, dorva_fuzz::kAbsentName);
  arc.header();
  arc.getPackageName();
  arc.getArcVersion(path);
  arc.getArcResolution(path);
  return 0;
}
