/*
 * Checks pictures fetched through the Java shell for targets that may disappear meanwhile. A fetch
 * sends the url, size, target handle and a ticket to the shell; the tests read these from the
 * recorded calls and play the shell's part by filling the shared bitmap buffer and invoking the
 * native callback. The picture should reach a target only when ticket and handle belong together
 * and the target still lives.
 */
#include <string>
#include <vector>

#include "platform/bridge/DVHandleRegistry.h"
#include "tests/engine/JvmFixture.h"

using namespace engine;

namespace {

using jni_test::intArg;

// A screen object waiting for pictures by its handle, as an avatar sprite does.
class Avatar : public Node {
 public:
  explicit Avatar(int* destroyed = nullptr) : m_destroyed(destroyed) {}
  ~Avatar() override {
    // The callback hands over a reference with each picture: onImage stores it without a retain,
    // so it is given back here.
    for (Image* image : images) image->release();
    // The counter lives outside the object, so a test can still read it after the avatar is gone.
    if (m_destroyed) ++*m_destroyed;
  }
  void fetch(const char* url, const Size& size) {
    // Passes the handle's number and no pointer, so a waiting request cannot keep the avatar alive
    // or point at freed memory.
    Image::getRemoteImage(url, size, m_handle.id(), selector(&Avatar::onImage));
  }
  void onImage(void* picture) { images.push_back(static_cast<Image*>(picture)); }
  int handle() const { return m_handle.id(); }
  std::vector<Image*> images;

 private:
  int* m_destroyed;
  // Tied to the avatar's lifetime: once the avatar is destroyed, looking up its number finds
  // nothing. It is registered as an Object, the type that the late-answer test looks up.
  DVHandle m_handle{static_cast<Object*>(this)};
};

struct Request {
  std::string url;
  int width, height, handle, ticket;
};

class RemoteImageTest : public JvmTest {
 protected:
  // Rebuilds the requests from the recorded argument text, in call order. The split is at commas,
  // so a url used in these tests must not contain one, and the url keeps its quote marks.
  std::vector<Request> requests() {
    std::vector<Request> found;
    for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
      if (call.className != kBitmapClass || call.method != "getRemoteImage") continue;
      const std::vector<std::string> args = splitArgs(call.args);
      found.push_back(Request{args[0], std::stoi(args[1]), std::stoi(args[2]), std::stoi(args[3]), std::stoi(args[4])});
    }
    return found;
  }
  void answer(int handle, int ticket, int width, int height) {
    // The buffer must be filled before the callback, which carries just handle and ticket and
    // takes its picture from there. A 4 x 2 picture needs 4 * 2 * 4 = 32 bytes.
    fillBitmap(width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 200));
    callStatic(kBitmapClass, "invokeNativeCallBack", "(II)V", {intArg(handle), intArg(ticket)});
  }
};

TEST_F(RemoteImageTest, AnswersInTheOppositeOrderReachTheirOwnCallbacks) {
  Avatar first;
  Avatar second;
  // Fractions of the asked size are cut, not rounded: 32.9 x 21.2 reaches the shell as 32 x 21.
  first.fetch("http://127.0.0.1/a.png", Size(32.9f, 21.2f));
  second.fetch("nobody.png", Size(48, 48));
  const std::vector<Request> asked = requests();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].url, "\"http://127.0.0.1/a.png\"");
  EXPECT_EQ(asked[0].width, 32);
  EXPECT_EQ(asked[0].height, 21);
  EXPECT_EQ(asked[1].url, "\"nobody.png\"");
  // the targets travel as their handles, each request with a ticket of its own
  EXPECT_EQ(asked[0].handle, first.handle());
  EXPECT_EQ(asked[1].handle, second.handle());
  EXPECT_NE(asked[0].ticket, asked[1].ticket);
  EXPECT_EQ(Image::pendingRemoteImageCount(), 2u);

  // The second request is answered first, and the sizes 4 x 2 and 3 x 5 differ, so swapped
  // pictures would show.
  answer(asked[1].handle, asked[1].ticket, 4, 2);
  answer(asked[0].handle, asked[0].ticket, 3, 5);
  ASSERT_EQ(first.images.size(), 1u);
  ASSERT_EQ(second.images.size(), 1u);
  EXPECT_EQ(first.images[0]->getWidth(), 3);
  EXPECT_EQ(first.images[0]->getHeight(), 5);
  EXPECT_EQ(second.images[0]->getWidth(), 4);
  EXPECT_EQ(second.images[0]->getHeight(), 2);
  EXPECT_TRUE(first.images[0]->isPremultipliedAlpha());
  EXPECT_EQ(first.images[0]->getBitsPerComponent(), 8);
  EXPECT_EQ(Image::pendingRemoteImageCount(), 0u);
  // the requests held no reference
  EXPECT_EQ(first.retainCount(), 1u);
}

