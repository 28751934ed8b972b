#include "model/parsers/JsonReaders.h"

#include <json-c/json.h>

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "host/android/WallClock.h"

namespace dorva_model::json {
namespace {

const json_object* memberOfKind(const json_object* object, const char* key, json_type kind) {
  const json_object* value = member(object, key);
  return json_object_is_type(value, kind) ? value : nullptr;
}

// The number at the start of a string, as the C library reads it in the C
// locale: leading white space, an optional sign, decimal digits only.
double leadingDouble(const char* text, size_t length) {
  const char* at = text;
  const char* end = text + length;
  while (at < end && std::isspace(static_cast<unsigned char>(*at))) ++at;
  // One sign at most: "+-5" has no number at its start.
  const bool plus = at < end && *at == '+';
  if (plus) ++at;
  const char* digits = (!plus && at < end && *at == '-') ? at + 1 : at;
  if (digits == end || !(std::isdigit(static_cast<unsigned char>(*digits)) || *digits == '.')) return 0.0;
  double value = 0.0;
  std::from_chars_result result = std::from_chars(at, end, value, std::chars_format::general);
  return result.ec == std::errc() ? value : 0.0;
}

}  // namespace

const json_object* asObject(const void* json) {
  const json_object* object = static_cast<const json_object*>(json);
  return json_object_is_type(object, json_type_object) ? object : nullptr;
}

const json_object* member(const json_object* object, const char* key) {
  if (!json_object_is_type(object, json_type_object)) return nullptr;
  json_object* value = nullptr;
  json_object_object_get_ex(object, key, &value);
  return value;  // a JSON null is stored as a null pointer
}

const json_object* objectMember(const json_object* object, const char* key) {
  return memberOfKind(object, key, json_type_object);
}

const json_object* arrayMember(const json_object* object, const char* key) {
  return memberOfKind(object, key, json_type_array);
}

size_t arrayLength(const json_object* array) {
  // json-c asserts on anything but an array.
  return json_object_is_type(array, json_type_array) ? json_object_array_length(array) : 0;
}

const json_object* arrayElement(const json_object* array, size_t i) {
  return i < arrayLength(array) ? json_object_array_get_idx(array, i) : nullptr;
}

int32_t readInteger(const json_object* value) {
  if (json_object_is_type(value, json_type_double)) {
    double number = json_object_get_double(value);
    if (std::isnan(number)) return 0;
    if (number <= INT32_MIN) return INT32_MIN;
    if (number >= INT32_MAX) return INT32_MAX;
    return static_cast<int32_t>(number);
  }
  // Integers clamp to 32 bits, strings read their leading digits, null gives 0.
  return json_object_get_int(value);
}

double readDouble(const json_object* value) {
  if (json_object_is_type(value, json_type_string)) {
    return leadingDouble(json_object_get_string(const_cast<json_object*>(value)),
                         static_cast<size_t>(json_object_get_string_len(value)));
  }
  return json_object_get_double(value);
}

bool readBoolean(const json_object* value) { return json_object_get_boolean(value) != 0; }

bool readText(const json_object* value, std::string* text) {
  if (!value) return false;
  // json-c caches the printed form inside the object; the tree's content stays as it was.
  json_object* writable = const_cast<json_object*>(value);
  if (json_object_is_type(value, json_type_string)) {
    text->assign(json_object_get_string(writable), static_cast<size_t>(json_object_get_string_len(value)));
  } else {
    size_t length = 0;
    const char* printed = json_object_to_json_string_length(writable, JSON_C_TO_STRING_SPACED, &length);
    if (printed) {
      text->assign(printed, length);
    } else {
      text->clear();
    }
  }
  return true;
}

float narrowToFloat(double value) {
  if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return value > 0 ? HUGE_VALF : -HUGE_VALF;
  return static_cast<float>(value);
}

double localTimestamp() { return static_cast<double>(android_host::wallClockSeconds()); }

}  // namespace dorva_model::json
