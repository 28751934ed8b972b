// A process that starts the JVM with the stand-in shell, as every JVM suite does, and then
// makes one fault of the kind given on its command line. ExpectReport.cmake runs it and
// passes only when the sanitizer reported the fault and the process failed: proof that the
// sanitizer options and suppressions of the CI run let no report of our own code through.
#include <jni.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "host/shell/JvmHost.h"

namespace {

volatile int sharedCounter = 0;
void* volatile lastBlock = nullptr;

// Bound in place of the core's postNotificationNative, so the shell's echo of a
// notification runs it on a call stack that passes through Java.
void JNICALL leakFromJava(JNIEnv*, jclass, jstring) {
  lastBlock = std::malloc(96);
  lastBlock = nullptr;
}

void JNICALL writeFromJava(JNIEnv*, jclass, jstring) { sharedCounter = sharedCounter + 1; }

// Rebinds the notification native and has the shell post one notification.
bool postThroughJava(JNIEnv* env, void (JNICALL *native)(JNIEnv*, jclass, jstring)) {
  jclass center = env->FindClass("com/talmek/util/DVNotificationCenter");
  if (center == nullptr) return false;
  JNINativeMethod method{const_cast<char*>("postNotificationNative"), const_cast<char*>("(Ljava/lang/String;)V"),
                         reinterpret_cast<void*>(native)};
  if (env->RegisterNatives(center, &method, 1) != JNI_OK) return false;
  jclass activity = env->FindClass("com/talmek/dorva/dorva");
  jmethodID post = activity ? env->GetStaticMethodID(activity, "postNotification", "(Ljava/lang/String;)V") : nullptr;
  if (post == nullptr) return false;
  jstring name = env->NewStringUTF("CANARY_NOTIFY");
  env->CallStaticVoidMethod(activity, post, name);
  return !env->ExceptionCheck();
}

int heapOverflow(JNIEnv*) {
  char* block = new char[16];
  volatile size_t length = 17;
  std::memset(block, 'x', length);
  std::printf("%c\n", block[3]);
  delete[] block;
  return 0;
}

// A wild address, not null, so that the SIGSEGV itself (not UBSan's null check) is
// what the JVM's signal handler has to pass on to the sanitizer.
int wildWrite(JNIEnv*) {
  int* volatile nowhere = reinterpret_cast<int*>(16);
  *nowhere = 1;
  return 0;
}

int signedOverflow(JNIEnv*) {
  volatile int big = INT_MAX;
  std::printf("%d\n", big + 1);
  return 0;
}

// A float converted to an int it does not fit: undefined, and outside what
// -fsanitize=undefined checks on its own.
int floatCastOverflow(JNIEnv*) {
  volatile float huge = 3.4e38f;
  std::printf("%d\n", static_cast<int>(huge));
  return 0;
}

int leakThroughJava(JNIEnv* env) { return postThroughJava(env, leakFromJava) ? 0 : 2; }

// The notification's native writes the counter on the main thread through Java while a
// second thread writes it too, with nothing between them.
int raceThroughJava(JNIEnv* env) {
  std::thread other([] { sharedCounter = sharedCounter + 1; });
  const bool posted = postThroughJava(env, writeFromJava);
  other.join();
  return posted ? 0 : 2;
}

struct Fault {
  const char* name;
  int (*make)(JNIEnv*);
};

const Fault kFaults[] = {
    {"heap-overflow", heapOverflow},        {"wild-write", wildWrite},
    {"signed-overflow", signedOverflow},    {"float-cast-overflow", floatCastOverflow},
    {"leak-through-java", leakThroughJava}, {"race-through-java", raceThroughJava},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <fault>\n", argv[0]);
    return 2;
  }
  for (const Fault& fault : kFaults) {
    if (std::strcmp(argv[1], fault.name) != 0) continue;
    JNIEnv* env = shell_host::startJvm();
    if (env == nullptr) return 2;
    std::fprintf(stderr, "canary: the JVM runs, making %s\n", fault.name);
    return fault.make(env);
  }
  std::fprintf(stderr, "unknown fault %s\n", argv[1]);
  return 2;
}
