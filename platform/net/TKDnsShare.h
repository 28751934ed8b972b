// The libcurl share object through which the transfers of one path reuse
// DNS results. It is used by one transfer at a time (the path's own thread or
// lock), so it needs no lock callbacks. Kept for the life of the process.
#pragma once

#include <curl/curl.h>

class TKDnsShare {
 public:
  static constexpr long kDnsCacheTimeoutSeconds = 300;

  TKDnsShare() = default;
  TKDnsShare(const TKDnsShare&) = delete;
  TKDnsShare& operator=(const TKDnsShare&) = delete;

  // set_share_handle: creates the share object on first use, sharing DNS
  // data only, attaches it to the easy handle and sets the DNS cache time-out.
  void set_share_handle(CURL* easy);

 private:
  CURLSH* m_share = nullptr;
};
