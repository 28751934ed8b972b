// The one reader of server JSON for every record parser.
//
// A value is absent when its key is missing or holds JSON null. The four reads
// (integer, double, boolean, text) convert any JSON kind and never fail; they
// keep the behaviour of the older json-c generation the replies were written
// against. Nothing here aborts on a wrong kind: a container of the wrong kind
// reads as absent, and list access checks the kind before touching the array.
//
// Thread: no state; callers (the reply handlers) run on the rendering thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct json_object;

namespace dorva_model::json {

// Tag of every parser log line.
inline constexpr char kLogTag[] = "modelparser";

// The untyped JSON pointer a parser receives, or null unless it is an object.
const json_object* asObject(const void* json);
// The value under key; null when absent or when object is not an object.
const json_object* member(const json_object* object, const char* key);
// The value under key when it is an object, or an array; anything else is null.
const json_object* objectMember(const json_object* object, const char* key);
const json_object* arrayMember(const json_object* object, const char* key);

// The number of elements of an array; 0 for null or any other kind.
size_t arrayLength(const json_object* array);
// Element i of an array (i below arrayLength); null for a JSON null element.
const json_object* arrayElement(const json_object* array, size_t i);

// Absent, null, objects and arrays read 0. A double is truncated toward zero
// and clamped to 32 bits (NaN reads 0); a string gives the decimal integer at
// its start, else 0; a boolean 1 or 0.
int32_t readInteger(const json_object* value);
// A string gives the decimal number at its start (C locale), else 0.
double readDouble(const json_object* value);
// Not 0 for numbers, non-empty for strings, false for absent and containers.
bool readBoolean(const json_object* value);
// The text of value: a string itself, any other kind its JSON text. Returns
// false (text untouched) when the value is absent.
bool readText(const json_object* value, std::string* text);

// A double narrowed to float, out-of-range values to the infinity of their sign.
float narrowToFloat(double value);
// The local clock in whole seconds, for the records' `timestamp` fields.
double localTimestamp();

}  // namespace dorva_model::json
