#include "host/shell/JvmHost.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <stdexcept>

#include "platform/bridge/JavaText.h"

namespace shell_host {
namespace {

const char* const kRecordClass = "org/dorva/shell/ShellRecord";
const char* const kAnswersClass = "org/dorva/shell/ShellAnswers";

// The VM is created once and never destroyed. `vmLock` guards creating it, loading the core and
// defining class variants, so that a variant asked for first is in place before the core loads.
std::mutex vmLock;
std::atomic<JavaVM*> javaVM{nullptr};  // written once under vmLock
bool coreLoaded = false;               // guarded by vmLock

JNIEnv* threadEnv(JavaVM* vm) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) == JNI_OK) return env;
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
    std::fprintf(stderr, "shell_host: cannot attach the thread to the Java VM\n");
    return nullptr;
  }
  return env;
}

// Texts cross through UTF-16, as the core's own do, so characters outside the
// basic plane survive in records and answers.
std::string utf8(JNIEnv* env, jstring text) { return dorva_bridge::javaStringToUtf8(env, text); }

// Clears a pending exception and gives its text; empty when none was pending.
std::string takeException(JNIEnv* env) {
  jthrowable thrown = env->ExceptionOccurred();
  if (thrown == nullptr) return {};
  env->ExceptionClear();
  jclass throwable = env->FindClass("java/lang/Throwable");
  jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
  auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
  std::string message = env->ExceptionCheck() ? "an exception that cannot describe itself" : utf8(env, text);
  env->ExceptionClear();
  env->DeleteLocalRef(text);
  env->DeleteLocalRef(throwable);
  env->DeleteLocalRef(thrown);
  return message;
}

// Reports a pending exception on stderr and clears it; true when there was one.
bool failed(JNIEnv* env, const std::string& what) {
  std::string exception = takeException(env);
  if (exception.empty()) return false;
  std::fprintf(stderr, "shell_host: %s: %s\n", what.c_str(), exception.c_str());
  return true;
}

JNIEnv* createVm() {
  std::string classPath = std::string("-Djava.class.path=") + DORVA_SHELL_JAR;
  // where the shell's picture fetches find the generated assets
  std::string assets = std::string("-Ddorva.assets=") + DORVA_ASSETS_DIR;
  JavaVMOption options[] = {
      {const_cast<char*>(classPath.c_str()), nullptr},
      {const_cast<char*>(assets.c_str()), nullptr},
      {const_cast<char*>("-Xcheck:jni"), nullptr},
      {const_cast<char*>("-Djava.awt.headless=true"), nullptr},
      // the VM's own messages (JNI check warnings among them) stay off the sim's transcript
      {const_cast<char*>("-XX:+DisplayVMOutputToStderr"), nullptr},
  };
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = sizeof(options) / sizeof(options[0]);
  args.options = options;
  args.ignoreUnrecognized = JNI_FALSE;

  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  jint result = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
  if (result != JNI_OK) {
    std::fprintf(stderr, "shell_host: JNI_CreateJavaVM failed with %d\n", static_cast<int>(result));
    return nullptr;
  }
  javaVM.store(vm);
  return env;
}

// System.load from a shell class, so that the shell's natives bind to the library.
bool loadCore(JNIEnv* env) {
  const std::string what = std::string("loading ") + DORVA_LIBRARY_PATH;
  jclass loader = env->FindClass("org/dorva/shell/CoreLibrary");
  if (failed(env, what)) return false;
  jmethodID load = env->GetStaticMethodID(loader, "load", "(Ljava/lang/String;)V");
  if (failed(env, what)) return false;
  jstring path = env->NewStringUTF(DORVA_LIBRARY_PATH);
  env->CallStaticVoidMethod(loader, load, path);
  bool loaded = !failed(env, what);
  env->DeleteLocalRef(path);
  env->DeleteLocalRef(loader);
  return loaded;
}

// The VM's environment for this thread with the core loaded; the caller holds vmLock.
JNIEnv* runningEnv() {
  JavaVM* vm = javaVM.load();
  JNIEnv* env = vm ? threadEnv(vm) : createVm();
  if (env == nullptr) return nullptr;
  if (!coreLoaded) coreLoaded = loadCore(env);
  return coreLoaded ? env : nullptr;
}

JNIEnv* requireEnv() {
  JNIEnv* env = startJvm();
  if (env == nullptr) throw std::runtime_error("the Java VM with the stand-in shell did not start");
  return env;
}

// Calls a static of the shell's own helper classes that takes texts and gives nothing; the
// text of what it threw, empty when it threw nothing.
std::string callHelper(JNIEnv* env, const char* className, const char* method, const char* signature,
                       const std::vector<std::string>& texts) {
  jclass helper = env->FindClass(className);
  if (helper == nullptr) return takeException(env);
  jmethodID id = env->GetStaticMethodID(helper, method, signature);
  if (id == nullptr) return takeException(env);
  std::vector<jvalue> args(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) args[i].l = dorva_bridge::newJavaString(env, texts[i].c_str());
  env->CallStaticVoidMethodA(helper, id, args.data());
  std::string thrown = takeException(env);
  for (const jvalue& arg : args) env->DeleteLocalRef(arg.l);
  env->DeleteLocalRef(helper);
  return thrown;
}

