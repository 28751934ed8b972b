/*
 * Carries a request from the rendering thread to a worker and its outcome back. addRequest()
 * retains and queues it, then posts the semaphore; workingthread() takes it out, runs perform()
 * and drops that retain. perform() writes the response or error into the request first and then
 * schedules requestSucess() or requestFail(), which find the text there. Without a delegate, a
 * completed exchange is handed to neither, so its reply is not parsed and the common reply
 * handling does not run.
 */
#include "platform/net/TKNetwork.h"

#include <android/log.h>
#include <curl/curl.h>
#include <json-c/json.h>

#include <cerrno>
#include <cstring>

#include "host/engine/Scheduler.h"
#include "platform/bridge/DVShellCalls.h"
#include "platform/net/CurlGlobal.h"
#include "platform/net/TKHttpRequest.h"
#include "platform/net/TKHttpRequestDelegate.h"
#include "platform/net/TKTransfer.h"
#include "platform/requests/CommonReplyHandling.h"

namespace {

const char kTag[] = "TKNetwork";
// The failure text of a 200 reply whose text is no JSON object.
const char kNotAnObject[] = "reply is not a JSON object";

// The texts a failed perform gives the delegate, by libcurl result.
struct TransferErrorText {
  int code;
  const char* text;
};
constexpr TransferErrorText kTransferErrors[] = {
    {1, "CURLE_UNSUPPORTED_PROTOCOL"},  {2, "CURLE_FAILED_INIT"},
    {3, "CURLE_URL_MALFORMAT"},         {4, "CURLE_URL_MALFORMAT_USER"},
    {5, "CURLE_COULDNT_RESOLVE_PROXY"}, {6, "CURLE_COULDNT_RESOLVE_HOST"},
    {7, "CURLE_COULDNT_CONNECT"},       {27, "CURLE_OUT_OF_MEMORY"},
};

// Codes outside the table share the last text: 7 gives "CURLE_COULDNT_CONNECT", while a time-out
// (28) gives "UNKOWN_ERROR".
const char* transferErrorText(CURLcode code) {
  for (const TransferErrorText& entry : kTransferErrors) {
    if (entry.code == code) return entry.text;
  }
  return "UNKOWN_ERROR";
}

// Only these two spellings count; with "Post" or null the transfer goes out without the body.
bool isPost(const char* method) {
  return method && (std::strcmp(method, "POST") == 0 || std::strcmp(method, "post") == 0);
}

}  // namespace

TKNetwork* TKNetwork::sharedNetwork() {
  static TKNetwork* instance = new TKNetwork();
  return instance;
}

TKNetwork::TKNetwork() {
  // The semaphore and libcurl have to be ready before the thread exists, because it waits on the
  // one at once and uses the other for its first request.
  sem_init(&m_avail, 0, 0);
  dorva_net::initCurlOnce();
  if (pthread_create(&m_thread, nullptr, &TKNetwork::workingthread, this) != 0) {
    __android_log_print(ANDROID_LOG_ERROR, "pthread", "failed to create thread");
    return;
  }
  pthread_detach(m_thread);
}

void TKNetwork::addRequest(TKHttpRequest* request) {
  if (!request) return;
  // DVRequestCenter hands its requests over autoreleased, so without this retain one could be gone
  // before the worker reaches it.
  request->retain();
  {
    std::lock_guard<std::mutex> lock(m_queue.mutex);
    m_queue.requests.push_back(request);
  }
  // Posted after the request is linked in, so a woken worker finds it.
  sem_post(&m_avail);
}

TKHttpRequest* TKNetwork::getRequest() {
  std::lock_guard<std::mutex> lock(m_queue.mutex);
  if (m_queue.requests.empty()) return nullptr;
  TKHttpRequest* head = m_queue.requests.front();
  m_queue.requests.pop_front();
  return head;
}

