// The world campaign's scene, pushed over the city scene with the enemies
// reply: the campaign map under the root layer with the chapter buttons.
// isZhengZhanInStack is true from the scene's making until it has left.
//
// Rendering thread only.
#pragma once

struct json_object;

namespace engine {
class Scene;
}

class DVZhengZhanScene {
 public:
  // The scene for the reply (not pushed: the caller pushes it). The city
  // under it stops taking touches and the panel hides.
  static engine::Scene* scene(json_object* reply);
  // Leaves the live campaign scene once: it pops itself (at once when it is
  // the running scene, else when it runs again), the city takes touches and
  // the panel shows, the shell's collection drawer closes. Without a live
  // campaign scene nothing happens. The city is not reloaded.
  static void back();
};

// True while the campaign scene is on the director's stack.
extern bool isZhengZhanInStack;
