// The shell calls that come straight back into the core: the notification echo and the text
// bitmap. Whatever the core exports so far, nothing thrown on the way reaches the caller.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/shell/ShellTestSupport.h"

namespace {

using namespace shell_test;

const char* const kEngineBitmap = "org/dorva/engine/EngineBitmap";

// Whether the library that the JVM loaded exports the native.
bool coreExports(const char* symbol) {
  void* core = dlopen(DORVA_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD);
  if (core == nullptr) return false;
  const bool exported = dlsym(core, symbol) != nullptr;
  dlclose(core);
  return exported;
}

class ShellEchoTest : public ShellTest {};

TEST_F(ShellEchoTest, PostNotificationEchoesIntoTheCoresNative) {
  callStatic(env, kMainActivity, "postNotification", "(Ljava/lang/String;)V", {objectArg(text("M_CHANGED_NOTIFY"))});
  EXPECT_FALSE(env->ExceptionCheck());

  const auto calls = shell_host::recordedCalls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0].className, kMainActivity);
  EXPECT_EQ(calls[0].method, "postNotification");
  EXPECT_EQ(calls[0].args, "\"M_CHANGED_NOTIFY\"");
  EXPECT_EQ(calls[1].className, "com/talmek/util/DVNotificationCenter");
  EXPECT_EQ(calls[1].method, "postNotificationNative");
  EXPECT_EQ(calls[1].args, "\"M_CHANGED_NOTIFY\"");

  // Until the core exports the native, the JVM cannot bind it; the shell keeps that to itself.
  const bool bound = coreExports("Java_com_talmek_util_DVNotificationCenter_postNotificationNative");
  bool failedEntry = calls.size() == 3 && calls[2].method == "postNotificationNative failed" &&
                     calls[2].args.find("UnsatisfiedLinkError") != std::string::npos;
  EXPECT_EQ(failedEntry, !bound);
}

struct BitmapSize {
  int width = -1;
  int height = -1;
  int bytes = -1;
};

// The size that createTextBitmap handed to nativeInitBitmapDC, read from the record.
BitmapSize handedSize() {
  BitmapSize size;
  for (const shell_host::ShellCall& call : shell_host::recordedCalls()) {
    if (call.method == "nativeInitBitmapDC") {
      std::sscanf(call.args.c_str(), "%d, %d, byte[%d]", &size.width, &size.height, &size.bytes);
    }
  }
  return size;
}

TEST_F(ShellEchoTest, TextBitmapHandsTheCoreABufferOfTheLabelsSize) {
  struct Case {
    const char* text;
    int width, height;  // asked for; 0 takes the text's extent
  };
  const Case cases[] = {{"Hello", 100, 30}, {"Hello", 0, 0}, {"Hello", 0, 40}, {"", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    shell_host::clearRecordedCalls();
    callStatic(env, kEngineBitmap, "createTextBitmap", "(Ljava/lang/String;Ljava/lang/String;IIIIZI)V",
             {objectArg(text(c.text)), objectArg(text("Arial")), intArg(20), intArg(0x33), intArg(c.width),
              intArg(c.height), boolArg(false), intArg(0)});
    const auto calls = shell_host::recordedCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "createTextBitmap");
    EXPECT_EQ(calls[0].args, "\"" + std::string(c.text) + "\", \"Arial\", 20, 51, " + std::to_string(c.width) +
                                 ", " + std::to_string(c.height) + ", false, 0");

    const BitmapSize size = handedSize();
    if (*c.text == '\0') {
      EXPECT_EQ(size.width, 0);
      EXPECT_EQ(size.height, 0);
    } else {
      if (c.width > 0) {
        EXPECT_EQ(size.width, c.width);
      }
      if (c.height > 0) {
        EXPECT_EQ(size.height, c.height);
      }
      EXPECT_GT(size.width, 20);  // five letters at 20 points
      EXPECT_GT(size.height, 10);
    }
    EXPECT_EQ(size.bytes, size.width * size.height * 4);
  }
}

