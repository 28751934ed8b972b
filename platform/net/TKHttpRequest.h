// One exchange with the game server: the request centre fills it, TKNetwork
// performs it and writes the outcome into it, and its delegate hears of the
// outcome on the rendering thread.
//
// Threads: created, filled and autoreleased on the rendering thread. Between
// queueing and the end of the transfer only the worker thread writes it
// (response, error); the rendering thread touches it again only in the calls
// the worker handed over, which may write the error of a reply that is no
// JSON object (the worker reads neither text after the hand-off). The
// reference count is atomic, the fields are not locked.
#pragma once

#include "host/engine/Object.h"
#include "platform/net/TKHttpRecord.h"

class TKHttpRequestDelegate;

class TKHttpRequest : public engine::Object, public TKHttpRecord {
 public:
  TKHttpRequest() = default;

  // Not retained. Set on the rendering thread before the request is queued.
  void setDelegate(TKHttpRequestDelegate* delegate);
  TKHttpRequestDelegate* getDelegate() const { return m_delegate; }
  // The delegate when it is still alive, else null. Rendering thread only,
  // right before calling it.
  TKHttpRequestDelegate* liveDelegate() const;

 private:
  TKHttpRequestDelegate* m_delegate = nullptr;
  int m_delegateHandle = 0;  // its id in the live-object registry
};
