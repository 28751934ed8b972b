/*
 * Checks that lines logged between startLogCapture and stopLogCapture can be read back with their
 * tag and priority, null arguments included, and that an offset shifts the wall clock.
 */
#include <android/log.h>
#include <gtest/gtest.h>

#include <thread>

#include "host/android/LogCapture.h"
#include "host/android/WallClock.h"

using namespace android_host;

TEST(Log, CaptureSeesFormattedLineWithTagAndPriority) {
  startLogCapture();
  __android_log_print(ANDROID_LOG_DEBUG, "mall", "value=%d text=%s", 42, "ok");
  // The join makes sure the thread has logged its line before the capture stops.
  std::thread([] { __android_log_print(ANDROID_LOG_ERROR, "worker", "from a thread"); }).join();
  stopLogCapture();

  auto lines = capturedLogLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].priority, ANDROID_LOG_DEBUG);
  EXPECT_EQ(lines[0].tag, "mall");
  EXPECT_EQ(lines[0].text, "value=42 text=ok");
  EXPECT_TRUE(logContains("worker", "from a thread"));
  EXPECT_FALSE(logContains("mall", "from a thread"));
}

TEST(Log, NullTagAndTextDoNotCrash) {
  startLogCapture();
  __android_log_write(ANDROID_LOG_INFO, nullptr, nullptr);
  stopLogCapture();
  ASSERT_EQ(capturedLogLines().size(), 1u);
}

TEST(WallClock, OffsetMovesReadings) {
  time_t before = wallClockSeconds();
  setWallClockOffset(3600);
  time_t after = wallClockSeconds();
  setWallClockOffset(0);
  EXPECT_GE(after - before, 3600);
  // The extra second allows for the clock ticking over between the two readings.
  EXPECT_LE(after - before, 3601);
}
