// One HTTP exchange of a record through a libcurl easy handle: the options
// both paths share (URL, total time-out, no signals, reply buffer, headers),
// an optional POST body, the perform and the HTTP status.
//
// Threads: a transfer lives on the thread that performs it; the share object
// and the reply buffer it is given must not be in use elsewhere meanwhile.
#pragma once

#include <curl/curl.h>

class TKDnsShare;
class TKHttpRecord;
class TKReplyBuffer;

struct TKTransferResult {
  CURLcode code = CURLE_OK;  // the perform's result
  bool statusRead = false;   // the HTTP status could be read
  long status = 0;
  bool tooLarge = false;     // the reply passed the buffer's cap
};

class TKTransfer {
 public:
  // Creates the easy handle and attaches the path's DNS share object.
  explicit TKTransfer(TKDnsShare& dns);
  ~TKTransfer();
  TKTransfer(const TKTransfer&) = delete;
  TKTransfer& operator=(const TKTransfer&) = delete;

  // False when libcurl gave no easy handle.
  bool isOpen() const { return m_easy != nullptr; }

  // Sends the record (its body only when `post`) and collects the reply into
  // `reply`, which is reset first. Call once, on an open transfer.
  TKTransferResult perform(const TKHttpRecord& record, bool post, TKReplyBuffer& reply);

 private:
  CURL* m_easy;
  curl_slist* m_headers = nullptr;
};