TEST_F(RemoteImageTest, UnknownTicketsAndForeignHandlesAreIgnored) {
  Avatar avatar;
  Avatar other;
  avatar.fetch("http://127.0.0.1/a.png", Size(32, 32));
  other.fetch("http://127.0.0.1/b.png", Size(32, 32));
  const std::vector<Request> asked = requests();
  ASSERT_EQ(asked.size(), 2u);

  answer(asked[0].handle, asked[0].ticket + 1000, 2, 2);  // no such ticket
  // Both numbers are genuine here but belong to different requests; a ticket alone must not be
  // enough to deliver.
  answer(asked[1].handle, asked[0].ticket, 2, 2);         // the other target's handle
  answer(0, asked[0].ticket, 2, 2);
  EXPECT_TRUE(avatar.images.empty());
  EXPECT_TRUE(other.images.empty());
  // The rejected answers must not use up the requests: both still wait, and the correct answers
  // below are delivered.
  EXPECT_EQ(Image::pendingRemoteImageCount(), 2u);

  answer(asked[0].handle, asked[0].ticket, 2, 2);
  answer(asked[0].handle, asked[0].ticket, 2, 2);  // answered already
  EXPECT_EQ(avatar.images.size(), 1u);
  answer(asked[1].handle, asked[1].ticket, 2, 2);
  EXPECT_EQ(other.images.size(), 1u);
}

TEST_F(RemoteImageTest, AnEmptyAnswerGivesAnEmptyImage) {
  Avatar avatar;
  avatar.fetch("http://127.0.0.1/a.png", Size(32, 32));
  const Request asked = requests().at(0);
  // No pixels at all still counts as an answer: the callback runs and gets an image of width 0
  // with no data, so the target does not wait forever.
  fillBitmap(0, 0, {});
  callStatic(kBitmapClass, "invokeNativeCallBack", "(II)V", {intArg(asked.handle), intArg(asked.ticket)});
  ASSERT_EQ(avatar.images.size(), 1u);
  EXPECT_EQ(avatar.images[0]->getWidth(), 0);
  EXPECT_TRUE(avatar.images[0]->getData().empty());
}

TEST_F(RemoteImageTest, ATargetGoesWhileItsFetchWaitsAndTheLateAnswerReachesNobody) {
  int destroyed = 0;
  // On the heap, because the release below has to destroy it while its request is still pending.
  Avatar* avatar = new Avatar(&destroyed);
  avatar->fetch("http://127.0.0.1/a.png", Size(32, 32));
  EXPECT_EQ(avatar->retainCount(), 1u);
  avatar->release();  // the screen dropped it: nothing else holds it
  EXPECT_EQ(destroyed, 1);

  // the shell answers after all (ASan sees any use of the freed target)
  const Request asked = requests().at(0);
  EXPECT_EQ(DVHandleRegistry::find<Object>(asked.handle), nullptr);
  // The request is finished although nobody receives the picture: the pending count drops to 0 and
  // the log names the ticket.
  answer(asked.handle, asked.ticket, 2, 2);
  EXPECT_EQ(Image::pendingRemoteImageCount(), 0u);
  EXPECT_TRUE(android_host::logContains("image", "the target of ticket " + std::to_string(asked.ticket) + " is gone"));
  // its picture did not stay in the shared buffer
  Image next;
  // Fails because the undelivered picture was taken out of the buffer; left there, it would turn
  // up in the next image that reads it.
  EXPECT_FALSE(next.initWithDC());
}

TEST_F(RemoteImageTest, AFetchNeedsALiveTarget) {
  Avatar avatar;
  // Three fetches that must be refused before the shell is called: handle 0, a number with no live
  // target behind it, and a null callback.
  Image::getRemoteImage("http://127.0.0.1/a.png", Size(32, 32), 0, selector(&Avatar::onImage));
  Image::getRemoteImage("http://127.0.0.1/a.png", Size(32, 32), avatar.handle() + 1000, selector(&Avatar::onImage));
  Image::getRemoteImage("http://127.0.0.1/a.png", Size(32, 32), avatar.handle(), nullptr);
  EXPECT_TRUE(requests().empty());
  EXPECT_EQ(Image::pendingRemoteImageCount(), 0u);
}

class RemoteImageWithoutShellMethodTest : public JvmTest {
 protected:
  void SetUp() override {
    if (shell_host::jvm() != nullptr) GTEST_SKIP() << "needs a process of its own (ctest runs it in one)";
    // Has to come before the base SetUp, which starts the JVM; the skip above covers a process
    // where it already runs.
    ASSERT_TRUE(shell_host::removeMethods(kBitmapClass, {"getRemoteImage"}));
    JvmTest::SetUp();
  }
};

TEST_F(RemoteImageWithoutShellMethodTest, NothingWaitsAndNothingIsHeld) {
  Avatar* avatar = new Avatar();
  avatar->fetch("http://127.0.0.1/a.png", Size(32, 32));
  // A request that could not be sent must not stay in the pending list, since no answer would ever
  // remove it.
  EXPECT_EQ(Image::pendingRemoteImageCount(), 0u);
  EXPECT_EQ(avatar->retainCount(), 1u);
  EXPECT_FALSE(env->ExceptionCheck());
  avatar->release();
}

}  // namespace
