// The shell's login natives (com/talmek/dorva/dorva). Its country choice,
// which builds the home screen, is citymap/SessionNatives.cpp.
//
// Threads: the shell calls them on its own threads. Each copies its Java
// strings at once and hands the login to the rendering thread, where the
// request centre and the home screen live. The texts are never logged.
#include <jni.h>

#include <string>
#include <tuple>
#include <utility>

#include "platform/bridge/DVRenderThread.h"
#include "platform/bridge/JavaText.h"
#include "platform/requests/DVRequestCenter.h"

namespace {

// Login is deduced from the member pointer, so a login method that gained overloads would need a
// cast at its call below. The number of Java strings passed must fit the parameters of that
// method, which the compiler checks when it builds the call inside the lambda.
template <typename Login, typename... JavaTexts>
void handOverLogin(JNIEnv* env, Login login, JavaTexts... texts) {
  // The conversion has to happen here: env belongs to the calling thread, and the jstring
  // arguments are local references that end when the native method returns. The tuple keeps the
  // texts in the order of the arguments.
  auto copies = std::make_tuple(dorva_bridge::javaStringToUtf8(env, texts)...);
  // The lambda owns the copied texts and captures neither env nor a jstring, so it does not depend
  // on the Java call still being open.
  DVRenderThread::run([login, copies = std::move(copies)] {
    // Unpacks the tuple into separate arguments, so one helper serves logins of two, three and
    // four texts. The request centre is looked up inside the lambda, when the login runs, not when
    // the shell calls.
    std::apply([login](const auto&... text) { (DVRequestCenter::sharedRequestCenter()->*login)(text...); }, copies);
  });
}

}  // namespace

extern "C" {

// The Java virtual machine finds this function by its exported name, which spells the package,
// class and method, so a rename on the Java side needs the same rename here.
JNIEXPORT void JNICALL Java_com_talmek_dorva_dorva_didLogin(JNIEnv* env, jclass, jstring uid, jstring token,
                                                            jstring baseUrl) {
  handOverLogin(env, &DVRequestCenter::didLogin, uid, token, baseUrl);
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_dorva_didLoginByTamsi(JNIEnv* env, jclass, jstring a, jstring b,
                                                                   jstring c) {
  handOverLogin(env, &DVRequestCenter::didLoginByTamsi, a, b, c);
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_dorva_didYothLogin(JNIEnv* env, jclass, jstring a, jstring b,
                                                                jstring c) {
  handOverLogin(env, &DVRequestCenter::didYothLogin, a, b, c);
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_dorva_didLoginforHK(JNIEnv* env, jclass, jstring a, jstring b,
                                                                 jstring c) {
  handOverLogin(env, &DVRequestCenter::didLoginforHK, a, b, c);
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_dorva_didLoginOfSundra(JNIEnv* env, jclass, jstring a, jstring b,
                                                                    jstring c) {
  handOverLogin(env, &DVRequestCenter::didLoginOfSundra, a, b, c);
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_dorva_didLoginOfVek(JNIEnv* env, jclass, jstring a, jstring b,
                                                                 jstring c) {
  handOverLogin(env, &DVRequestCenter::didLoginOfVek, a, b, c);
}

// Two texts here, so the tuple has two elements and the method is called with two arguments.
JNIEXPORT void JNICALL Java_com_talmek_dorva_dorva_didRiloLogin(JNIEnv* env, jclass, jstring a, jstring b) {
  handOverLogin(env, &DVRequestCenter::didRiloLogin, a, b);
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_dorva_didHarvoLogin(JNIEnv* env, jclass, jstring a, jstring b,
                                                                 jstring c, jstring d) {
  handOverLogin(env, &DVRequestCenter::didHarvoLogin, a, b, c, d);
}

JNIEXPORT void JNICALL Java_com_talmek_dorva_dorva_didLoginOfPk(JNIEnv* env, jclass, jstring a, jstring b,
                                                                jstring c, jstring d) {
  handOverLogin(env, &DVRequestCenter::didLoginOfPk, a, b, c, d);
}

}  // extern "C"
