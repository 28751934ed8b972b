// Drawing 2,000 textured sprites of one sheet into the EGL pbuffer (Mesa's GL
// ES 1.1): the engine's visit and draw of the scene, against a plain loop
// that issues the same quads straight to GL in the same context (each quad
// already in window coordinates, one draw call each, no tree). Both wait for
// the frame with glFinish. The engine's cost over the plain loop is the tree
// walk, the transforms and the per-node matrix loads.
#include <benchmark/benchmark.h>
#include <GLES/gl.h>

#include <vector>

#include "bench/BenchWindow.h"
#include "host/android/EGLView.h"
#include "host/engine/Engine.h"

using namespace engine;

namespace {

constexpr int kSprites = 2000;
constexpr int kSheetSide = 256;
constexpr int kFrameSide = 32;
using bench_window::kHeight;
using bench_window::kWidth;

// The window with a current context, and a sheet of 64 frames in the frame cache.
void setUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  bench_window::open();

  std::vector<uint8_t> pixels(static_cast<size_t>(kSheetSide) * kSheetSide * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    const size_t x = (i / 4) % kSheetSide;
    const size_t y = (i / 4) / kSheetSide;
    pixels[i] = static_cast<uint8_t>(x);
    pixels[i + 1] = static_cast<uint8_t>(y);
    pixels[i + 2] = 128;
    pixels[i + 3] = 255;
  }
  Image* image = new Image();
  image->initWithRawData(pixels.data(), kSheetSide, kSheetSide, true);
  Texture2D* sheet = TextureCache::sharedTextureCache()->addUIImage(image, "bench/sheet.png");
  image->release();
  for (int frame = 0; frame < (kSheetSide / kFrameSide) * (kSheetSide / kFrameSide); ++frame) {
    const Rect rect(static_cast<float>(frame % 8 * kFrameSide), static_cast<float>(frame / 8 * kFrameSide),
                    kFrameSide, kFrameSide);
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(SpriteFrame::frameWithTexture(sheet, rect),
                                                               "frame" + std::to_string(frame));
  }
}

// 2,000 sprites across the window, some turned and scaled, in a few z orders.
Scene* makeScene() {
  Scene* scene = Scene::node();
  for (int i = 0; i < kSprites; ++i) {
    Sprite* sprite = Sprite::spriteWithSpriteFrameName("frame" + std::to_string(i % 64));
    sprite->setPosition(Point(static_cast<float>((i * 37) % kWidth), static_cast<float>((i * 53) % kHeight)));
    if (i % 3 == 0) sprite->setRotation(static_cast<float>(i % 360));
    if (i % 5 == 0) sprite->setScale(1.25f);
    scene->addChild(sprite, i % 4);
  }
  return scene;
}

void BM_EngineDraw(benchmark::State& state) {
  setUpOnce();
  Director* director = Director::sharedDirector();
  director->runWithScene(makeScene());
  director->step(0);
  glFinish();
  for (auto _ : state) {
    director->step(1.0f / 60);
    glFinish();
  }
  state.counters["per_sprite"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSprites,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  director->end();
  director->step(0);
}

void BM_PlainGLDraw(benchmark::State& state) {
  setUpOnce();
  // the same quads, moved into window coordinates once, in drawing order
  Scene* scene = makeScene();
  scene->retain();
  std::vector<TexturedQuad> quads;
  Texture2D* texture = nullptr;
  for (Node* child : scene->getChildren()) {
    Sprite* sprite = static_cast<Sprite*>(child);
    texture = sprite->getTexture();
    const AffineTransform t = sprite->nodeToWorldTransform();
    TexturedQuad quad = sprite->getQuad();
    for (TexturedVertex* corner : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) {
      const Point p = pointApplyAffineTransform(Point(corner->x, corner->y), t);
      corner->x = p.x;
      corner->y = p.y;
    }
    quads.push_back(quad);
  }
  const GLuint name = texture->getName();
  Director::sharedDirector()->setGLDefaultValues();

  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    for (const TexturedQuad& quad : quads) {
      glBindTexture(GL_TEXTURE_2D, name);
      glVertexPointer(2, GL_FLOAT, sizeof(TexturedVertex), &quad.bl.x);
      glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(TexturedVertex), &quad.bl.r);
      glTexCoordPointer(2, GL_FLOAT, sizeof(TexturedVertex), &quad.bl.u);
      glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    android_host::EGLView::sharedOpenGLView()->swapBuffers();
    glFinish();
  }
  state.counters["per_sprite"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSprites,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  scene->release();
}

BENCHMARK(BM_EngineDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainGLDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
