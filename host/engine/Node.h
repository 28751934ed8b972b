// The scene-graph node: a place in the tree with a transform, timers and
// actions.
//
// Children are kept in drawing order: by z order, and among equal z orders
// in the order they were added (or last reordered). A node added to a
// running parent enters at once. onEnter resumes the node's timers and
// actions, onExit pauses them; cleanup stops them for good. The transform to
// the parent is cached and recomputed after a setter changed it; drawing
// and the conversions between coordinate spaces both use it.
//
// Positions, sizes and anchors are in points; the transforms are in pixels
// (points times the director's content scale factor).
//
// Rendering thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "host/engine/AffineTransform.h"
#include "host/engine/Color.h"
#include "host/engine/Geometry.h"
#include "host/engine/Object.h"
#include "host/engine/Scheduler.h"
#include "host/engine/Selector.h"

namespace engine {

class Action;
class Touch;

constexpr int kNodeTagInvalid = -1;

class Node : public Object {
 public:
  static Node* node();
  Node();
  ~Node() override;
  virtual bool init();

  // --- Tree ---
  // A child that already has a parent is refused (logged).
  void addChild(Node* child);
  void addChild(Node* child, int zOrder);
  void addChild(Node* child, int zOrder, int tag);
  void removeFromParentAndCleanup(bool cleanup = true);
  void removeChild(Node* child, bool cleanup = true);
  // Removes the first child with the tag.
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildrenWithCleanup(bool cleanup = true);
  // The child moves to its new z order, after the children already there.
  void reorderChild(Node* child, int zOrder);
  // The first child with the tag, null when none has it.
  Node* getChildByTag(int tag) const;
  const std::vector<Node*>& getChildren() const { return m_children; }
  unsigned getChildrenCount() const { return static_cast<unsigned>(m_children.size()); }
  Node* getParent() const { return m_parent; }

  // --- Lifecycle ---
  virtual void onEnter();
  virtual void onExit();
  // Stops actions and timers of this node and of its children.
  virtual void cleanup();
  bool isRunning() const { return m_isRunning; }

  // --- Drawing ---
  virtual void draw();
  // Children with negative z, then this node, then the other children; while
  // the director draws a frame, each in its own coordinates (GLState).
  virtual void visit();

  // --- Properties ---
  virtual void setPosition(const Point& position);
  const Point& getPosition() const { return m_position; }
  Point getPositionInPixels() const;
  // Normalised: (0, 0) bottom left, (1, 1) top right of the content.
  virtual void setAnchorPoint(const Point& anchor);
  const Point& getAnchorPoint() const { return m_anchorPoint; }
  Point getAnchorPointInPoints() const;
  Point getAnchorPointInPixels() const;
  // On: the anchor point stands at the position. Off (layers, scenes): the
  // content's origin stands at the position and the anchor is only the pivot.
  void setIsRelativeAnchorPoint(bool relative);
  bool getIsRelativeAnchorPoint() const { return m_isRelativeAnchorPoint; }
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return m_contentSize; }
  Size getContentSizeInPixels() const;
  virtual void setScale(float scale);
  // The x scale (the two are equal unless set apart).
  float getScale() const { return m_scaleX; }
  virtual void setScaleX(float scale);
  float getScaleX() const { return m_scaleX; }
  virtual void setScaleY(float scale);
  float getScaleY() const { return m_scaleY; }
  // Degrees, clockwise.
  virtual void setRotation(float degrees);
  float getRotation() const { return m_rotation; }
  virtual void setSkewX(float degrees);
  float getSkewX() const { return m_skewX; }
  virtual void setSkewY(float degrees);
  float getSkewY() const { return m_skewY; }
  virtual void setIsVisible(bool visible);
  bool isVisible() const { return m_isVisible; }
  int getZOrder() const { return m_zOrder; }
  void setTag(int tag) { m_tag = tag; }
  int getTag() const { return m_tag; }
  virtual void setOpacity(uint8_t opacity);
  virtual uint8_t getOpacity() const { return m_opacity; }
  virtual void setColor(const Color3B& color);
  virtual const Color3B& getColor() const { return m_color; }

  // --- Transforms and coordinate spaces ---
  virtual AffineTransform nodeToParentTransform();
  AffineTransform parentToNodeTransform();
  AffineTransform nodeToWorldTransform();
  AffineTransform worldToNodeTransform();
  Point convertToNodeSpace(const Point& worldPoint);
  Point convertToWorldSpace(const Point& nodePoint);
  // The same, relative to the anchor point.
  Point convertToNodeSpaceAR(const Point& worldPoint);
  Point convertToWorldSpaceAR(const Point& nodePoint);
  // A touch (view coordinates) in this node's space.
  Point convertTouchToNodeSpace(const Touch* touch);
  // The content rectangle in the parent's space, in points.
  Rect boundingBox();

  // --- Actions ---
  // Starts the action on this node (paused while the node is off the stage).
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag);
  unsigned numberOfRunningActions();
  std::vector<Action*> getRunningActions();

  // --- Timers ---
  // A repeating timer, paused while the node is off the stage.
  void schedule(FloatSelector selector, float interval = 0);
  void unschedule(FloatSelector selector);
  void unscheduleAllSelectors();
  std::vector<TimerInfo> getScheduledTimers();
  void pauseSchedulerAndActions();
  void resumeSchedulerAndActions();

 protected:
  // The node transform with `inner` applied right after the anchor offset
  // (before scale, skew, rotation and position); no inner matrix when null.
  AffineTransform makeTransform(const AffineTransform* inner) const;
  void markTransformDirty();

  AffineTransform m_transform = affineTransformIdentity();
  AffineTransform m_inverse = affineTransformIdentity();
  bool m_isTransformDirty = true;
  bool m_isInverseDirty = true;

 private:
  void insertChild(Node* child, int zOrder);
  void detachChild(Node* child, bool cleanup);

  Point m_position;
  Point m_anchorPoint;
  Point m_anchorPointInPoints;
  Size m_contentSize;
  bool m_isRelativeAnchorPoint = true;
  float m_scaleX = 1;
  float m_scaleY = 1;
  float m_rotation = 0;
  float m_skewX = 0;
  float m_skewY = 0;
  bool m_isVisible = true;
  int m_zOrder = 0;
  int m_tag = kNodeTagInvalid;
  uint8_t m_opacity = 255;
  Color3B m_color;
  bool m_isRunning = false;
  Node* m_parent = nullptr;
  std::vector<Node*> m_children;  // retained, in drawing order
};

}  // namespace engine
