// The process's one Java VM with the stand-in shell on its class path and libdorva.so loaded
// into it, for tests and the sim. Any thread may call these; each call uses the calling
// thread's JNI environment and attaches the thread when it has none.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace shell_host {

// Starts the VM once (the shell's jar on the class path, -Xcheck:jni, headless java.awt) and
// loads libdorva.so through System.load, so that the VM runs the library's load hook. Later
// calls only give the calling thread's environment. Null, with the cause on stderr, when the VM
// cannot start or the library cannot be loaded.
JNIEnv* startJvm();

// The VM, null before startJvm.
JavaVM* jvm();

// One call of the core into a static method of the shell, and one call of the shell back into
// a native of the core. The arguments are one text, joined by ", ": integers and booleans as
// Java prints them, texts in double quotes (a quote or a backslash inside escaped with a
// backslash), byte arrays as lowercase hex in brackets, null as null. A pixel buffer handed to
// nativeInitBitmapDC is shown as byte[<length>]. A call back into the core that throws (a native
// the library does not export yet) adds one more entry, method "<native> failed", with the
// exception as its text; nothing thrown reaches the core.
struct ShellCall {
  std::string className;  // with slashes, as in "com/talmek/dorva/dorva"
  std::string method;
  std::string args;
};

// The calls in the order they were made, and forgetting them. These and the answers below start
// the VM when it is not running, and throw std::runtime_error when it cannot start.
std::vector<ShellCall> recordedCalls();
void clearRecordedCalls();

// The answer a query method of the shell gives from now on, by method name ("getSCKARDPath",
// "ishigh_Screen", "getheader"...): "true" or "false", a decimal integer, or any text. Throws
// std::invalid_argument for a method that is no query or a value its result type cannot hold.
void setAnswer(const std::string& method, const std::string& value);
// Every query answers its default again (the answer the core gets when the shell lacks it).
void clearAnswers();

// Test switch: the shell's class `className` (slashes) is loaded without the named methods
// (every overload of each name), so the core's GetStaticMethodID fails for them as it would on a
// shell that lacks them. A class is defined once per process and before anything uses it, so
// call this first in the test's process (ctest runs every test in a process of its own); it
// starts the VM itself and defines the class before libdorva.so is loaded. False when it is
// too late for that class, the class is not in the shell, or it has none of the methods.
bool removeMethods(const std::string& className, const std::vector<std::string>& methods);

}  // namespace shell_host
