// The avatar sprite: empty until the shell's answer, then the answered
// picture whatever size was asked; never held by its request, so a sprite
// its owners dropped goes at once and a late answer reaches nobody. The
// shell is the stand-in in a real JVM, which answers fetches of the
// generated assets' pictures at once.
#include <string>
#include <vector>

#include "cities/DVRemoteImageSprite.h"
#include "host/engine/Image.h"
#include "host/engine/Texture2D.h"
#include "platform/bridge/DVHandleRegistry.h"
#include "tests/engine/JvmFixture.h"

using namespace engine;

namespace {

using jni_test::intArg;

struct Request {
  int handle;
  int ticket;
};

class RemoteImageSpriteTest : public JvmTest {
 protected:
  // The last picture request the shell saw.
  Request lastRequest() {
    Request found{0, 0};
    for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
      if (call.className != kBitmapClass || call.method != "getRemoteImage") continue;
      const std::vector<std::string> args = splitArgs(call.args);
      found = Request{std::stoi(args[3]), std::stoi(args[4])};
    }
    return found;
  }
  // The shell answering it with a picture of that size.
  void answer(const Request& request, int width, int height) {
    fillBitmap(width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 255));
    callStatic(kBitmapClass, "invokeNativeCallBack", "(II)V", {intArg(request.handle), intArg(request.ticket)});
  }
};

TEST_F(RemoteImageSpriteTest, EmptyUntilTheAnswerThenTheAnsweredSize) {
  DVRemoteImageSprite* sprite = DVRemoteImageSprite::spriteWithImageUrl("http://127.0.0.1/avatar.png", Size(56, 56));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(callsOf(kBitmapClass),
            std::vector<std::string>{"getRemoteImage(\"http://127.0.0.1/avatar.png\", 56, 56, " +
                                     std::to_string(lastRequest().handle) + ", " +
                                     std::to_string(lastRequest().ticket) + ")"});
  EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
  EXPECT_EQ(sprite->getTexture(), nullptr);
  // the request names the sprite by its handle and holds no reference
  EXPECT_EQ(DVHandleRegistry::find<Object>(lastRequest().handle), sprite);
  EXPECT_EQ(sprite->retainCount(), 1u);

  answer(lastRequest(), 30, 20);
  EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
  ASSERT_NE(sprite->getTexture(), nullptr);
  EXPECT_EQ(sprite->getTexture()->getContentSizeInPixels(), Size(30, 20));
  EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 30, 20));
  EXPECT_EQ(sprite->retainCount(), 1u);
}

TEST_F(RemoteImageSpriteTest, AGeneratedPictureIsAnsweredByTheShellAtOnce) {
  DVRemoteImageSprite* sprite = DVRemoteImageSprite::spriteWithImageUrl("head/head_12.png", Size(73, 73));
  ASSERT_NE(sprite, nullptr);
  // the face is 64 x 64 whatever was asked
  EXPECT_EQ(sprite->getContentSize(), Size(64, 64));
  EXPECT_EQ(sprite->retainCount(), 1u);
  const std::vector<std::string> calls = callsOf(kBitmapClass);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1], "nativeInitBitmapDC(64, 64, byte[16384])");
}

TEST_F(RemoteImageSpriteTest, AddressesOutsideTheAssetsStayUnanswered) {
  const size_t waitingBefore = Image::pendingRemoteImageCount();
  for (const char* address : {"../CMakeCache.txt", "/etc/hostname", "head/none.png", "", "nobody.png"}) {
    SCOPED_TRACE(address);
    DVRemoteImageSprite* sprite = DVRemoteImageSprite::spriteWithImageUrl(address, Size(56, 56));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
  }
  EXPECT_EQ(Image::pendingRemoteImageCount(), waitingBefore + 5);
  for (const std::string& call : callsOf(kBitmapClass)) EXPECT_EQ(call.rfind("getRemoteImage(", 0), 0u) << call;
}

TEST_F(RemoteImageSpriteTest, ASpriteRemovedBeforeTheAnswerGoesAndTheLateAnswerReachesNobody) {
  Node* parent = Node::node();
  parent->retain();
  DVRemoteImageSprite* sprite = DVRemoteImageSprite::spriteWithImageUrl("http://127.0.0.1/late.png", Size(56, 56));
  parent->addChild(sprite);
  const Request request = lastRequest();
  AutoreleasePool::sharedPool()->drain();
  EXPECT_EQ(sprite->retainCount(), 1u);
  // its fetch is not answered: the removal frees it (its handle went with it)
  parent->removeChild(sprite);
  EXPECT_EQ(DVHandleRegistry::find<Object>(request.handle), nullptr);
  parent->release();

  // the late answer touches nothing freed (ASan checks)
  const size_t waitingBefore = Image::pendingRemoteImageCount();
  answer(request, 8, 8);
  EXPECT_EQ(Image::pendingRemoteImageCount(), waitingBefore - 1);
}

TEST_F(RemoteImageSpriteTest, AnEmptyAnswerLeavesTheSpriteEmpty) {
  DVRemoteImageSprite* sprite = DVRemoteImageSprite::spriteWithImageUrl("http://127.0.0.1/none.png", Size(56, 56));
  const Request request = lastRequest();
  fillBitmap(0, 0, {});
  callStatic(kBitmapClass, "invokeNativeCallBack", "(II)V", {intArg(request.handle), intArg(request.ticket)});
  EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
  EXPECT_EQ(sprite->retainCount(), 1u);
}

}  // namespace
