// The shell's look-ups in the item and officer tables, and its fame grant.
// The tables belong to the rendering thread, so what a look-up needs is read
// there and copied out; the Java objects are made on the calling thread.
#include <android/log.h>
#include <jni.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "citymap/DVDataDictionaries.h"
#include "citymap/DVMapLayer.h"
#include "citymap/DVPlayerRank.h"
#include "host/engine/DecimalText.h"
#include "host/engine/Dictionary.h"
#include "host/engine/String.h"
#include "platform/bridge/DVHandleRegistry.h"
#include "platform/bridge/DVRenderThread.h"
#include "platform/bridge/JavaText.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

const char* const kLookupTag = "itemXmlId";

// The text under `key` of the table's entry for xmlId.
std::optional<std::string> lookUp(const engine::Dictionary* table, int xmlId, const std::string& key) {
  // Runs on the rendering thread, inside the callers' DVRenderThread::call, because it walks the
  // live table.
  const engine::Dictionary* entry = dataEntry(table, xmlId);
  if (!entry) return std::nullopt;
  // The cast gives null both for an absent key and for a value that is not a text, so the two
  // cases look the same to the caller.
  const auto* value = dynamic_cast<const engine::String*>(entry->objectForKey(key));
  if (!value) return std::nullopt;
  return value->getString();
}

// The table comes as a function, not a pointer, so that it is fetched on the rendering thread
// together with the look-up. The key is converted beforehand because a JNIEnv may be used only on
// its own thread.
jstring lookUpNative(JNIEnv* env, std::function<const engine::Dictionary*()> table, int xmlId, jstring javaKey) {
  std::string key = dorva_bridge::javaStringToUtf8(env, javaKey);
  std::optional<std::string> text =
      DVRenderThread::call<std::optional<std::string>>([&] { return lookUp(table(), xmlId, key); });
  // Java gets null when the entry or its text is missing, but an empty string when the text exists
  // and is empty.
  return text ? dorva_bridge::newJavaString(env, text->c_str()) : nullptr;
}

// Every pair of the entry whose value is a text, in the table's key order;
// nothing when the xml id has no entry.
std::optional<Pairs> entryPairs(const engine::Dictionary* table, int xmlId) {
  const engine::Dictionary* entry = dataEntry(table, xmlId);
  // No entry and an entry without texts stay distinct: the first gives nullopt, the second an
  // empty list, which reaches Java as null and as an empty map.
  if (!entry) return std::nullopt;
  Pairs pairs;
  for (const auto& [key, value] : *entry) {
    if (const auto* text = dynamic_cast<const engine::String*>(value)) pairs.emplace_back(key, text->getString());
  }
  return pairs;
}

