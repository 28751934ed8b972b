// The shell's model bytes into each record it hands over (UserInfo, Person,
// WarTheatre). Whatever was read must write out again and read back to the
// same bytes: the record the core keeps is always one it can hand back.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "model/ByteForm.h"
#include "model/dorvamodel.pb.h"

namespace {

template <class Record>
void readWriteRead(const uint8_t* data, size_t size) {
  Record first;
  dorva_model::bytesToRecord(first, data, size);
  const std::vector<uint8_t> written = dorva_model::recordToBytes(first, "fuzz");
  Record second;
  if (!dorva_model::bytesToRecord(second, written.data(), written.size())) std::abort();
  if (dorva_model::recordToBytes(second, "fuzz") != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dorva_fuzz::startFuzzTarget();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  readWriteRead<dorva_model::UserInfo>(data, size);
  readWriteRead<dorva_model::Person>(data, size);
  readWriteRead<dorva_model::WarTheatre>(data, size);
  return 0;
}