void callHelperOrThrow(const char* className, const char* method, const char* signature,
                       const std::vector<std::string>& texts) {
  std::string thrown = callHelper(requireEnv(), className, method, signature, texts);
  if (!thrown.empty()) throw std::runtime_error(std::string(method) + ": " + thrown);
}

// The class file of `className` without the methods, from the shell's jar; null when the shell
// has no such class or none of the methods.
jbyteArray classWithout(JNIEnv* env, const std::string& className, const std::vector<std::string>& methods,
                        const std::string& what) {
  jclass variants = env->FindClass("org/dorva/shell/ClassVariant");
  if (failed(env, what)) return nullptr;
  jmethodID without = env->GetStaticMethodID(variants, "without", "(Ljava/lang/String;[Ljava/lang/String;)[B");
  if (failed(env, what)) return nullptr;
  jclass stringClass = env->FindClass("java/lang/String");
  jobjectArray names = env->NewObjectArray(static_cast<jsize>(methods.size()), stringClass, nullptr);
  for (size_t i = 0; i < methods.size(); ++i) {
    jstring name = env->NewStringUTF(methods[i].c_str());
    env->SetObjectArrayElement(names, static_cast<jsize>(i), name);
    env->DeleteLocalRef(name);
  }
  jstring javaName = env->NewStringUTF(className.c_str());
  auto bytes = static_cast<jbyteArray>(env->CallStaticObjectMethod(variants, without, javaName, names));
  if (failed(env, what)) bytes = nullptr;
  env->DeleteLocalRef(javaName);
  env->DeleteLocalRef(names);
  env->DeleteLocalRef(stringClass);
  env->DeleteLocalRef(variants);
  if (bytes == nullptr) {
    std::fprintf(stderr, "shell_host: %s: the shell has no such class or none of the methods\n", what.c_str());
  }
  return bytes;
}

// Defines the class through the system class loader, where the core's FindClass and every shell
// class look for it. Refused (a LinkageError) once that loader has the class.
bool defineVariant(JNIEnv* env, const std::string& className, const std::vector<std::string>& methods) {
  const std::string what = "defining " + className + " without some of its methods";
  jbyteArray bytes = classWithout(env, className, methods, what);
  if (bytes == nullptr) return false;
  jclass loaderClass = env->FindClass("java/lang/ClassLoader");
  jmethodID systemLoader = env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
  jobject loader = env->CallStaticObjectMethod(loaderClass, systemLoader);
  bool defined = false;
  if (!failed(env, what)) {
    jsize length = env->GetArrayLength(bytes);
    jbyte* data = env->GetByteArrayElements(bytes, nullptr);
    jclass variant = env->DefineClass(className.c_str(), loader, data, length);
    env->ReleaseByteArrayElements(bytes, data, JNI_ABORT);
    defined = !failed(env, what);
    env->DeleteLocalRef(variant);
  }
  env->DeleteLocalRef(loader);
  env->DeleteLocalRef(loaderClass);
  env->DeleteLocalRef(bytes);
  return defined;
}

}  // namespace

JNIEnv* startJvm() {
  std::lock_guard<std::mutex> guard(vmLock);
  return runningEnv();
}

JavaVM* jvm() { return javaVM.load(); }

std::vector<ShellCall> recordedCalls() {
  JNIEnv* env = requireEnv();
  jclass record = env->FindClass(kRecordClass);
  jmethodID calls = record ? env->GetStaticMethodID(record, "calls", "()[Ljava/lang/String;") : nullptr;
  auto flat = calls ? static_cast<jobjectArray>(env->CallStaticObjectMethod(record, calls)) : nullptr;
  std::string thrown = takeException(env);
  if (!thrown.empty()) throw std::runtime_error("reading the shell's record: " + thrown);

  auto element = [env, flat](jsize index) {
    auto text = static_cast<jstring>(env->GetObjectArrayElement(flat, index));
    std::string copy = utf8(env, text);
    env->DeleteLocalRef(text);
    return copy;
  };
  std::vector<ShellCall> result;
  const jsize length = env->GetArrayLength(flat);
  for (jsize i = 0; i + 2 < length; i += 3) result.push_back({element(i), element(i + 1), element(i + 2)});
  env->DeleteLocalRef(flat);
  env->DeleteLocalRef(record);
  return result;
}

void clearRecordedCalls() { callHelperOrThrow(kRecordClass, "clear", "()V", {}); }

void setAnswer(const std::string& method, const std::string& value) {
  std::string refused =
      callHelper(requireEnv(), kAnswersClass, "set", "(Ljava/lang/String;Ljava/lang/String;)V", {method, value});
  if (!refused.empty()) throw std::invalid_argument(refused);
}

void clearAnswers() { callHelperOrThrow(kAnswersClass, "clear", "()V", {}); }

bool removeMethods(const std::string& className, const std::vector<std::string>& methods) {
  std::lock_guard<std::mutex> guard(vmLock);
  JavaVM* vm = javaVM.load();
  JNIEnv* env = vm ? threadEnv(vm) : createVm();
  if (env == nullptr) return false;
  bool defined = defineVariant(env, className, methods);
  if (!coreLoaded) coreLoaded = loadCore(env);
  return defined;
}

}  // namespace shell_host
