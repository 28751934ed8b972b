/*
 * Wraps an OpenSSL digest context whose pointer is also the state: non-null while bytes can be
 * taken, null after final or a failure, which turns later update and final calls into no-ops. The
 * result stays readable either way.
 */
#include "platform/requests/MD5.h"

#include <android/log.h>
#include <openssl/evp.h>

namespace {

const char* const kTag = "requestcenter";

}  // namespace

MD5::MD5() : m_context(EVP_MD_CTX_new()) {
  if (m_context && EVP_DigestInit_ex(m_context, EVP_md5(), nullptr) == 1) return;
  __android_log_print(ANDROID_LOG_ERROR, kTag, "MD5: the digest cannot be started");
  EVP_MD_CTX_free(m_context);
  m_context = nullptr;
}

// Starts through the default constructor; if that failed, both calls below do nothing and the
// digest stays zero.
MD5::MD5(const std::string& text) : MD5() {
  update(text);
  final();
}

// Freeing null is allowed, so a finished or failed object needs no test here.
MD5::~MD5() { EVP_MD_CTX_free(m_context); }

void MD5::update(const void* bytes, size_t length) {
  if (!m_context || length == 0) return;
  if (EVP_DigestUpdate(m_context, bytes, length) == 1) return;
  __android_log_print(ANDROID_LOG_ERROR, kTag, "MD5: the digest cannot take more bytes");
  EVP_MD_CTX_free(m_context);
  m_context = nullptr;
}

void MD5::update(const std::string& text) { update(text.data(), text.size()); }

void MD5::final() {
  if (!m_context) return;
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(m_context, m_digest.data(), &length) != 1 || length != m_digest.size()) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "MD5: the digest cannot be finished");
    // Clears whatever a failed finish may have written, so that no partial digest is read.
    m_digest.fill(0);
  }
  EVP_MD_CTX_free(m_context);
  m_context = nullptr;
}

std::string MD5::toString() const { return bytesToHexString(m_digest.data(), m_digest.size()); }

std::string bytesToHexString(const uint8_t* bytes, size_t length) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(length * 2);
  for (size_t i = 0; i < length; ++i) {
    // High four bits first: the byte 0x0a gives "0a", so the leading zero is kept.
    text.push_back(kDigits[bytes[i] >> 4]);
    text.push_back(kDigits[bytes[i] & 0x0f]);
  }
  return text;
}
