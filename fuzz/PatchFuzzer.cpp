// A patch file applied to a copy of the small archive, saved, and the archive
// loaded again and read. A patch that is refused leaves every file as it was.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "platform/archive/DVArcFile.h"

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
  static const std::string archivePath = dorva_fuzz::scratchPath("patched.pak");
  static const std::string patchPath = dorva_fuzz::scratchPath("input.patch");
  if (!dorva_fuzz::writeBytes(archivePath, smallArchive()) || !dorva_fuzz::writeBytes(patchPath, data, size)) return 0;

  DVArcFile arc;
  arc.setArcFilePath(archivePath);
  if (arc.LoadArchiveFile() != 1) std::abort();
  const int applied = arc.updateResource(patchPath);

  DVArcFile reloaded;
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