TEST_F(ShellEchoTest, TwoLinesMeasureTallerThanOne) {
  auto measuredHeight = [this](const char* label) {
    shell_host::clearRecordedCalls();
    callStatic(env, kEngineBitmap, "createTextBitmap", "(Ljava/lang/String;Ljava/lang/String;IIIIZI)V",
             {objectArg(text(label)), objectArg(text("")), intArg(16), intArg(0x31), intArg(0), intArg(0),
              boolArg(false), intArg(0)});
    return handedSize().height;
  };
  EXPECT_GT(measuredHeight("one\ntwo"), measuredHeight("one"));
}

// The pixels themselves, straight from the renderer: RGBA, alpha premultiplied, white text,
// and the outline in the colour given with the flag.
struct Pixels {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
};

Pixels render(JNIEnv* env, const char* label, bool outline, int colour, const char* fontName = "") {
  Pixels out;
  jclass cls = env->FindClass("org/dorva/shell/TextBitmap");
  jmethodID renderId =
      env->GetStaticMethodID(cls, "render", "(Ljava/lang/String;Ljava/lang/String;IIIIZI)Lorg/dorva/shell/TextBitmap;");
  jobject bitmap = env->CallStaticObjectMethod(cls, renderId, dorva_bridge::newJavaString(env, label),
                                               dorva_bridge::newJavaString(env, fontName), 24,
                                               0x33, 60, 40, outline ? JNI_TRUE : JNI_FALSE, colour);
  if (env->ExceptionCheck() || bitmap == nullptr) {
    env->ExceptionDescribe();
    ADD_FAILURE() << "TextBitmap.render failed";
    return out;
  }
  out.width = env->GetIntField(bitmap, env->GetFieldID(cls, "width", "I"));
  out.height = env->GetIntField(bitmap, env->GetFieldID(cls, "height", "I"));
  auto pixels = static_cast<jbyteArray>(env->GetObjectField(bitmap, env->GetFieldID(cls, "pixels", "[B")));
  out.rgba.resize(env->GetArrayLength(pixels));
  env->GetByteArrayRegion(pixels, 0, static_cast<jsize>(out.rgba.size()), reinterpret_cast<jbyte*>(out.rgba.data()));
  return out;
}

TEST_F(ShellEchoTest, TextIsDrawnWhiteWithAnOutlineInTheGivenColour) {
  for (bool outline : {false, true}) {
    SCOPED_TRACE(outline ? "outline" : "plain");
    const Pixels pixels = render(env, "HP", outline, 0xFF0000);
    ASSERT_EQ(pixels.width, 60);
    ASSERT_EQ(pixels.height, 40);
    ASSERT_EQ(pixels.rgba.size(), 60u * 40u * 4u);
    int opaqueWhite = 0, reddish = 0, unpremultiplied = 0;
    for (size_t i = 0; i < pixels.rgba.size(); i += 4) {
      const int r = pixels.rgba[i], g = pixels.rgba[i + 1], b = pixels.rgba[i + 2], a = pixels.rgba[i + 3];
      if (r > a || g > a || b > a) ++unpremultiplied;
      if (a == 255 && r == 255 && g == 255 && b == 255) ++opaqueWhite;
      if (a > 0 && r > g + 64) ++reddish;
    }
    EXPECT_GT(opaqueWhite, 0);
    EXPECT_EQ(unpremultiplied, 0);
    EXPECT_EQ(reddish > 0, outline);
  }
}

// The default font draws Chinese and Latin text alike, and a named font that
// lacks the characters gives way to it: a name has ink, and two different
// names are not the same row of missing-glyph boxes.
TEST_F(ShellEchoTest, ChineseAndLatinNamesAreDrawnInAnyFont) {
  const auto inked = [](const Pixels& pixels) {
    int count = 0;
    for (size_t i = 3; i < pixels.rgba.size(); i += 4) count += pixels.rgba[i] > 128;
    return count;
  };
  for (const char* fontName : {"", "DejaVu Sans", "No Such Font"}) {
    SCOPED_TRACE(fontName);
    const Pixels caoCao = render(env, "曹操", false, 0, fontName);
    const Pixels caoCaoCao = render(env, "曹曹", false, 0, fontName);
    const Pixels zhaoYun = render(env, "Zhao Yun", false, 0, fontName);
    EXPECT_GT(inked(caoCao), 60);
    EXPECT_GT(inked(zhaoYun), 60);
    EXPECT_NE(caoCao.rgba, caoCaoCao.rgba);
  }
}

}  // namespace
