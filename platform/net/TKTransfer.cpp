/*
 * Wraps one libcurl easy handle for one exchange. The constructor opens it, perform() sets the
 * options, runs it and reads the status, and the destructor frees it. libcurl keeps pointers to
 * the body, the header list and the reply buffer, so these have to outlive the perform.
 */
#include "platform/net/TKTransfer.h"

#include "platform/net/NetworkSettings.h"
#include "platform/net/TKDnsShare.h"
#include "platform/net/TKHttpRecord.h"
#include "platform/net/TKReplyBuffer.h"

#include <cstring>

TKTransfer::TKTransfer(TKDnsShare& dns) : m_easy(curl_easy_init()) {
  if (m_easy) dns.set_share_handle(m_easy);
}

TKTransfer::~TKTransfer() {
  if (m_easy) curl_easy_cleanup(m_easy);
  // Freed after the handle that refers to the list; null is accepted.
  curl_slist_free_all(m_headers);
}

TKTransferResult TKTransfer::perform(const TKHttpRecord& record, bool post, TKReplyBuffer& reply) {
  // the options of every transfer
  curl_easy_setopt(m_easy, CURLOPT_URL, record.getUrl());
  curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, dorva_net::transferTimeoutMs());
  curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
  reply.reset();
  curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &TKReplyBuffer::write_data);
  curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, &reply);

  // the body goes only with a POST
  if (post) {
    // A null body is sent as an empty one; given null POSTFIELDS, libcurl would ask a read
    // callback for the data.
    const char* body = record.getBody() ? record.getBody() : "";
    curl_easy_setopt(m_easy, CURLOPT_POST, 1L);
    curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(std::strlen(body)));
    curl_easy_setopt(m_easy, CURLOPT_POSTFIELDS, body);
  }

  // the record's header lines, in their order
  for (const std::string& line : record.getHeaders()) {
    // A failed append returns null and leaves the list intact, so the earlier lines are kept.
    curl_slist* appended = curl_slist_append(m_headers, line.c_str());
    if (appended) m_headers = appended;
  }
  if (m_headers) curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);

  TKTransferResult result;
  result.code = curl_easy_perform(m_easy);
  result.tooLarge = reply.tooLarge();
  // When no response arrived the read still succeeds and gives status 0.
  result.statusRead = curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &result.status) == CURLE_OK;
  return result;
}
