// A patch file applied to a copy of the small archive, saved, and the archive
// loaded again and read. A patch that is refused leaves the archive as it was.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "platform/archive/DVArcFile.h"
#include "platform/archive/MemoryFileIO.h"

namespace {

dorva_fuzz::Bytes contentOf(DVArcFile& arc, const std::string& name, bool& found) {
  unsigned long size = 0;
  unsigned char* bytes = arc.getFileContent(name, &size);
  found = bytes != nullptr;
  dorva_fuzz::Bytes copy(bytes, bytes + (found ? size : 0));
  delete[] bytes;
  return copy;
}

const dorva_fuzz::Bytes& smallArchive() {
  static const dorva_fuzz::Bytes bytes = [] {
    const std::string path = dorva_fuzz::scratchPath("small.pak");
    if (!dorva_fuzz::writeSmallArchive(path)) std::abort();
    return dorva_fuzz::readBytes(path);
  }();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dorva_fuzz::startFuzzTarget();
  smallArchive();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Archive and patch live in memory: no file is written per input.
  static const std::string archivePath = "patched.pak";
  static const std::string patchPath = "input.patch";
  dorva_archive::MemoryFileIO& files = dorva_fuzz::memoryFiles();
  // Only an applied patch changes the archive (a refused one is checked to
  // leave it as it was): the copy is written again only then.
  static bool archiveChanged = true;
  if (archiveChanged) files.put(archivePath, smallArchive());
  files.put(patchPath, data, size);

  // The archive objects serve every input: each load replaces all they held.
  static DVArcFile* const patched = new DVArcFile(files);
  static DVArcFile* const readBack = new DVArcFile(files);
  DVArcFile& arc = *patched;
  arc.setArcFilePath(archivePath);
  if (arc.LoadArchiveFile() != 1) std::abort();
  const int applied = arc.updateResource(patchPath);
  archiveChanged = applied == 1;
  // A patch that is not applied leaves the archive byte for byte as it was.
  if (applied != 1) {
    static dorva_fuzz::Bytes now;
    const auto file = files.openForReading(archivePath);
    now.resize(smallArchive().size());
    if (!file || file->length() != int64_t(now.size()) || !file->readAt(0, now.data(), now.size()) ||
        now != smallArchive()) {
      std::abort();
    }
  }

  DVArcFile& reloaded = *readBack;
  reloaded.setArcFilePath(archivePath);
  if (reloaded.LoadArchiveFile() != 1) std::abort();
  for (const auto& resource : dorva_fuzz::smallArchiveResources()) {
    bool found = false;
    const dorva_fuzz::Bytes now = contentOf(reloaded, resource.name, found);
    if (applied != 1 && (!found || now != resource.bytes)) std::abort();
  }
  bool found = false;
  contentOf(reloaded, dorva_fuzz::kAbsentName, found);
  return 0;
}
