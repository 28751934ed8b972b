// Shared pieces of the parser tests: JSON text into a json-c tree, records
// parsed within one clock second, and record comparison with a readable dump.
#pragma once

#include <gmock/gmock.h>
#include <json-c/json.h>

#include <google/protobuf/message_lite.h>

#include <functional>
#include <string>
#include <vector>

#include "host/android/WallClock.h"

namespace parser_test {

// A parsed JSON text, released at the end of the scope.
class Json {
 public:
  explicit Json(const std::string& text);
  ~Json();
  Json(const Json&) = delete;
  Json& operator=(const Json&) = delete;
  json_object* get() const { return object_; }

 private:
  json_object* object_;
};

std::string fileText(const std::string& path);

// The record's fields as protoc --decode_raw would list them.
std::string describe(const google::protobuf::MessageLite& record);

// The record parsed from the JSON text and the clock second in which it was
// parsed (the local `timestamp` of its records).
template <class Record>
struct Parsed {
  Record record;
  double now = 0;
};

template <class Record>
Parsed<Record> parse(void (*parser)(Record*, const void*), const json_object* json) {
  Parsed<Record> out;
  for (;;) {
    time_t before = android_host::wallClockSeconds();
    parser(&out.record, json);
    if (android_host::wallClockSeconds() == before) {
      out.now = static_cast<double>(before);
      return out;
    }
  }
}

template <class Record>
Parsed<Record> parse(void (*parser)(Record*, const void*), const std::string& text) {
  Json json(text);
  return parse(parser, json.get());
}

// The same fields with the same presence and values.
MATCHER_P(SameRecord, expected, "is the record\n" + describe(expected)) {
  if (arg.SerializePartialAsString() == expected.SerializePartialAsString()) return true;
  *result_listener << "which is\n" << describe(arg);
  return false;
}

// One row of a parser's table: a JSON object and the record it must give
// (built for the clock second of the parse).
template <class Record>
struct Case {
  const char* name;
  std::string json;
  std::function<Record(double now)> expected;
};

template <class Record>
void expectCases(void (*parser)(Record*, const void*), const std::vector<Case<Record>>& cases) {
  for (const Case<Record>& c : cases) {
    SCOPED_TRACE(c.name);
    Parsed<Record> parsed = parse(parser, c.json);
    EXPECT_THAT(parsed.record, SameRecord(c.expected(parsed.now)));
  }
}

}  // namespace parser_test
