/*
 * Walks raw protobuf bytes without building messages and copies each field that reads whole, tag
 * and payload together, into a new string. The walk starts in of() at depth 0 and recurses through
 * copyRecord for the fields that a shared table names as sub-records; groups go through skipGroup.
 * The low-level readers move the cursor p forward by reference. A false from any of them marks the
 * fault, and each enclosing record then stops there and returns false too, so nothing after the
 * fault is copied.
 */
#include "model/WholeFields.h"

#include <algorithm>
#include <climits>

#include "model/SubRecordFields.h"

namespace dorva_model {
namespace {

// The low three bits of a tag; 6 and 7 name no type and end in the default branches below.
enum WireType { kVarint = 0, kFixed64 = 1, kLengthDelimited = 2, kStartGroup = 3, kEndGroup = 4, kFixed32 = 5 };

// Built on the first call, which C++ guards against concurrent callers. The map is never deleted,
// so the reference each WholeFields holds stays valid until the process ends.
const WholeFields::FieldTable& fieldTable() {
  static const auto* table = [] {
    auto* byField = new WholeFields::FieldTable();
    for (size_t i = 0; i < kSubRecordFieldCount; ++i) {
      const SubRecordField& f = kSubRecordFields[i];
      (*byField)[{f.record, uint32_t(f.number)}] = &f;
    }
    return byField;
  }();
  return *table;
}

// A varint of at most ten bytes that ends before `end`.
bool readVarint(const uint8_t*& p, const uint8_t* end, uint64_t& value) {
  value = 0;
  for (int i = 0; i < 10; ++i) {
    if (p == end) return false;
    const uint8_t byte = *p++;
    // The lowest seven bits come first: AC 02 gives 0x2C + (2 << 7) = 300.
    value |= uint64_t(byte & 0x7F) << (7 * i);
    if (!(byte & 0x80)) return true;
  }
  return false;
}

void appendVarint(std::string& out, uint64_t value) {
  // The body runs once even for 0, so an empty sub-record still gets its length byte 00.
  do {
    const uint8_t byte = value & 0x7F;
    value >>= 7;
    out.push_back(char(value ? byte | 0x80 : byte));
  } while (value);
}

// A field tag: its number must be 1 or more and fit 29 bits.
bool readTag(const uint8_t*& p, const uint8_t* end, uint32_t& field, uint32_t& wireType) {
  uint64_t tag = 0;
  if (!readVarint(p, end, tag) || tag > UINT32_MAX || (tag >> 3) == 0) return false;
  // Tag byte 0x12 gives field 2 and wire type 2.
  field = uint32_t(tag >> 3);
  wireType = uint32_t(tag & 7);
  return true;
}

bool skip(const uint8_t*& p, const uint8_t* end, uint64_t bytes) {
  // Compared before p moves, so a huge length can't carry the cursor past end.
  if (uint64_t(end - p) < bytes) return false;
  p += bytes;
  return true;
}

// Whether the bytes of a packed list read whole as its numbers.
bool packedListIsWhole(FieldKind kind, const uint8_t* p, const uint8_t* end) {
  switch (kind) {
    case FieldKind::PackedFixed64:
      // An empty list passes; 12 bytes of doubles do not.
      return (end - p) % 8 == 0;
    case FieldKind::PackedFixed32:
      return (end - p) % 4 == 0;
    case FieldKind::PackedVarints:
      while (p < end) {
        uint64_t value = 0;
        if (!readVarint(p, end, value)) return false;
      }
      return true;
    case FieldKind::SubRecord:
      break;
  }
  return true;
}

}  // namespace

WholeFields::WholeFields(const std::string& recordType, size_t limit, int depthLimit)
    : recordType_(recordType), limit_(limit), depthLimit_(depthLimit), fields_(fieldTable()) {}

std::string WholeFields::of(const uint8_t* data, size_t size) const {
  std::string out;
  // Bytes past the limit count as cut off, so a field that straddles it is left out.
  if (data) copyRecord(recordType_, data, data + std::min(size, limit_), 0, out);
  return out;
}

const SubRecordField* WholeFields::fieldOf(const std::string& type, uint32_t field) const {
  const auto it = fields_.find({type, field});
  // Null means the payload is opaque here, a text for instance, and only its length is checked.
  return it == fields_.end() ? nullptr : it->second;
}

bool WholeFields::skipGroup(uint32_t field, const uint8_t*& p, const uint8_t* end, int depth) const {
  // Groups and sub-records share one depth count; with a limit of 64 the 65th level fails.
  if (depth > depthLimit_) return false;
  for (;;) {
    uint32_t inner = 0;
    uint32_t wireType = 0;
    if (!readTag(p, end, inner, wireType)) return false;
    uint64_t value = 0;
    switch (wireType) {
      case kVarint:
        if (!readVarint(p, end, value)) return false;
        break;
      case kFixed64:
        if (!skip(p, end, 8)) return false;
        break;
      case kFixed32:
        if (!skip(p, end, 4)) return false;
        break;
      case kLengthDelimited:
        if (!readVarint(p, end, value) || value > INT_MAX || !skip(p, end, value)) return false;
        break;
      case kStartGroup:
        if (!skipGroup(inner, p, end, depth + 1)) return false;
        break;
      case kEndGroup:
        // The end tag must carry the number of the group it closes.
        return inner == field;
      default:
        return false;
    }
  }
}

bool WholeFields::copyRecord(const std::string& type, const uint8_t* p, const uint8_t* end, int depth,
                             std::string& out) const {
  while (p < end) {
    // Kept so that the field can be copied in one piece once its end is known; a return before
    // that copy drops the field.
    const uint8_t* const fieldStart = p;
    uint32_t field = 0;
    uint32_t wireType = 0;
    if (!readTag(p, end, field, wireType)) return false;
    const uint8_t* const tagEnd = p;
    uint64_t value = 0;
    switch (wireType) {
      case kVarint:
        if (!readVarint(p, end, value)) return false;
        break;
      case kFixed64:
        if (!skip(p, end, 8)) return false;
        break;
      case kFixed32:
        if (!skip(p, end, 4)) return false;
        break;
      case kStartGroup:
        if (!skipGroup(field, p, end, depth + 1)) return false;
        break;
      case kLengthDelimited: {
        if (!readVarint(p, end, value) || value > INT_MAX) return false;
        const SubRecordField* known = fieldOf(type, field);
        if (!known || known->kind != FieldKind::SubRecord) {
          const uint8_t* const bodyStart = p;
          if (!skip(p, end, value)) return false;
          // A list with a broken number is dropped as a whole, even when its length fits.
          if (known && !packedListIsWhole(known->kind, bodyStart, p)) return false;
          break;
        }
        // A sub-record keeps what it holds whole, also when its bytes fail.
        if (depth + 1 > depthLimit_) return false;
        // When the length promises more than is left, the bytes that are there are still searched
        // for whole fields.
        const bool fits = uint64_t(end - p) >= value;
        const uint8_t* const bodyEnd = fits ? p + value : end;
        std::string body;
        const bool whole = copyRecord(known->subRecord, p, bodyEnd, depth + 1, body);
        if (whole && fits) {
          p = bodyEnd;
          break;
        }
        // The tag as it was, then a length that fits what is kept.
        out.append(reinterpret_cast<const char*>(fieldStart), size_t(tagEnd - fieldStart));
        // For 0A 05 08 01 10 96 the length promises 5 bytes but 4 remain; 08 01 is whole and 10 96
        // is cut, so 0A 02 08 01 is written.
        appendVarint(out, body.size());
        out += body;
        return false;
      }
      default:  // an end-group tag outside a group, or no wire type at all
        return false;
    }
    // Reached only by fields that read whole, which keep their original encoding.
    out.append(reinterpret_cast<const char*>(fieldStart), size_t(p - fieldStart));
  }
  return true;
}

}  // namespace dorva_model
