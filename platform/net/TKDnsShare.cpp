#include "platform/net/TKDnsShare.h"

void TKDnsShare::set_share_handle(CURL* easy) {
  if (!m_share) {
    m_share = curl_share_init();
    if (m_share) curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  }
  // without a share object each transfer resolves on its own
  if (m_share) curl_easy_setopt(easy, CURLOPT_SHARE, m_share);
  curl_easy_setopt(easy, CURLOPT_DNS_CACHE_TIMEOUT, kDnsCacheTimeoutSeconds);
}
