// What an observer of the notification centre implements. Observers add
// themselves in init and remove themselves in their destructors.
#pragma once

#include <string>

class DVNotificationInterface {
 public:
  virtual ~DVNotificationInterface() = default;
  virtual void onNotification(std::string name) = 0;
};
