// The MD5 digest (RFC 1321) of the request signatures, from OpenSSL's EVP
// interface. Feed bytes or texts with update, finish with final, then read
// the 16 bytes or their 32 lowercase hexadecimal characters.
//
// Threads: one object belongs to one thread; separate objects may be used on
// any threads at once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct evp_md_ctx_st;

class MD5 {
 public:
  using Digest = std::array<uint8_t, 16>;

  MD5();
  // Digests the text at once (update and final).
  explicit MD5(const std::string& text);
  ~MD5();
  MD5(const MD5&) = delete;
  MD5& operator=(const MD5&) = delete;

  // Ignored once final has run.
  void update(const void* bytes, size_t length);
  void update(const std::string& text);
  // Ends the digest; later calls change nothing.
  void final();

  // All zero until final has run, and when OpenSSL could not digest (logged).
  const Digest& digest() const { return m_digest; }
  std::string toString() const;

 private:
  evp_md_ctx_st* m_context;  // null once finished or when OpenSSL failed
  Digest m_digest{};
};

// Two lowercase hexadecimal characters per byte, in order.
std::string bytesToHexString(const uint8_t* bytes, size_t length);
