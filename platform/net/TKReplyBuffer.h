// The bytes of one reply as they arrive, kept zero-terminated.
//
// Each path owns one buffer for the life of the process and uses it for one
// transfer at a time (the worker thread alone, or the synchronous path under
// its lock); the buffer is not locked. It grows geometrically and never
// shrinks, so after the largest reply no further allocation happens. A reply
// above kMaxReplyBytes stops its transfer and marks the buffer too large.
#pragma once

#include <cstddef>
#include <memory>

class TKReplyBuffer {
 public:
  static constexpr size_t kMaxReplyBytes = 16u * 1024u * 1024u;

  // Forgets the previous reply and clears the too-large mark.
  void reset();

  // libcurl's write callback; `buffer` is the TKReplyBuffer. Returns count * size,
  // or 0 (which fails the transfer) when the reply would pass the cap or the
  // buffer cannot grow.
  static size_t write_data(char* data, size_t size, size_t count, void* buffer);

  // The bytes of the current reply followed by a zero; "" when none arrived.
  const char* text() const;
  size_t size() const { return m_index; }
  bool tooLarge() const { return m_tooLarge; }

 private:
  size_t append(const char* data, size_t n);

  std::unique_ptr<char[]> m_buf;  // wr_buf
  size_t m_index = 0;             // wr_index: bytes of the current reply
  size_t m_capacity = 0;          // wr_buf_size
  bool m_tooLarge = false;
};