void* TKNetwork::workingthread(void* network) {
  auto* self = static_cast<TKNetwork*>(network);
  for (;;) {
    if (sem_wait(&self->m_avail) != 0) continue;  // interrupted: wait again
    TKHttpRequest* request = self->getRequest();
    if (!request) continue;
    self->perform(request);
    request->release();
  }
  return nullptr;
}

void TKNetwork::perform(TKHttpRequest* request) {
  // Only compared with null here; whether the delegate still lives is asked on the rendering
  // thread, right before the call.
  const bool hasDelegate = request->getDelegate() != nullptr;

  TKTransfer transfer(m_dns);
  if (!transfer.isOpen()) {
    if (hasDelegate) {
      request->setError("curl easy init error");
      handOff(engine::selector(&TKNetwork::requestFail), request);
    }
    return;
  }
  if (request->getShowHint()) handOff(engine::selector(&TKNetwork::showHint), request);

  // transfer, then hand the outcome over
  const TKTransferResult result = transfer.perform(*request, isPost(request->getMethod()), m_reply);
  // Tested before the code, because a stopped write also fails the perform, with a code (23) that
  // would yield "UNKOWN_ERROR".
  if (result.tooLarge) {
    // the write callback stopped a reply above the cap
    if (hasDelegate) {
      request->setError("content is too large");
      handOff(engine::selector(&TKNetwork::requestFail), request);
    }
  } else if (result.code != CURLE_OK) {
    request->setError(transferErrorText(result.code));
    handOff(engine::selector(&TKNetwork::requestFail), request);
  } else if (hasDelegate) {
    if (!result.statusRead) {
      request->setError("curl error");
      handOff(engine::selector(&TKNetwork::requestFail), request);
    } else if (result.status == 200) {
      // Copied into the request, since the next transfer resets and refills m_reply.
      request->setResponse(m_reply.text());
      handOff(engine::selector(&TKNetwork::requestSucess), request);
    } else {
      request->setError("file requested do not exist");
      handOff(engine::selector(&TKNetwork::requestFail), request);
    }
  }

  // The same test as before the transfer, so showing and closing stay paired; the early return
  // above schedules neither.
  if (request->getShowHint()) handOff(engine::selector(&TKNetwork::closeHint), request);
}

void TKNetwork::handOff(engine::ObjectSelector selector, TKHttpRequest* request) {
  engine::Scheduler::sharedScheduler()->scheduleSelector(selector, this, request, 0, false);
}

void TKNetwork::showHint(engine::Object*) { showBroadswordJNI(); }

void TKNetwork::closeHint(engine::Object*) { stopBroadswordJNI(); }

void TKNetwork::requestFail(engine::Object* object) {
  auto* request = static_cast<TKHttpRequest*>(object);
  if (TKHttpRequestDelegate* delegate = request->liveDelegate()) {
    delegate->onHttpRequestError(request, request->getError());
  }
}

void TKNetwork::requestSucess(engine::Object* object) {
  auto* request = static_cast<TKHttpRequest*>(object);
  json_object* reply = json_tokener_parse(request->getResponse());
  // Malformed text parses to null, which this test rejects just like "[1]" or "5", and which
  // json_object_put accepts.
  if (!json_object_is_type(reply, json_type_object)) {
    // The exchange failed all the same: the delegate hears it as a failure,
    // so that what it turned off while it waited comes back.
    json_object_put(reply);
    __android_log_print(ANDROID_LOG_WARN, kTag, "reply of request %d is not a JSON object", request->getTag());
    // Set first, because requestFail() passes on getError().
    request->setError(kNotAnObject);
    requestFail(request);
    return;
  }
  if (TKHttpRequestDelegate* delegate = request->liveDelegate()) {
    delegate->onHttpRequestResponse(request, reply);
  }
  // Runs even when the delegate is gone; the reply is released only after both have read it.
  handleCommonReply(reply);
  json_object_put(reply);
}
