// What an object that sends game requests hears of their outcome, always on
// the rendering thread. Screens and the request centre mix it in beside
// their engine base.
//
// Requests do not retain their delegate. Each delegate therefore holds a
// handle in the live-object registry for as long as it exists, and the
// network delivers an outcome only when the request's handle still names it:
// a screen destroyed before its reply arrives is not called.
#pragma once

#include <json-c/json.h>

#include "platform/bridge/DVHandleRegistry.h"

class TKHttpRequest;

class TKHttpRequestDelegate {
 public:
  virtual ~TKHttpRequestDelegate() = default;

  // The exchange succeeded (HTTP 200). `reply` is the parsed JSON object,
  // valid only during the call: neither keep nor release it.
  virtual void onHttpRequestResponse(TKHttpRequest* request, json_object* reply) = 0;
  // The exchange failed; `error` is the request's error text.
  virtual void onHttpRequestError(TKHttpRequest* request, const char* error) = 0;

  int delegateHandle() const { return m_handle.id(); }

 protected:
  TKHttpRequestDelegate() = default;

 private:
  DVHandle m_handle{this};
};
