// The fields of the schema whose length-delimited bytes are more than a text:
// sub-records, and lists of numbers (which may come packed), by record type
// and field number. The table is generated from dorvamodel.proto with the
// unknown-field walker (model/make_unknown_field_walker.py).
#pragma once

#include <cstddef>

namespace dorva_model {

enum class FieldKind {
  SubRecord,
  PackedVarints,  // int32 and bool lists
  PackedFixed64,  // double lists
  PackedFixed32,  // float lists
};

struct SubRecordField {
  const char* record;     // full type name, as MessageLite::GetTypeName() gives it
  int number;             // the field's number
  FieldKind kind;
  const char* subRecord;  // the sub-record's full type name; null for number lists
};

extern const SubRecordField kSubRecordFields[];
extern const size_t kSubRecordFieldCount;

}  // namespace dorva_model
