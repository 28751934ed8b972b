// The root of a tree the director runs: the size of the window, its anchor
// at the centre as a pivot only.
#pragma once

#include "host/engine/Node.h"

namespace engine {

class Scene : public Node {
 public:
  static Scene* node();
  Scene();
  bool init() override;
};

}  // namespace engine
