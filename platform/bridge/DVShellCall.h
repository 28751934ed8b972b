// How a wrapper calls its static method of the shell.
//
// findShellMethod() is the one place that reaches the shell: the calling
// thread's environment, the class com/talmek/dorva/dorva and the static
// method, each miss logged under "mall". invokeShellMethod() converts the
// arguments (texts through UTF-16 into new Java strings, byte lists into new
// byte arrays, ints as they are), calls with the return kind of the signature,
// takes the result, deletes every local reference it made and clears a
// pending Java exception, so a failing shell method cannot break the next
// JNI call. callShell<line>(args...) checks at compile time that the
// arguments are the signature's, and gives the table's fallback when the
// method could not be called.
//
// Any thread that is attached to the VM; an unattached thread calls nothing.
#pragma once

#include <jni.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/bridge/DVShellMethods.h"

namespace dorva_bridge {

enum class JavaKind { Void, Boolean, Int, String, ByteArray, Unknown };

// One argument as the wrapper hands it over; texts and bytes are borrowed.
struct ShellArg {
  JavaKind kind = JavaKind::Void;
  int number = 0;
  const char* text = nullptr;
  const std::vector<uint8_t>* bytes = nullptr;
};

struct ShellResult {
  bool called = false;  // the method was found and called
  bool flag = false;
  int number = 0;
  std::string text;  // empty when the shell gave null
};

struct ShellTarget {
  JNIEnv* env = nullptr;
  jclass shellClass = nullptr;  // a local reference the caller deletes
  jmethodID method = nullptr;
};

// The static method of the shell class, or false (logged) when the thread has
// no environment or the class or method is missing.
bool findShellMethod(const char* name, const char* signature, ShellTarget& target);

ShellResult invokeShellMethod(const ShellMethod& method, const ShellArg* args, std::size_t count);

// Compile-time reading of JNI signatures.
constexpr JavaKind kindAt(const char* signature, std::size_t& i) {
  const char c = signature[i];
  if (c == 'V') return ++i, JavaKind::Void;
  if (c == 'Z') return ++i, JavaKind::Boolean;
  if (c == 'I') return ++i, JavaKind::Int;
  if (c == '[' && signature[i + 1] == 'B') return i += 2, JavaKind::ByteArray;
  if (c == 'L') {
    const char* string = "Ljava/lang/String;";
    std::size_t k = 0;
    while (string[k] && signature[i + k] == string[k]) ++k;
    if (!string[k]) return i += k, JavaKind::String;
  }
  return JavaKind::Unknown;
}

constexpr JavaKind returnKind(const char* signature) {
  std::size_t i = 0;
  while (signature[i] && signature[i] != ')') ++i;
  ++i;
  return kindAt(signature, i);
}

template <std::size_t N>
constexpr bool signatureTakes(const char* signature, const JavaKind (&kinds)[N], std::size_t count) {
  std::size_t i = 1;  // past '('
  for (std::size_t k = 0; k < count; ++k) {
    if (kindAt(signature, i) != kinds[k]) return false;
  }
  return signature[i] == ')';
}

template <class T>
constexpr JavaKind kindOf() {
  if constexpr (std::is_same_v<T, int>) return JavaKind::Int;
  else if constexpr (std::is_same_v<T, bool>) return JavaKind::Boolean;
  else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) return JavaKind::String;
  else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) return JavaKind::ByteArray;
  else return JavaKind::Unknown;
}

inline ShellArg shellArg(int number) { return {JavaKind::Int, number, nullptr, nullptr}; }
inline ShellArg shellArg(bool flag) { return {JavaKind::Boolean, flag ? 1 : 0, nullptr, nullptr}; }
inline ShellArg shellArg(const char* text) { return {JavaKind::String, 0, text, nullptr}; }
inline ShellArg shellArg(const std::vector<uint8_t>& bytes) { return {JavaKind::ByteArray, 0, nullptr, &bytes}; }

template <JavaKind K>
auto shellResultAs(const ShellResult& result, int fallback) {
  if constexpr (K == JavaKind::Void) {
    (void)result, (void)fallback;
  } else if constexpr (K == JavaKind::Boolean) {
    return result.called ? result.flag : fallback != 0;
  } else if constexpr (K == JavaKind::Int) {
    return result.called ? result.number : fallback;
  } else {
    static_assert(K == JavaKind::String, "unsupported return kind");
    (void)fallback;
    return result.text;
  }
}

template <std::size_t Line, class... Args>
auto callShell(Args&&... args) {
  constexpr const ShellMethod& method = kShellMethods[Line];
  constexpr JavaKind kinds[] = {kindOf<std::decay_t<Args>>()..., JavaKind::Void};
  static_assert(signatureTakes(method.signature, kinds, sizeof...(Args)),
                "the wrapper's arguments differ from the shell method's signature");
  const ShellArg list[] = {shellArg(args)..., ShellArg{}};
  return shellResultAs<returnKind(method.signature)>(invokeShellMethod(method, list, sizeof...(Args)),
                                                      method.fallback);
}

}  // namespace dorva_bridge
