/*
 * Runs libcurl's process-wide setup through a once flag, so a failure is logged once and not tried
 * again.
 */
#include "platform/net/CurlGlobal.h"

#include <android/log.h>
#include <curl/curl.h>

#include <mutex>

namespace dorva_net {

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_ALL) != CURLE_OK) {
      __android_log_print(ANDROID_LOG_ERROR, "TKNetwork", "curl global init failed");
    }
  });
}

}  // namespace dorva_net
