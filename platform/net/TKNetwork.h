// The network worker: senders queue TKHttpRequests, one worker thread
// performs them first in, first out, one at a time, and every outcome goes
// back to the rendering thread through the scheduler's object-carrying
// one-shot. There the busy indicator is shown and closed around the exchange
// and the delegate hears of success or failure. Never retried, never
// cancelled.
//
// Threads: addRequest and the four selectors run on the rendering thread, the
// transfers on the worker thread. The queue's mutex is held only while a
// request is linked in or out; the semaphore counts the queued requests. The
// reply buffer and the DNS share object belong to the worker alone. The
// worker and the share object are never stopped; the process ends with them.
#pragma once

#include <pthread.h>
#include <semaphore.h>

#include <list>
#include <mutex>

#include "host/engine/Object.h"
#include "host/engine/Selector.h"
#include "platform/net/TKDnsShare.h"
#include "platform/net/TKReplyBuffer.h"

class TKHttpRequest;

// Requests linked in at the tail and out at the head; each holds one retain.
struct TKRequestQueue {
  std::mutex mutex;
  std::list<TKHttpRequest*> requests;  // guarded by mutex
};

class TKNetwork : public engine::Object {
 public:
  // The singleton, created (with its worker thread) on the first call.
  static TKNetwork* sharedNetwork();

  // Retains the request, queues it and wakes the worker. Rendering thread.
  void addRequest(TKHttpRequest* request);
  // Unlinks the head of the queue (the caller takes its retain), or null.
  TKHttpRequest* getRequest();

  // Selectors handed to the rendering thread, the request as object.
  void showHint(engine::Object* request);
  void closeHint(engine::Object* request);
  void requestFail(engine::Object* request);
  // Parses the reply; a JSON object goes to the live delegate and then to
  // the common reply handling. Anything else is a failure: the live
  // delegate's onHttpRequestError hears "reply is not a JSON object", and
  // the common reply handling does not run.
  void requestSucess(engine::Object* request);

 private:
  TKNetwork();

  static void* workingthread(void* network);
  // One request from easy handle to hand-offs. Worker thread.
  void perform(TKHttpRequest* request);
  void handOff(engine::ObjectSelector selector, TKHttpRequest* request);

  pthread_t m_thread{};
  TKRequestQueue m_queue;
  sem_t m_avail;  // one post per queued request

  // Worker thread only.
  TKReplyBuffer m_reply;  // wr_buf
  TKDnsShare m_dns;
};
