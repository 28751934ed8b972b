// An archive file as found on the device: loaded, then every lookup and read
// of the small archive's names and of one name it does not hold.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "platform/archive/DVArcFile.h"

namespace {

void lookUp(DVArcFile& arc, const std::string& name) {
  arc.isFileExist(name);
  arc.GetHashEntry(name);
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
  static const std::string path = dorva_fuzz::scratchPath("input.pak");
  if (!dorva_fuzz::writeBytes(path, data, size)) return 0;
  DVArcFile arc;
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
