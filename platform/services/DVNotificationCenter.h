// Named notifications between the screens, and from the shell.
//
// A post always goes round through the shell: postNotification hands the
// name to the shell's postNotification, which calls the native
// postNotificationNative of com/talmek/util/DVNotificationCenter, which calls
// postNotificationNative here; only then do the observers run. The shell
// posts names of its own the same way. While the shell cannot be reached, a
// post reaches nobody.
//
// Observers of a name are called in ascending pointer order. A name whose
// observers were all removed keeps its (empty) entry. Adding and removing
// change the name's set in place, in logarithmic time.
//
// Dispatch takes a snapshot of the name's observers under the lock and calls
// them outside it, skipping any observer that was removed since (an observer
// destroyed by an earlier one's onNotification is never called); observers
// added meanwhile are called from the next post on, even one that took the
// address of an observer removed meanwhile (each membership has a serial of
// its own). So an observer may add and remove observers, post, or destroy
// others inside onNotification.
//
// Threads: every operation takes the centre's mutex. The observers touch
// screens, so postNotificationNative runs on the rendering thread (the
// native hands it there).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/services/DVNotificationInterface.h"

class DVNotificationCenter {
 public:
  // Created on first use, never destroyed.
  static DVNotificationCenter* defaultCenter();

  void addObserver(std::string name, DVNotificationInterface* observer);
  void removeObserver(std::string name, DVNotificationInterface* observer);
  // Out to the shell; the observers run when it comes back.
  void postNotification(std::string name);
  // The way back from the shell: calls the name's observers.
  void postNotificationNative(std::string name);

  // Test access: whether the name has an entry, and its observer count.
  bool hasEntry(const std::string& name) const;
  std::size_t observerCount(const std::string& name) const;

 private:
  DVNotificationCenter() = default;
  // An observer by address, with the serial of its membership.
  using Observers = std::map<DVNotificationInterface*, uint64_t>;
  using Membership = std::pair<DVNotificationInterface*, uint64_t>;

  bool isStillObserving(const std::string& name, const Membership& membership) const;

  mutable std::mutex m_mutex;
  std::map<std::string, Observers> m_observers;  // guarded by m_mutex
  uint64_t m_lastMembership = 0;                 // guarded by m_mutex
};
