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
  auto entry = m_observers.try_emplace(std::move(name)).first;
  // An observer already present keeps its membership. Observers made one
  // after another mostly come in rising addresses: the hint at the end then
  // makes the insert constant time.
  Observers& observers = entry->second;
  const std::size_t before = observers.size();
  observers.try_emplace(observers.end(), observer, m_lastMembership + 1);
  if (observers.size() > before) ++m_lastMembership;
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "addObserver:%s:%zu", entry->first.c_str(), entry->second.size());
}

void DVNotificationCenter::removeObserver(std::string name, DVNotificationInterface* observer) {
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "removeObserver:%s", name.c_str());
  std::lock_guard<std::mutex> lock(m_mutex);
  auto entry = m_observers.find(name);
  if (entry == m_observers.end()) return;
  entry->second.erase(observer);  // the entry stays when empty
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "removeObserver:%s,%zu", name.c_str(), entry->second.size());
}

void DVNotificationCenter::postNotification(std::string name) { postNotificationJNI(name.c_str()); }

void DVNotificationCenter::postNotificationNative(std::string name) {
  // Take the observers as they are now, then call them without the lock.
  std::vector<Membership> snapshot;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto entry = m_observers.find(name);
    if (entry == m_observers.end()) return;
    snapshot.assign(entry->second.begin(), entry->second.end());
  }
  __android_log_print(ANDROID_LOG_DEBUG, kTag, "postNotificationNative:%s:%zu", name.c_str(), snapshot.size());
  for (const Membership& membership : snapshot) {
    // One removed by an earlier observer (perhaps destroyed) is skipped.
    if (!isStillObserving(name, membership)) continue;
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "onNotification:%s", name.c_str());
    membership.first->onNotification(name);
  }
}

bool DVNotificationCenter::isStillObserving(const std::string& name, const Membership& membership) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto entry = m_observers.find(name);
  if (entry == m_observers.end()) return false;
  auto found = entry->second.find(membership.first);
  return found != entry->second.end() && found->second == membership.second;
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
