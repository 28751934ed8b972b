// Key tables: a parser lists its keys with the record field each one fills,
// and readFields() reads them all by the same rules. The setter's kind picks
// the read: integer, double, float (the double read narrowed), boolean or text.
//
// Thread: stateless; the parsers run on the rendering thread.
#pragma once

#include <google/protobuf/repeated_field.h>
#include <google/protobuf/repeated_ptr_field.h>

#include <cstddef>
#include <string>
#include <variant>

#include "model/parsers/JsonReaders.h"

namespace dorva_model::json {

// Always: an absent key still stores 0, 0.0, false or empty text, marked
// present. IfPresent: an absent key leaves the field cleared and absent.
enum class When { Always, IfPresent };

// A double field that takes the integer read, so it holds whole numbers.
template <class Record>
struct WholeNumber {
  void (Record::*set)(double);
};
// An integer field that takes the boolean read, as 1 or 0.
template <class Record>
struct Flag {
  void (Record::*set)(int32_t);
};

template <class Record>
using FieldSetter = std::variant<void (Record::*)(int32_t), void (Record::*)(double), void (Record::*)(float),
                                 void (Record::*)(bool), std::string* (Record::*)(), WholeNumber<Record>,
                                 Flag<Record>>;

template <class Record>
struct Field {
  const char* key;
  FieldSetter<Record> set;
  When when = When::Always;
};

template <class Record>
class FieldStore {
 public:
  FieldStore(Record& record, const json_object* value) : record_(record), value_(value) {}
  void operator()(void (Record::*set)(int32_t)) const { (record_.*set)(readInteger(value_)); }
  void operator()(void (Record::*set)(double)) const { (record_.*set)(readDouble(value_)); }
  void operator()(void (Record::*set)(float)) const { (record_.*set)(narrowToFloat(readDouble(value_))); }
  void operator()(void (Record::*set)(bool)) const { (record_.*set)(readBoolean(value_)); }
  void operator()(std::string* (Record::*mutableText)()) const {
    // The mutable accessor marks the field present; an absent value leaves it empty.
    std::string* text = (record_.*mutableText)();
    if (!readText(value_, text)) text->clear();
  }
  void operator()(WholeNumber<Record> field) const { (record_.*field.set)(readInteger(value_)); }
  void operator()(Flag<Record> field) const { (record_.*field.set)(readBoolean(value_) ? 1 : 0); }

 private:
  Record& record_;
  const json_object* value_;
};

// Reads the table's keys from object, in table order, into record.
template <class Record, size_t N>
void readFields(Record& record, const json_object* object, const Field<Record> (&fields)[N]) {
  for (const Field<Record>& field : fields) {
    const json_object* value = member(object, field.key);
    if (!value && field.when == When::IfPresent) continue;
    std::visit(FieldStore<Record>(record, value), field.set);
  }
}

// Appends one record per array element, in order: an object element is filled
// by parse, a null element (or one of another kind) leaves its record empty.
// Emptied records of the list are reused first.
template <class Record>
void appendRecords(google::protobuf::RepeatedPtrField<Record>* list, const json_object* array,
                   void (*parse)(Record*, const void*)) {
  size_t count = arrayLength(array);
  list->Reserve(list->size() + static_cast<int>(count));
  for (size_t i = 0; i < count; ++i) {
    Record* record = list->Add();
    if (const json_object* element = asObject(arrayElement(array, i))) parse(record, element);
  }
}

// Appends one record per array element, in order, filled in place from the
// element's keys by the table; like appendRecords, an element that is not an
// object (null among them) leaves its record empty.
template <class Record, size_t N>
void appendFieldRecords(google::protobuf::RepeatedPtrField<Record>* list, const json_object* array,
                        const Field<Record> (&fields)[N]) {
  size_t count = arrayLength(array);
  list->Reserve(list->size() + static_cast<int>(count));
  for (size_t i = 0; i < count; ++i) {
    Record* record = list->Add();
    if (const json_object* element = asObject(arrayElement(array, i))) readFields(*record, element, fields);
  }
}

// Appends the read of each array element, in order (null reads 0 or false).
template <class Number>
void appendNumbers(google::protobuf::RepeatedField<Number>* list, const json_object* array,
                   Number (*read)(const json_object*)) {
  size_t count = arrayLength(array);
  list->Reserve(list->size() + static_cast<int>(count));
  for (size_t i = 0; i < count; ++i) list->Add(read(arrayElement(array, i)));
}

}  // namespace dorva_model::json
