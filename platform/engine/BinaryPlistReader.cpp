/*
 * Decodes a binary property list into a flat vector of nodes. Each call of parseBinaryPlist uses
 * its own Reader, whose parse checks the trailer first, because later lookups rely on its sizes.
 * parseFrom then drives the walk: visit decodes a scalar at once or opens a frame for a container,
 * addElement attaches a decoded element to the innermost frame, and finish moves a completed node
 * into the document. nodeOf_ ties object numbers to node numbers, so shared objects are not
 * decoded again.
 */
#include "platform/engine/BinaryPlistReader.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t kMinSize = 41;       // magic, one object, the trailer
constexpr size_t kTrailerBytes = 32;
constexpr uint32_t kMaxDepth = 1024;  // far beyond any real list
// Dictionary keys are copied into every dictionary that uses them: the
// copies may take this many times the file's size (plus a fixed allowance).
constexpr uint64_t kKeyBytesPerFileByte = 16;
constexpr uint64_t kKeyBytesAllowance = 1u << 20;
// Both marks share nodeOf_ with real node numbers, so they sit at the very top of the 32-bit
// range.
constexpr uint32_t kUnseen = 0xFFFFFFFF;
constexpr uint32_t kInProgress = 0xFFFFFFFE;

// Reads n bytes, highest first: 01 02 gives 1 << 8 | 2 = 258. n must be at most 8, or the leading
// bytes are shifted out.
uint64_t bigEndian(const unsigned char* p, size_t n) {
  uint64_t v = 0;
  for (size_t i = 0; i < n; ++i) v = v << 8 | p[i];
  return v;
}

// to_chars ignores the locale, so the decimal separator is a point everywhere: 1.5 gives
// "1.500000". It writes no terminating zero, hence the string is built from the end pointer.
std::string printedReal(double value) {
  char buffer[400];  // "%f" of the largest double is 316 characters
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  return std::string(buffer, result.ptr);
}

