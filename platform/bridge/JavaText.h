// Texts crossing JNI. The core's texts are UTF-8; Java strings are UTF-16.
// JNI's own "modified UTF-8" calls (NewStringUTF, GetStringUTFChars) write
// and expect characters outside the basic plane as two encoded surrogates,
// which corrupts them in both directions, so every text goes through UTF-16
// here. Invalid input becomes U+FFFD and never fails.
//
// Any thread; the JNI calls use the environment of the calling thread.
#pragma once

#include <jni.h>

#include <string>

namespace dorva_bridge {

std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::u16string& text);

// A new local Java string; null for a null text or when the VM cannot make
// one (the pending exception is cleared).
jstring newJavaString(JNIEnv* env, const char* text);
// The string as UTF-8; empty for a null string.
std::string javaStringToUtf8(JNIEnv* env, jstring text);

}  // namespace dorva_bridge
