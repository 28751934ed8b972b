// An XML property list turned into the engine's dictionaries and arrays, as
// the file utilities read one; the objects go back with the frame's pool.
#include "fuzz/FuzzSupport.h"
#include "host/engine/AutoreleasePool.h"
#include "host/engine/XmlPropertyList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dorva_fuzz::startFuzzTarget();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::XmlPropertyList::objectFromData(data, size);
  engine::AutoreleasePool::sharedPool()->drain();
  return 0;
}
