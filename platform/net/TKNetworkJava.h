// The synchronous POST path of the shell's data provider: the caller queues
// one record and performs it on its own thread with postRequest(). No
// delegate, no busy indicator, no JSON parsing, no common reply handling.
//
// Threads: any shell thread. Calls are served one at a time: a caller holds
// callMutex() from addRequest until it has copied postRequest()'s text, which
// keeps the queue, the share object and the reply buffer to that caller. This
// path shares nothing with the worker's network.
#pragma once

#include <semaphore.h>

#include <list>
#include <memory>
#include <mutex>

#include "platform/net/TKDnsShare.h"
#include "platform/net/TKHttpRequestJava.h"
#include "platform/net/TKReplyBuffer.h"

class TKNetworkJava {
 public:
  // The process-wide instance, created on first use (initialises libcurl).
  static TKNetworkJava* sharedNetworkJava();

  std::mutex& callMutex() { return m_callMutex; }

  // Takes the record and posts availJava.
  void addRequest(std::unique_ptr<TKHttpRequestJava> request);
  // The head of the queue, or null when it is empty.
  std::unique_ptr<TKHttpRequestJava> getRequest();

  // Waits for a queued record and performs it, always as a POST with its
  // body. Returns the reply body, or "_requestJava is null", "curl easy init
  // error", "curl error", "content is too large" or "file requested do not
  // exist". The text stays valid until the next call.
  const char* postRequest();

 private:
  TKNetworkJava();

  std::mutex m_callMutex;

  std::mutex m_queueMutex;
  std::list<std::unique_ptr<TKHttpRequestJava>> m_queue;  // TKRequestQueueJava, guarded by m_queueMutex
  sem_t m_availJava;  // one post per queued record

  // Used under m_callMutex only.
  TKDnsShare m_dns;
  TKReplyBuffer m_reply;  // wr_bufJava
};