// Any failure to set up the map ends in null with the Java exception cleared, so the shell sees a
// missing map and not a throw.
jobject newHashMap(JNIEnv* env, const Pairs& pairs) {
  jclass mapClass = env->FindClass("java/util/HashMap");
  if (!mapClass) {
    env->ExceptionClear();
    return nullptr;
  }
  jmethodID constructor = env->GetMethodID(mapClass, "<init>", "()V");
  // put is looked up only if the constructor was found: a failed GetMethodID leaves an exception
  // pending, and most JNI calls are not allowed until it is cleared.
  jmethodID put = constructor ? env->GetMethodID(mapClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;")
                              : nullptr;
  if (!constructor || !put) {
    env->ExceptionClear();
    env->DeleteLocalRef(mapClass);
    return nullptr;
  }
  jobject map = env->NewObject(mapClass, constructor);
  // The method ids remain usable after this, as they belong to the loaded class and not to the
  // local reference.
  env->DeleteLocalRef(mapClass);
  if (!map) {
    env->ExceptionClear();
    return nullptr;
  }
  for (const auto& [key, value] : pairs) {
    jstring javaKey = dorva_bridge::newJavaString(env, key.c_str());
    jstring javaValue = dorva_bridge::newJavaString(env, value.c_str());
    // HashMap.put returns the value it replaced, which arrives as one more local reference to
    // release.
    jobject previous = env->CallObjectMethod(map, put, javaKey, javaValue);
    // A put that throws loses its own pair, and the loop goes on with the next one.
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (previous) env->DeleteLocalRef(previous);
    // Released on every pass, since local references otherwise pile up until the native returns
    // and a large entry could exhaust their table.
    env->DeleteLocalRef(javaKey);
    env->DeleteLocalRef(javaValue);
  }
  return map;
}

jobject entryMapNative(JNIEnv* env, std::function<const engine::Dictionary*()> table, int xmlId) {
  // The lambda captures by reference, which holds because call waits for the result before these
  // locals go away.
  std::optional<Pairs> pairs = DVRenderThread::call<std::optional<Pairs>>([&] { return entryPairs(table(), xmlId); });
  return pairs ? newHashMap(env, *pairs) : nullptr;
}

jintArray newJavaInts(JNIEnv* env, const std::vector<jint>& values) {
  // An empty list gives an array of length 0; null means that the allocation failed.
  jintArray array = env->NewIntArray(static_cast<jsize>(values.size()));
  if (!array) {
    env->ExceptionClear();
    return nullptr;
  }
  env->SetIntArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
  return array;
}

jintArray dictionaryHandles(JNIEnv* env) {
  // The order is fixed, as the shell can tell the two handles apart just by index: the item table
  // is 0, the officer table 1. Both are read in one handover.
  std::vector<jint> handles =
      DVRenderThread::call<std::vector<jint>>([] { return std::vector<jint>{itemDictionaryHandle(), officerDictionaryHandle()}; });
  return newJavaInts(env, handles);
}

jstring dataTextNative(JNIEnv* env, const char* label, int xmlId, std::string (*dataText)(int)) {
  __android_log_print(ANDROID_LOG_DEBUG, kLookupTag, "%s......%d==", label, xmlId);
  // dataText is called on the rendering thread and returns its own string, so the logging and the
  // Java string below need no access to the tables. The label serves the log alone.
  const std::string text = DVRenderThread::call<std::string>([dataText, xmlId] { return dataText(xmlId); });
  __android_log_print(ANDROID_LOG_DEBUG, kLookupTag, "%s", text.c_str());
  return dorva_bridge::newJavaString(env, text.c_str());
}

// These read the global when called, which lookUpNative and entryMapNative do on the rendering
// thread.
const engine::Dictionary* itemTable() { return m_ItemDic; }
const engine::Dictionary* officerTable() { return m_officerDic; }

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_com_talmek_dorva_panel_GeneralPanel_getDataFromPlistNative(JNIEnv* env, jclass,
                                                                                          jint handle, jint xmlId,
                                                                                          jstring key) {
  // The handle is resolved inside the lambda, so the dictionary is found and read in the same step
  // on the rendering thread.
  return lookUpNative(env, [handle] { return DVHandleRegistry::find<engine::Dictionary>(handle); }, xmlId, key);
}

JNIEXPORT jstring JNICALL Java_com_talmek_dorva_panel_DorvaBlacksmithActivity_getItemDataForXmIdKeyNative(
    JNIEnv* env, jclass, jint xmlId, jstring key) {
  return lookUpNative(env, itemTable, xmlId, key);
}

// Every item xml id, in the table's key order (texts sorted bytewise). A key
// whose number lies outside int is left out: the shell looks entries up by
// an int in decimal, which can never name it (a clamped id would name another).
JNIEXPORT jintArray JNICALL Java_com_talmek_dorva_panel_DorvaMallPanel_getItemDataXmlIds(JNIEnv* env, jclass) {
  std::vector<jint> ids = DVRenderThread::call<std::vector<jint>>([] {
    std::vector<jint> keys;
    // Without an item table the shell gets an empty array, not null.
    if (!m_ItemDic) return keys;
    for (const auto& entry : *m_ItemDic) {
      int id = 0;
      if (engine::readDecimalInt(entry.first, id)) keys.push_back(id);
    }
    return keys;
  });
  return newJavaInts(env, ids);
}

JNIEXPORT jintArray JNICALL Java_com_talmek_dorva_panel_TransfersoldiersActivity_getPlistDataNative(JNIEnv* env,
                                                                                                    jclass) {
  return dictionaryHandles(env);
}

JNIEXPORT jintArray JNICALL Java_com_talmek_dorva_panel_ShowRandomFriendActivity_getPlistDataNative(JNIEnv* env,
                                                                                                    jclass) {
  return dictionaryHandles(env);
}

JNIEXPORT jintArray JNICALL Java_com_talmek_util_Tool_getPlistDataNative(JNIEnv* env, jclass) {
  return dictionaryHandles(env);
}

JNIEXPORT jstring JNICALL Java_com_talmek_util_Tool_getOfficerDataByXmlIdNative(JNIEnv* env, jclass, jint xmlId) {
  return dataTextNative(env, "getOfficerDataByXmlId", xmlId, &DVMapLayer::getOfficerDataByXmlId);
}

JNIEXPORT jstring JNICALL Java_com_talmek_dorva_DownLoadPlist_getItemDataByXmlIdNative(JNIEnv* env, jclass,
                                                                                       jint xmlId) {
  return dataTextNative(env, "getItemDataByXmlIdNative", xmlId, &DVMapLayer::getItemDataByXmlId);
}

JNIEXPORT jobject JNICALL Java_com_talmek_util_Tool_getOfficerDataForXmlIdNative(JNIEnv* env, jclass, jint xmlId) {
  return entryMapNative(env, officerTable, xmlId);
}

JNIEXPORT jobject JNICALL Java_com_talmek_dorva_DownLoadPlist_getItemDataForXmlId(JNIEnv* env, jclass, jint xmlId) {
  return entryMapNative(env, itemTable, xmlId);
}

// The second integer is not used by the core.
JNIEXPORT void JNICALL Java_com_talmek_util_Tool_addUserFameNative(JNIEnv*, jclass, jint fame, jint value) {
  __android_log_print(ANDROID_LOG_DEBUG, "addUserFame", "%d %d", fame, value);
  // fame is an amount to add, not a new total: 50 on top of 200 makes 250. The work is handed over
  // without waiting, so the native may return before the account changes, and a rank rise is
  // handled on the rendering thread.
  DVRenderThread::run([fame] { addUserFame(fame); });
}

}  // extern "C"
