#include "platform/services/DVNotificationCenter.h"

#include <android/log.h>

#include <vector>

#include "platform/bridge/DVShellCalls.h"

namespace {
const char* const kTag = "notificationcenter";
}  // namespace

DVNotificationCenter* DVNotificationCenter::defaultCenter() {
  static DVNotificationCenter* center = new DVNotificationCenter();
  return center;
}

void DVNotificationCenter::addObserver(std::string name, DVNotificationInterface* observer) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_observers.find(name);
  if (it == m_observers.end()) {
    m_observers.emplace(name, Observers{observer});
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "addObserver:%s:1", name.c_str());
    return;
  }
  // A set is never changed in place: a dispatch may hold a snapshot of it.
  Observers updated = it->second;
  updated.insert(observer);
  it->second = std::move(updated);
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "addObserver:%s:%zu", name.c_str(), it->second.size());
}

void DVNotificationCenter::removeObserver(std::string name, DVNotificationInterface* observer) {
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "removeObserver:%s", name.c_str());
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_observers.find(name);
  if (it == m_observers.end()) return;
  Observers updated = it->second;
  updated.erase(observer);
  it->second = std::move(updated);  // kept when empty
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "removeObserver:%s,%zu", name.c_str(), it->second.size());
}

void DVNotificationCenter::postNotification(std::string name) { postNotificationJNI(name.c_str()); }

void DVNotificationCenter::postNotificationNative(std::string name) {
  // Take the observers as they are now, then call them without the lock.
  std::vector<DVNotificationInterface*> snapshot;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_observers.find(name);
    if (it == m_observers.end()) return;
    snapshot.assign(it->second.begin(), it->second.end());
  }
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "postNotificationNative:%s:%zu", name.c_str(), snapshot.size());
  for (DVNotificationInterface* observer : snapshot) {
    // One removed by an earlier observer (perhaps destroyed) is skipped.
    if (!isObserving(name, observer)) continue;
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "onNotification:%s", name.c_str());
    observer->onNotification(name);
  }
}

bool DVNotificationCenter::isObserving(const std::string& name, DVNotificationInterface* observer) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_observers.find(name);
  return it != m_observers.end() && it->second.count(observer) > 0;
}

bool DVNotificationCenter::hasEntry(const std::string& name) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_observers.count(name) > 0;
}

std::size_t DVNotificationCenter::observerCount(const std::string& name) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_observers.find(name);
  return it == m_observers.end() ? 0 : it->second.size();
}
