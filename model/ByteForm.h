// The byte form in which records travel between the core and the Java shell:
// exactly one serialised message, no length prefix, no framing.
//
// Callers run on the rendering thread, which owns the records (see
// ModelGlobals.h); nothing here takes a lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/DropUnknownFields.h"  // generated from dorvamodel.proto

namespace google::protobuf {
class MessageLite;
}

namespace dorva_model {

// How a failed write is logged: "CodedOutputStream_ERROR" alone, or followed
// by the record's size and the bytes the stream took,
// "CodedOutputStream_ERROR====<size>=<written>==".
enum class WriteErrorLog { plain, withCounts };

// The record's bytes. Required fields are not checked. When the output stream
// reports an error, the error line is logged under logTag and the bytes are
// returned all the same; a record too large for a Java array gives no bytes.
std::vector<uint8_t> recordToBytes(const google::protobuf::MessageLite& record, const char* logTag,
                                   WriteErrorLog errorLog = WriteErrorLog::plain);

namespace detail {
// Clears the record and reads the bytes into it (total limit 64 MiB, nesting
// limit 64), keeping unknown fields; bytesToRecord() is the call to use.
bool mergeBytesIntoClearedRecord(google::protobuf::MessageLite& record, const void* data, size_t size);
}  // namespace detail

// Clears the record and reads the bytes into it (total limit 64 MiB, nesting
// limit 64), then drops every unknown field of the record and its sub-records,
// so writing it again gives only schema fields. Malformed or truncated bytes
// keep the fields read whole before the fault, at every depth; the field in
// which they fail is absent. Returns false then. Required fields are not
// checked.
template <class Record>
bool bytesToRecord(Record& record, const void* data, size_t size) {
  bool complete = detail::mergeBytesIntoClearedRecord(record, data, size);
  dropUnknownFields(record);
  return complete;
}

}  // namespace dorva_model