// Splits the code point into groups of six bits behind a length-marking first byte. U+20AC takes
// the three-byte branch: 0xE0 | 2, 0x80 | 0x02, 0x80 | 0x2C, which is E2 82 AC.
void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | cp >> 6);
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | cp >> 12);
    out += char(0x80 | (cp >> 6 & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | cp >> 18);
    out += char(0x80 | (cp >> 12 & 0x3F));
    out += char(0x80 | (cp >> 6 & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// Good for one parse: frames_ and heights_ are not reset, so another parse needs a new Reader. It
// borrows the bytes and the document, and both must outlive it.
class Reader {
 public:
  Reader(const unsigned char* data, size_t size) : data_(data), size_(size) {}

  bool parse(PlistDocument& document) {
    if (size_ < kMinSize) {
      std::fprintf(stderr, "parse binary plist error: data size error\n");
      return false;
    }
    if (std::memcmp(data_, "bplist0", 7) != 0) {
      std::fprintf(stderr, "parse binary plist error: data format unknown\n");
      return false;
    }
    // The trailer sizes the offset table, which must fit between the objects and it.
    const unsigned char* trailer = data_ + size_ - kTrailerBytes;
    offsetSize_ = trailer[6];
    refSize_ = trailer[7];
    objectCount_ = bigEndian(trailer + 8, 8);
    const uint64_t top = bigEndian(trailer + 16, 8);
    offsetTable_ = bigEndian(trailer + 24, 8);
    const uint64_t tableEnd = size_ - kTrailerBytes;
    if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8) return false;
    if (offsetTable_ < 8 || offsetTable_ > tableEnd) return false;
    // Dividing avoids an overflowing product: with 10 bytes for the table and 2-byte offsets, at
    // most 5 objects pass. The bound also keeps the nodeOf_ allocation below in proportion to the
    // file.
    if (objectCount_ == 0 || objectCount_ > (tableEnd - offsetTable_) / offsetSize_) return false;
    if (top >= objectCount_) return false;
    keyBytesLeft_ = uint64_t(size_) * kKeyBytesPerFileByte + kKeyBytesAllowance;
    nodeOf_.assign(size_t(objectCount_), kUnseen);
    nodes_ = &document.nodes;
    return parseFrom(top);
  }

 private:
  // A container whose elements are being read.
  struct Frame {
    uint64_t object = 0;
    PlistNode node;
    uint64_t start = 0;  // its first reference
    uint64_t count = 0;  // elements, or key-value pairs
    uint64_t next = 0;   // the next reference to read
    uint32_t height = 1;
    std::vector<uint32_t> keys;  // a dictionary's key nodes, until its values come
  };
  enum class Visit { Done, Opened, Failed };

  // Depth-first without recursion: the frames are on the heap.
  bool parseFrom(uint64_t top) {
    uint32_t node = 0;
    Visit v = visit(top, node);
    // Done with a frame open means that node waits to be added to the innermost container. Done
    // with no frame left means that the root was just stored, which makes it the last node. A
    // scalar root never enters the loop.
    while (v == Visit::Opened || (v == Visit::Done && !frames_.empty())) {
      if (v == Visit::Done && !addElement(frames_.back(), node)) return false;
      Frame& frame = frames_.back();
      const uint64_t references = frame.node.kind == PlistNode::Kind::Dictionary ? 2 * frame.count : frame.count;
      if (frame.next < references) {
        const uint64_t ref = refAt(frame.start + frame.next * refSize_);
        // Advanced before visit, because visit may grow frames_ and leave this reference dangling;
        // the next round fetches the frame again.
        ++frame.next;
        v = visit(ref, node);  // may open a frame above this one
      } else {
        // visit limits only the frames open at once, but an already decoded container can be
        // attached below them without opening any. Only the height shows that depth: an array
        // holding a node of height 1024 reaches 1025 and fails.
        if (frame.height > kMaxDepth) return false;
        node = finish(frame.object, std::move(frame.node), frame.height);
        frames_.pop_back();
        v = Visit::Done;
      }
    }
    return v == Visit::Done;
  }

  // Must run once per object and only when its elements are stored, since the order of these calls
  // is the node order. nodes_ and heights_ grow together and share one index.
  uint32_t finish(uint64_t object, PlistNode&& node, uint32_t height) {
    const uint32_t index = uint32_t(nodes_->size());
    nodes_->push_back(std::move(node));
    heights_.push_back(height);
    nodeOf_[size_t(object)] = index;
    return index;
  }

  bool addElement(Frame& frame, uint32_t element) {
    frame.height = std::max(frame.height, heights_[element] + 1);
    if (frame.node.kind == PlistNode::Kind::Array) {
      frame.node.items.push_back(element);
      return true;
    }
    // A key stands for its text, so it must be a scalar.
    if (frame.keys.size() < frame.count) {
      if ((*nodes_)[element].kind != PlistNode::Kind::String) return false;
      frame.keys.push_back(element);
      return true;
    }
    // All keys are referenced before the first value, so the number of entries made so far picks
    // the key. With two pairs the references run k0 k1 v0 v1; at v1 there is one entry, so keys[1]
    // is taken.
    const uint32_t key = frame.keys[frame.node.entries.size()];
    const uint64_t keyBytes = (*nodes_)[key].text.size();
    // Charged per use and not per key object, because a key shared by many dictionaries is copied
    // into each. A 1000-byte file may spend 16000 + 1048576 bytes.
    if (keyBytes > keyBytesLeft_) return false;
    keyBytesLeft_ -= keyBytes;
    frame.node.entries.emplace_back(key, element);
    return true;
  }

  // A decoded object's node; a container not yet decoded opens a frame.
  Visit visit(uint64_t ref, uint32_t& node) {
    if (ref >= objectCount_) return Visit::Failed;
    const uint32_t seen = nodeOf_[size_t(ref)];
    if (seen == kInProgress) return Visit::Failed;  // a list that holds itself
    if (seen != kUnseen) {
      node = seen;
      return Visit::Done;
    }
    uint64_t offset = 0;
    if (!objectOffset(ref, offset)) return Visit::Failed;
    const unsigned char marker = data_[offset];
    // The high four bits give the object's type; 0xA and 0xC both become arrays, 0xD a dictionary.
    if (marker >> 4 == 0xA || marker >> 4 == 0xC || marker >> 4 == 0xD) {
      if (frames_.size() >= kMaxDepth) return Visit::Failed;
      Frame frame;
      frame.object = ref;
      const bool dictionary = marker >> 4 == 0xD;
      frame.node.kind = dictionary ? PlistNode::Kind::Dictionary : PlistNode::Kind::Array;
      // A pair needs two references, so 3 pairs with 2-byte references must find 12 bytes before
      // the offset table. Once this holds, refAt can read without a check of its own.
      if (!readCount(offset, frame.count, frame.start) ||
          !fits(frame.start, frame.count, (dictionary ? 2 : 1) * uint64_t(refSize_))) {
        return Visit::Failed;
      }
      // The count fits the file, so these reservations do too.
      if (dictionary) {
        frame.keys.reserve(size_t(frame.count));
        frame.node.entries.reserve(size_t(frame.count));
      } else {
        frame.node.items.reserve(size_t(frame.count));
      }
      // Marked before any element is visited, so that a reference back to this container is
      // caught; finish later replaces the mark with the node number.
      nodeOf_[size_t(ref)] = kInProgress;
      frames_.push_back(std::move(frame));
      return Visit::Opened;
    }
    PlistNode scalar;
    if (!parseScalar(offset, marker, scalar)) return Visit::Failed;
    node = finish(ref, std::move(scalar), 0);
    return Visit::Done;
  }

  // The object's offset; every object lies between the magic and the offset table.
  bool objectOffset(uint64_t ref, uint64_t& offset) const {
    if (ref >= objectCount_) return false;
    offset = bigEndian(data_ + offsetTable_ + ref * offsetSize_, offsetSize_);
    return offset >= 8 && offset < offsetTable_;
  }

  // Tells whether count units fit between start and the offset table. start is compared first
  // because the unsigned subtraction would wrap; with 10 bytes left and a unit of 4, a count of 2
  // fits and 3 does not.
  bool fits(uint64_t start, uint64_t count, uint64_t unit) const {
    return start <= offsetTable_ && count <= (offsetTable_ - start) / unit;
  }

  // An integer object at `offset`: 1, 2 and 4 bytes unsigned, 8 bytes signed,
  // 16 bytes only while the value fits 64 bits.
  bool readInteger(uint64_t offset, int64_t& value, bool& isUnsignedHuge, uint64_t& end) const {
    const unsigned char marker = data_[offset];
    if (marker >> 4 != 0x1 || (marker & 0xF) > 4) return false;
    const uint64_t bytes = uint64_t(1) << (marker & 0xF);
    if (!fits(offset + 1, bytes, 1)) return false;
    const unsigned char* p = data_ + offset + 1;
    isUnsignedHuge = false;
    end = offset + 1 + bytes;
    // bigEndian fills from zero, so shorter values stay positive: one byte FF is 255, while eight
    // bytes of FF become -1.
    if (bytes < 16) {
      value = int64_t(bigEndian(p, bytes));
      return true;
    }
    const uint64_t high = bigEndian(p, 8);
    const uint64_t low = bigEndian(p + 8, 8);
    if (high == 0) {
      value = int64_t(low);
      // A set top bit under a zero high half is a positive value beyond INT64_MAX. The flag makes
      // parseScalar print 9223372036854775808 and not a negative number, and makes readCount
      // refuse it.
      isUnsignedHuge = int64_t(low) < 0;
      return true;
    }
    // Here the high half is pure sign extension, so the low half alone holds the negative value.
    if (high == UINT64_MAX && int64_t(low) < 0) {
      value = int64_t(low);
      return true;
    }
    return false;
  }

  // The element count of a string or collection and where its contents start.
  bool readCount(uint64_t offset, uint64_t& count, uint64_t& start) const {
    // Counts up to 14 sit in the marker itself: 0x53 means 3, with contents one byte on. 0xF says
    // that an integer object follows: 5F 10 14 means 20, with contents three bytes on.
    const unsigned char low = data_[offset] & 0xF;
    if (low != 0xF) {
      count = low;
      start = offset + 1;
      return true;
    }
    if (offset + 1 >= offsetTable_) return false;
    int64_t value = 0;
    bool huge = false;
    if (!readInteger(offset + 1, value, huge, start) || huge || value < 0) return false;
    count = uint64_t(value);
    return true;
  }

  uint64_t refAt(uint64_t at) const { return bigEndian(data_ + at, refSize_); }

  bool parseScalar(uint64_t offset, unsigned char marker, PlistNode& out) const {
    out.kind = PlistNode::Kind::String;
    switch (marker >> 4) {
      case 0x0:
        if (marker == 0x00) out.text = "null";
        else if (marker == 0x08) out.text = "false";
        else if (marker == 0x09) out.text = "true";
        else return false;
        return true;
      case 0x1: {
        int64_t value = 0;
        bool huge = false;
        uint64_t end = 0;
        if (!readInteger(offset, value, huge, end)) return false;
        char buffer[32];
        if (huge) std::snprintf(buffer, sizeof buffer, "%" PRIu64, uint64_t(value));
        else std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
        out.text = buffer;
        return true;
      }
      case 0x2:
      case 0x3:
        return parseReal(offset, marker, out);
      case 0x5:
      case 0x6:
        return parseString(offset, marker >> 4 == 0x6, out);
      default:
        return false;  // data, identifiers and the rest
    }
  }

  bool parseReal(uint64_t offset, unsigned char marker, PlistNode& out) const {
    const uint64_t bytes = marker == 0x22 ? 4 : 8;
    // The caller sends every marker of types 2 and 3 here, so other widths are turned away. 0x33,
    // a date, is read like an 8-byte real and printed as the plain number.
    if ((marker != 0x22 && marker != 0x23 && marker != 0x33) || !fits(offset + 1, bytes, 1)) return false;
    const uint64_t bits = bigEndian(data_ + offset + 1, bytes);
    double value = 0;
    if (bytes == 4) {
      float f;
      const uint32_t b32 = uint32_t(bits);
      std::memcpy(&f, &b32, sizeof f);
      value = f;
    } else {
      std::memcpy(&value, &bits, sizeof value);
    }
    out.text = printedReal(value);
    return true;
  }

  bool parseString(uint64_t offset, bool utf16, PlistNode& out) const {
    uint64_t count = 0;
    uint64_t start = 0;
    if (!readCount(offset, count, start)) return false;
    if (utf16 && count > INT32_MAX) return false;
    // count is in UTF-16 units, not bytes or characters, so each one needs two bytes.
    if (!fits(start, count, utf16 ? 2 : 1)) return false;
    const unsigned char* p = data_ + start;
    if (!utf16) {
      out.text.assign(reinterpret_cast<const char*>(p), size_t(count));
      return true;
    }
    out.text.clear();
    for (uint64_t i = 0; i < count; ++i) {
      uint32_t unit = uint32_t(p[2 * i] << 8 | p[2 * i + 1]);
      if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < count) {
        const uint32_t next = uint32_t(p[2 * i + 2] << 8 | p[2 * i + 3]);
        if (next >= 0xDC00 && next < 0xE000) {
          // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
          // extra step of i skips the second half.
          appendUtf8(out.text, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
          ++i;
          continue;
        }
      }
      if (unit >= 0xD800 && unit < 0xE000) unit = 0xFFFD;  // an unpaired surrogate
      appendUtf8(out.text, unit);
    }
    return true;
  }

  const unsigned char* data_;
  size_t size_;
  size_t offsetSize_ = 0;
  size_t refSize_ = 0;
  uint64_t objectCount_ = 0;
  uint64_t offsetTable_ = 0;
  uint64_t keyBytesLeft_ = 0;
  std::vector<uint32_t> nodeOf_;    // per object: its node, kUnseen or kInProgress
  std::vector<uint32_t> heights_;   // per node: levels of containers down to its deepest scalar
  std::vector<Frame> frames_;
  std::vector<PlistNode>* nodes_ = nullptr;
};

}  // namespace

bool parseBinaryPlist(const unsigned char* data, size_t size, PlistDocument& document) {
  // A null pointer becomes size 0, which parse rejects before it touches a byte.
  if (!data) size = 0;
  document = PlistDocument();
  Reader reader(data, size);
  if (reader.parse(document)) return true;
  // Drops the nodes stored before the failure, so a caller never sees part of a list.
  document = PlistDocument();
  return false;
}
