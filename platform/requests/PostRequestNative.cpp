// The shell's data provider posts through the core and waits for the answer
// on its own thread: com/talmek/dorva/apis/AbstractDataProvider.PostRequest.
//
// Threads: any shell thread; the call blocks until its transfer ends, one
// caller at a time (TKNetworkJava's call lock). Only the URL and the tag are
// logged, never the body, the headers, the token or the reply.
#include <android/log.h>
#include <jni.h>

#include <memory>
#include <mutex>
#include <string>

#include "platform/bridge/JavaText.h"
#include "platform/net/TKHttpRequestJava.h"
#include "platform/net/TKNetworkJava.h"
#include "platform/requests/DVSessionToken.h"
#include "platform/requests/HeaderLines.h"

extern "C" JNIEXPORT jstring JNICALL Java_com_talmek_dorva_apis_AbstractDataProvider_PostRequest(
    JNIEnv* env, jclass, jstring url, jstring body, jstring headers, jint tag) {
  const std::string urlText = dorva_bridge::javaStringToUtf8(env, url);
  const std::string bodyText = dorva_bridge::javaStringToUtf8(env, body);
  const std::string headerText = dorva_bridge::javaStringToUtf8(env, headers);
  __android_log_print(ANDROID_LOG_DEBUG, "main", "result...url...%s==type=:%d", urlText.c_str(), tag);

  // the record: the whole header text, the token, then the text's pieces
  auto request = std::make_unique<TKHttpRequestJava>();
  request->setUrl(urlText.c_str());
  request->setBody(bodyText.c_str());
  request->setTag(tag);
  request->setMethod("post");
  if (!headerText.empty()) request->addHeader(headerText.c_str());
  request->addHeader(("authToken:" + dorva_requests::sessionToken()).c_str());
  for (const std::string& piece : dorva_requests::headerPieces(headerText)) request->addHeader(piece.c_str());

  // one caller at a time, from queueing until the text is copied out
  TKNetworkJava* network = TKNetworkJava::sharedNetworkJava();
  std::string reply;
  {
    std::lock_guard<std::mutex> lock(network->callMutex());
    network->addRequest(std::move(request));
    reply = network->postRequest();
  }
  return dorva_bridge::newJavaString(env, reply.c_str());
}
