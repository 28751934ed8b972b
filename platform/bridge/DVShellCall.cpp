/*
 * Carries a call from native code to a static method of the shell's Java class. findShellMethod
 * resolves the environment, class and method for the calling thread; invokeShellMethod then
 * converts the arguments, calls by the return kind in the signature and collects the answer. When
 * the lookup fails or the method throws, the result comes back with called false and its other
 * fields at their defaults.
 */
#include "platform/bridge/DVShellCall.h"

#include <android/log.h>

#include "host/android/JniHelper.h"
#include "platform/bridge/JavaText.h"

namespace dorva_bridge {
namespace {

const char* const kTag = "mall";

// A pending exception would make every later JNI call of this thread fail.
void clearPendingException(JNIEnv* env, const char* method) {
  if (!env->ExceptionCheck()) return;
  env->ExceptionClear();
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "exception in shell method %s cleared", method);
}

// Fills the union member that the argument's kind calls for. isReference tells the caller that
// value.l is a local reference, possibly null, which it has to delete.
jvalue toJava(JNIEnv* env, const ShellArg& arg, bool& isReference) {
  jvalue value{};
  isReference = false;
  switch (arg.kind) {
    case JavaKind::Int:
      value.i = arg.number;
      break;
    case JavaKind::Boolean:
      value.z = arg.number ? JNI_TRUE : JNI_FALSE;
      break;
    case JavaKind::String:
      value.l = newJavaString(env, arg.text);
      isReference = true;
      break;
    case JavaKind::ByteArray: {
      const jsize size = static_cast<jsize>(arg.bytes->size());
      jbyteArray array = env->NewByteArray(size);
      if (array) {
        env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(arg.bytes->data()));
      } else {
        // A failed allocation leaves a pending OutOfMemoryError. It is cleared so that the
        // remaining arguments can be converted, and the shell method receives null for this one.
        env->ExceptionClear();
      }
      value.l = array;
      isReference = true;
      break;
    }
    default:
      break;
  }
  return value;
}

}  // namespace

bool findShellMethod(const char* name, const char* signature, ShellTarget& target) {
  // The calling thread's environment; a thread never attached has none.
  JavaVM* vm = android_host::JniHelper::getJavaVM();
  JNIEnv* env = nullptr;
  if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK || !env) {
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "Failed to get the environment using GetEnv()");
    return false;
  }
  // GetEnv has already shown that the thread is attached, so this attaches nothing new.
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "Failed to get the environment using AttachCurrentThread()");
    return false;
  }

  jclass shellClass = env->FindClass(kShellClass);
  if (!shellClass) {
    // FindClass and GetStaticMethodID throw when they find nothing, and the exception must not
    // stay pending for the thread's next JNI call.
    env->ExceptionClear();
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "Failed to find class of %s", kShellClass);
    return false;
  }
  jmethodID method = env->GetStaticMethodID(shellClass, name, signature);
  if (!method) {
    env->ExceptionClear();
    // The target is not filled in on this path, so the caller could not delete the class
    // reference.
    env->DeleteLocalRef(shellClass);
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "Failed to find static method %s%s", name, signature);
    return false;
  }
  target = ShellTarget{env, shellClass, method};
  return true;
}

ShellResult invokeShellMethod(const ShellMethod& shellMethod, const ShellArg* args, std::size_t count) {
  ShellResult result;
  ShellTarget target;
  if (!findShellMethod(shellMethod.method, shellMethod.signature, target)) return result;
  JNIEnv* env = target.env;

  // Convert the arguments; strings and byte arrays are local references.
  std::vector<jvalue> values(count);
  // Listed apart from the values, because a jvalue does not tell whether it holds a reference.
  std::vector<jobject> references;
  for (std::size_t i = 0; i < count; ++i) {
    bool isReference;
    values[i] = toJava(env, args[i], isReference);
    if (isReference && values[i].l) references.push_back(values[i].l);
  }

  // Call with the signature's return kind.
  switch (returnKind(shellMethod.signature)) {
    case JavaKind::Boolean:
      result.flag = env->CallStaticBooleanMethodA(target.shellClass, target.method, values.data()) == JNI_TRUE;
      break;
    case JavaKind::Int:
      result.number = env->CallStaticIntMethodA(target.shellClass, target.method, values.data());
      break;
    case JavaKind::String: {
      jobject text = env->CallStaticObjectMethodA(target.shellClass, target.method, values.data());
      // JNI allows few calls while an exception is pending, so the text is read only after a
      // normal return; DeleteLocalRef is among those allowed.
      if (text && !env->ExceptionCheck()) result.text = javaStringToUtf8(env, static_cast<jstring>(text));
      if (text) env->DeleteLocalRef(text);
      break;
    }
    default:
      env->CallStaticVoidMethodA(target.shellClass, target.method, values.data());
      break;
  }
  // A method that threw answered nothing: the caller gets the fallback.
  result.called = !env->ExceptionCheck();
  clearPendingException(env, shellMethod.method);
  // The value returned by a method that threw means nothing, so whatever was stored above is
  // dropped.
  if (!result.called) result = ShellResult{};

  // Local references otherwise last until the thread returns to Java or detaches, and would pile
  // up on a thread that makes many calls in between.
  for (jobject reference : references) env->DeleteLocalRef(reference);
  env->DeleteLocalRef(target.shellClass);
  return result;
}

}  // namespace dorva_bridge
