#include "model/ByteForm.h"

#include <android/log.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message_lite.h>

#include <algorithm>
#include <climits>
#include <string>

#include "model/WholeFields.h"

namespace dorva_model {
namespace {

// The stream limits the exchange has always read with.
constexpr int kTotalBytesLimit = 64 << 20;
constexpr int kRecursionLimit = 64;

}  // namespace

std::vector<uint8_t> recordToBytes(const google::protobuf::MessageLite& record, const char* logTag,
                                   WriteErrorLog errorLog) {
  size_t size = record.ByteSizeLong();
  if (size > static_cast<size_t>(INT_MAX)) {
    __android_log_print(ANDROID_LOG_ERROR, logTag, "record of %zu bytes is too large to hand out", size);
    return {};
  }

  std::vector<uint8_t> bytes(size);
  google::protobuf::io::ArrayOutputStream array(bytes.data(), static_cast<int>(size));
  bool failed;
  {
    google::protobuf::io::CodedOutputStream out(&array);
    record.SerializeWithCachedSizes(&out);
    // The stream may still hold the tail in its own buffer until it is trimmed.
    out.Trim();
    failed = out.HadError();
  }
  // What reached the array; the coded stream's own count means nothing after an error.
  const int written = static_cast<int>(array.ByteCount());
  if (failed && errorLog == WriteErrorLog::withCounts) {
    __android_log_print(ANDROID_LOG_ERROR, logTag, "CodedOutputStream_ERROR====%d=%d==", static_cast<int>(size),
                        written);
  } else if (failed) {
    __android_log_print(ANDROID_LOG_ERROR, logTag, "CodedOutputStream_ERROR");
  }
  return bytes;
}

namespace {

bool clearAndRead(google::protobuf::MessageLite& record, const void* data, size_t size) {
  record.Clear();
  // A Java array never exceeds INT_MAX bytes; the total limit stops far earlier anyway.
  int length = static_cast<int>(std::min(size, static_cast<size_t>(INT_MAX)));
  google::protobuf::io::ArrayInputStream array(data, length);
  google::protobuf::io::CodedInputStream in(&array);
  in.SetTotalBytesLimit(kTotalBytesLimit);
  in.SetRecursionLimit(kRecursionLimit);
  return record.MergePartialFromCodedStream(&in);
}

}  // namespace

bool detail::mergeBytesIntoClearedRecord(google::protobuf::MessageLite& record, const void* data, size_t size) {
  if (clearAndRead(record, data, size)) return true;
  // The runtime keeps the field it failed in as present, with made-up
  // contents: read again only the fields that were whole.
  const std::string whole = WholeFields(record.GetTypeName(), kTotalBytesLimit, kRecursionLimit)
                                .of(static_cast<const uint8_t*>(data), size);
  clearAndRead(record, whole.data(), whole.size());
  return false;
}

}  // namespace dorva_model
