// The war room and the arena over a logged-in home screen: the real JVM with
// the stand-in shell, the fake game server with its canned rooms, the
// generated assets, touches through the renderer's touch natives.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "tests/requests/RequestCenterFixture.h"

class DVRoomMapLayer;

namespace worldmaps_test {

class WorldMapTest : public request_test::RequestCenterTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static JNIEnv* env();
  // The shell's natives.
  static void passLeve(int level);
  static void showLeiTai();
  static void setFightLimit(int handle, int fights);

  // A touch of finger 1 at a window point (y up) through the renderer's
  // natives, run at once: "begin", "move", "end" or "cancel".
  static void touch(const char* phase, float x, float y);
  // One frame of dt seconds.
  static void frame(float dt);

  // Frames until the server saw `count` requests in all and their replies ran.
  void pumpUntilRequests(size_t count);
  // "path body" of every request so far.
  std::vector<std::string> requestLines() const;
  // Opens the war room of a level and waits for its figures.
  void openWarRoom(int level = 3);
  void openArena();
  // Leaves the open rooms and runs the frames that pop them.
  void leaveRooms();
};

}  // namespace worldmaps_test
