// The whole fields of record bytes that end or break inside a field.
//
// The protobuf runtime marks the field it is reading as present before the
// field's bytes fail, so a cut field would stay with contents that were
// never in the bytes (a cut varint reads 0, a cut text is padded with zeros).
// WholeFields rewrites the bytes up to the fault: every field read whole is
// kept as it is, the field in which the bytes fail is left out, and a
// sub-record that holds the fault keeps its whole fields under a length
// that fits them, at every depth. Reading the rewritten bytes gives exactly
// what was read before the fault.
//
// Threads: none of its own; any thread may call it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace dorva_model {

struct SubRecordField;

class WholeFields {
 public:
  // The table's fields by record type and field number.
  using FieldTable = std::map<std::pair<std::string, uint32_t>, const SubRecordField*>;

  // `recordType` is the record's full type name; `limit` and `depthLimit`
  // are the reading stream's total bytes and nesting limits.
  WholeFields(const std::string& recordType, size_t limit, int depthLimit);

  // The rewritten bytes of data[0, size).
  std::string of(const uint8_t* data, size_t size) const;

 private:
  // Appends the whole fields of a record of type `type` in [p, end) to out;
  // false when a field fails before `end`.
  bool copyRecord(const std::string& type, const uint8_t* p, const uint8_t* end, int depth, std::string& out) const;
  // Skips one group's contents after its start tag; false when it fails.
  bool skipGroup(uint32_t field, const uint8_t*& p, const uint8_t* end, int depth) const;
  const SubRecordField* fieldOf(const std::string& type, uint32_t field) const;

  std::string recordType_;
  size_t limit_;
  int depthLimit_;
  const FieldTable& fields_;
};

}  // namespace dorva_model
