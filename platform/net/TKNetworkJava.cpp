/*
 * Performs a shell caller's POST on the caller's own thread and reports success and failure alike
 * as text. addRequest() queues the record and posts; postRequest() waits for that post, takes the
 * head and runs it, so calling it with nothing queued blocks. The record dies when postRequest()
 * returns, but the reply text stays in m_reply.
 */
#include "platform/net/TKNetworkJava.h"

#include <cerrno>

#include "platform/net/CurlGlobal.h"
#include "platform/net/TKTransfer.h"

TKNetworkJava* TKNetworkJava::sharedNetworkJava() {
  static TKNetworkJava* instance = new TKNetworkJava();
  return instance;
}

TKNetworkJava::TKNetworkJava() {
  sem_init(&m_availJava, 0, 0);
  dorva_net::initCurlOnce();
}

void TKNetworkJava::addRequest(std::unique_ptr<TKHttpRequestJava> request) {
  {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.push_back(std::move(request));
  }
  sem_post(&m_availJava);
}

std::unique_ptr<TKHttpRequestJava> TKNetworkJava::getRequest() {
  std::lock_guard<std::mutex> lock(m_queueMutex);
  if (m_queue.empty()) return nullptr;
  std::unique_ptr<TKHttpRequestJava> head = std::move(m_queue.front());
  m_queue.pop_front();
  return head;
}

const char* TKNetworkJava::postRequest() {
  while (sem_wait(&m_availJava) != 0 && errno == EINTR) {
  }
  std::unique_ptr<TKHttpRequestJava> request = getRequest();
  if (!request) return "_requestJava is null";

  // Declared after the record and so destroyed before it: the easy handle points at the record's
  // body.
  TKTransfer transfer(m_dns);
  if (!transfer.isOpen()) return "curl easy init error";

  const TKTransferResult result = transfer.perform(*request, true, m_reply);
  // A refused connection still has a readable status, 0, so it ends in the last text, not this
  // one.
  if (!result.statusRead) return "curl error";
  if (result.tooLarge) return "content is too large";
  // a transfer cut off after its status line must not pass a partial body on
  if (result.code == CURLE_OK && result.status == 200) return m_reply.text();
  return "file requested do not exist";
}
