/*
 * Ties a request to its delegate by pointer and registry id; liveDelegate() compares pointers
 * without dereferencing one that may be gone.
 */
#include "platform/net/TKHttpRequest.h"

#include "platform/bridge/DVHandleRegistry.h"
#include "platform/net/TKHttpRequestDelegate.h"

void TKHttpRequest::setDelegate(TKHttpRequestDelegate* delegate) {
  m_delegate = delegate;
  // Read now, because a destroyed delegate can no longer be asked.
  m_delegateHandle = delegate ? delegate->delegateHandle() : 0;
}

TKHttpRequestDelegate* TKHttpRequest::liveDelegate() const {
  if (!m_delegate) return nullptr;
  return DVHandleRegistry::find<TKHttpRequestDelegate>(m_delegateHandle) == m_delegate ? m_delegate : nullptr;
}
