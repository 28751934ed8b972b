// The crusade's scene, pushed over the city scene: a plain layer holding the
// crusade map (kept in taoFa). Making it hides the city (map and panel take
// no touches, the panel hides).
//
// Rendering thread only.
#pragma once

namespace engine {
class Scene;
}

class DVTaofaScene {
 public:
  // The scene (not pushed: the caller pushes it); null when the map cannot
  // be made, and then the city stays as it is.
  static engine::Scene* scene();
  // Leaves the live crusade scene once: it pops itself (at once when it is
  // the running scene, else when it runs again), the city takes touches, the
  // panel shows and the shown city is reloaded. Without a live crusade
  // nothing happens.
  static void back();
};
