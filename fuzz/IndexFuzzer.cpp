// A resource index (".idx") next to its data file: loaded, then the small
// archive's names and one absent name read through it.
#include "fuzz/FuzzSupport.h"
#include "platform/archive/DVFileUnpacker.h"
#include "platform/archive/MemoryFileIO.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dorva_fuzz::startFuzzTarget();
  // Counting bytes: what a record points to is told apart by its content.
  dorva_fuzz::Bytes data(dorva_fuzz::kIndexDataBytes);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i);
  dorva_fuzz::memoryFiles().put("input.pak", data);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The index is read from memory: no file is written per input.
  dorva_archive::MemoryFileIO& files = dorva_fuzz::memoryFiles();
  files.put("input.idx", data, size);
  DVFileUnpacker unpacker(files);
  unpacker.setIdxFile("input.idx");
  auto read = [&unpacker](const std::string& name) {
    unsigned long length = 0;
    delete[] unpacker.readFileContent(name, &length);
  };
  for (const auto& resource : dorva_fuzz::smallArchiveResources()) read(resource.name);
  read(dorva_fuzz::kAbsentName);
  return 0;
}
