/*
 * Collects a reply piece by piece: write_data() turns libcurl's pointer back into the buffer and
 * append() stores the bytes. m_index never passes kMaxReplyBytes, and once memory exists
 * m_capacity is larger than m_index, which leaves room for the zero. Returning fewer bytes than
 * were offered makes libcurl stop the transfer.
 */
#include "platform/net/TKReplyBuffer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace {

constexpr size_t kInitialCapacity = 4096;

}  // namespace

void TKReplyBuffer::reset() {
  m_index = 0;
  m_tooLarge = false;
  if (m_buf) m_buf[0] = '\0';
}

size_t TKReplyBuffer::write_data(char* data, size_t size, size_t count, void* buffer) {
  if (size != 0 && count > std::numeric_limits<size_t>::max() / size) {
    static_cast<TKReplyBuffer*>(buffer)->m_tooLarge = true;
    return 0;
  }
  return static_cast<TKReplyBuffer*>(buffer)->append(data, size * count);
}

size_t TKReplyBuffer::append(const char* data, size_t n) {
  // refuse what would pass the cap
  if (n > kMaxReplyBytes - m_index) {
    m_tooLarge = true;
    return 0;
  }
  // grow geometrically, keeping room for the terminating zero
  const size_t needed = m_index + n + 1;
  if (needed > m_capacity) {
    // A 4096-byte buffer holding 4095 bytes needs 4097 for one more and grows to 8192; the ceiling
    // is the cap plus the zero.
    size_t capacity = std::max(m_capacity * 2, kInitialCapacity);
    capacity = std::min(std::max(capacity, needed), kMaxReplyBytes + 1);
    std::unique_ptr<char[]> grown(new (std::nothrow) char[capacity]);
    // Leaves m_tooLarge unset, so callers see a plain transfer failure; the old bytes stay in
    // place.
    if (!grown) return 0;
    if (m_index > 0) std::memcpy(grown.get(), m_buf.get(), m_index);
    m_buf = std::move(grown);
    m_capacity = capacity;
  }
  // copy the bytes in and terminate them
  if (n > 0) std::memcpy(m_buf.get() + m_index, data, n);
  m_index += n;
  m_buf[m_index] = '\0';
  return n;
}

const char* TKReplyBuffer::text() const { return m_buf ? m_buf.get() : ""; }
