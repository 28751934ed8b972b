// What the officer and battle sprite suites share: the generated assets as
// the resource root, a 960 x 540 window with a running scene, the screen-size
// variant of a large screen, the officer table loaded as the map layer loads
// it, and every cache empty before and after each test. A GL variant makes a
// real GL ES 1.1 context the director's view and reads frames back.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "citymap/DVDataDictionaries.h"
#include "citymap/DVRootLayer.h"
#include "host/android/EGLView.h"
#include "host/android/LogCapture.h"
#include "host/engine/Engine.h"
#include "model/dorvamodel.pb.h"
#include "platform/services/DVPlistFileCache.h"

namespace figure_test {

// An officer of a kind wearing the equipment (xml id, level), in list order.
inline dorva_model::Officer officerWith(int xmlId, std::initializer_list<std::pair<int, int>> equips = {}) {
  dorva_model::Officer officer;
  officer.set_xmlid(xmlId);
  for (const auto& [equipId, level] : equips) {
    dorva_model::Equip* equip = officer.add_equiplist();
    equip->set_xmlid(equipId);
    equip->set_level(level);
  }
  return officer;
}

// Changes what the property-list cache reads: edit(name, dictionary) may
// change a dictionary read from the assets, editArray an array.
struct ListEdits {
  std::function<void(const std::string& name, engine::Dictionary*)> dictionary;
  std::function<engine::Array*(const std::string& name, engine::Array*)> array;
};

inline void installListEdits(const ListEdits& edits) {
  DVPlistReader reader = defaultPlistReader();
  DVPlistReader base = reader;
  const std::string root = DORVA_ASSETS_DIR "/";
  auto nameOf = [root](const std::string& path) { return path.compare(0, root.size(), root) == 0 ? path.substr(root.size()) : path; };
  reader.dictionaryWithContentsOfFile = [base, edits, nameOf](const std::string& path) {
    engine::Dictionary* read = base.dictionaryWithContentsOfFile(path);
    if (read && edits.dictionary) edits.dictionary(nameOf(path), read);
    return read;
  };
  reader.arrayWithContentsOfFile = [base, edits, nameOf](const std::string& path) {
    engine::Array* read = base.arrayWithContentsOfFile(path);
    return edits.array ? edits.array(nameOf(path), read) : read;
  };
  DVPlistFileCache::setReader(reader);
}

inline engine::Dictionary* entryOf(engine::Dictionary* dictionary, const std::string& key) {
  return dynamic_cast<engine::Dictionary*>(dictionary->objectForKey(key));
}

inline void setText(engine::Dictionary* dictionary, const std::string& key, const std::string& text) {
  dictionary->setObject(engine::String::create(text), key);
}

inline bool isFinite(const engine::Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

class FigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::setResourcePath(DORVA_ASSETS_DIR "/");
    reset();
    director()->setWinSize(engine::Size(960, 540));
    director()->end();
    director()->step(0);
    scene = engine::Scene::node();
    director()->runWithScene(scene);
    director()->step(0);
    setOfficerDictionary(DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("officerdata.plist"));
    android_host::startLogCapture();
  }
  void TearDown() override {
    android_host::stopLogCapture();
    director()->end();
    director()->step(0);
    reset();
  }

  static engine::Director* director() { return engine::Director::sharedDirector(); }
  static engine::SpriteFrameCache* frames() { return engine::SpriteFrameCache::sharedSpriteFrameCache(); }
  static void steps(int count, float dt) {
    for (int i = 0; i < count; ++i) director()->step(dt);
  }

  engine::Scene* scene = nullptr;

 private:
  static void reset() {
    isHighScreen = true;
    intVersion = 48;
    mulResolution = 1.0f;
    setOfficerDictionary(nullptr);
    DVPlistFileCache::setReader(defaultPlistReader());
    DVPlistFileCache::purgeSharedPlistFileCache();
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    engine::TextureCache::purgeSharedTextureCache();
    engine::AutoreleasePool::sharedPool()->drain();
  }
};

struct Rgba {
  int r, g, b, a;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& p) {
  return out << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

inline bool near(const Rgba& p, int r, int g, int b, int tolerance = 3) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// A figure test that draws: the EGL pbuffer of kWidth x kHeight is the view.
class FigureGLTest : public FigureTest {
 protected:
  static constexpr int kWidth = 128;
  static constexpr int kHeight = 128;

  void SetUp() override {
    FigureTest::SetUp();
    ASSERT_TRUE(view()->setFrameWidthAndHeight(kWidth, kHeight));
    director()->setOpenGLView(view());
  }
  void TearDown() override {
    director()->setOpenGLView(nullptr);
    view()->destroyContext();
    FigureTest::TearDown();
  }

  static android_host::EGLView* view() { return android_host::EGLView::sharedOpenGLView(); }

  void drawFrame() {
    director()->step(0);
    frame = view()->readPixels();
  }
  // At window coordinates, origin bottom left.
  Rgba at(int x, int y) const {
    const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
    if (frame.size() < i + 4) return {-1, -1, -1, -1};
    return {frame[i], frame[i + 1], frame[i + 2], frame[i + 3]};
  }

  std::vector<uint8_t> frame;
};

}  // namespace figure_test
