/*
 * Keeps the tree, the running state and the coordinate maths of the scene graph. A child enters
 * the list through addChild, which takes a reference, and that reference is given back by
 * detachChild or by the destructor. The running flag ties the tree to time: it decides whether an
 * added child enters at once and whether new actions and timers start paused. Setters that affect
 * geometry store their value and mark the two cached matrices dirty; the next caller that asks for
 * a matrix has it rebuilt.
 */
#include "host/engine/Node.h"

#include <android/log.h>

#include <algorithm>
#include <cmath>

#include "host/engine/Action.h"
#include "host/engine/ActionManager.h"
#include "host/engine/Director.h"
#include "host/engine/GLState.h"
#include "host/engine/Touch.h"

namespace engine {
namespace {

const char* kTag = "node";

float contentScale() { return Director::sharedDirector()->getContentScaleFactor(); }

}  // namespace

Node* Node::node() { return createWithInit<Node>(); }

Node::Node() = default;

Node::~Node() {
  // A child that someone else still retains outlives this node, so its parent pointer is cleared
  // first; otherwise it would point at freed memory. No onExit or cleanup is run on the children
  // here.
  for (Node* child : m_children) {
    child->m_parent = nullptr;
    child->release();
  }
}

bool Node::init() { return true; }

// --- Tree ---

void Node::addChild(Node* child) { addChild(child, child ? child->m_zOrder : 0, child ? child->m_tag : 0); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->m_tag : 0); }

void Node::addChild(Node* child, int zOrder, int tag) {
  if (!child) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "addChild: no child");
    return;
  }
  // A node stands in one list at most, since it has a single parent pointer. To move it, remove it
  // from the old parent first.
  if (child->m_parent) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "addChild: the child already has a parent");
    return;
  }
  child->retain();
  child->m_tag = tag;
  child->m_parent = this;
  insertChild(child, zOrder);
  // Last, so that the child's onEnter already finds its parent, its tag and its place in the list.
  if (m_isRunning) child->onEnter();
}

void Node::insertChild(Node* child, int zOrder) {
  child->m_zOrder = zOrder;
  // After every child of the same z order: equal z orders keep insertion order.
  auto position = std::upper_bound(m_children.begin(), m_children.end(), zOrder,
                                   [](int z, const Node* other) { return z < other->m_zOrder; });
  // With z orders -1, 0, 0, 2 a new child at 0 goes in at index 3, just before the 2. The search
  // relies on the list being sorted already.
  m_children.insert(position, child);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || std::find(m_children.begin(), m_children.end(), child) == m_children.end()) return;
  detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  Node* child = getChildByTag(tag);
  if (!child) {
    __android_log_print(ANDROID_LOG_DEBUG, kTag, "removeChildByTag: no child with tag %d", tag);
    return;
  }
  detachChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!m_children.empty()) detachChild(m_children.back(), cleanup);
}

// The child leaves the list first, so that its onExit may touch this node's
// children (even remove itself again) safely.
void Node::detachChild(Node* child, bool cleanup) {
  // The child must be in the list, as erasing the end iterator is undefined; the three callers
  // pass only current children. The list's reference is not released yet, so the child stays alive
  // through onExit and cleanup.
  m_children.erase(std::find(m_children.begin(), m_children.end(), child));
  if (m_isRunning) child->onExit();
  if (cleanup) child->cleanup();
  child->m_parent = nullptr;
  // May delete the child, so nothing after this may use it.
  child->release();
}

void Node::reorderChild(Node* child, int zOrder) {
  auto it = std::find(m_children.begin(), m_children.end(), child);
  if (it == m_children.end()) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "reorderChild: not a child of this node");
    return;
  }
  // The list's reference passes over to the new place, so there is no retain or release, and the
  // child neither exits nor enters.
  m_children.erase(it);
  insertChild(child, zOrder);
}

Node* Node::getChildByTag(int tag) const {
  for (Node* child : m_children) {
    if (child->m_tag == tag) return child;
  }
  return nullptr;
}

// --- Lifecycle ---
// Children are walked by index and checked, since callbacks may change the list.

void Node::onEnter() {
  // Set before the walk, so a child added by a callback during it enters through addChild; the
  // check in the loop then keeps it from entering twice.
  m_isRunning = true;
  for (std::size_t i = 0; i < m_children.size(); ++i) {
    if (!m_children[i]->m_isRunning) m_children[i]->onEnter();
  }
  resumeSchedulerAndActions();
}

void Node::onExit() {
  pauseSchedulerAndActions();
  m_isRunning = false;
  for (std::size_t i = 0; i < m_children.size(); ++i) {
    if (m_children[i]->m_isRunning) m_children[i]->onExit();
  }
}

void Node::cleanup() {
  stopAllActions();
  // Unlike onExit, this also reaches children that are not running, so a subtree already off the
  // stage can still be cleaned up.
  unscheduleAllSelectors();
  for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->cleanup();
}

// --- Drawing ---

void Node::draw() {}

void Node::visit() {
  if (!m_isVisible) return;
  // while a frame is drawn, the node's own coordinates are GL's
  const bool drawing = GLState::isDrawing();
  if (drawing) GLState::pushTransform(nodeToParentTransform());
  std::size_t i = 0;
  // The index carries on into the second loop, which splits the sorted list at z order 0. With z
  // orders -2, -1, 0, 3 the node itself is drawn after -1 and before 0.
  for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i) m_children[i]->visit();
  if (drawing) GLState::applyTransform();
  draw();
  for (; i < m_children.size(); ++i) m_children[i]->visit();
  if (drawing) GLState::popTransform();
}

// --- Properties ---

void Node::markTransformDirty() {
  // Two flags, because the matrices are rebuilt separately: asking for the forward one leaves the
  // inverse stale until it is asked for too.
  m_isTransformDirty = true;
  m_isInverseDirty = true;
}

void Node::setPosition(const Point& position) {
  m_position = position;
  markTransformDirty();
}

Point Node::getPositionInPixels() const { return m_position * contentScale(); }

void Node::setAnchorPoint(const Point& anchor) {
  m_anchorPoint = anchor;
  // The same product is kept up in setContentSize, so anchor and size can be set in either order.
  // A 200 by 100 node with anchor (0.5, 0.5) gets (100, 50).
  m_anchorPointInPoints = Point(m_contentSize.width * anchor.x, m_contentSize.height * anchor.y);
  markTransformDirty();
}

Point Node::getAnchorPointInPoints() const { return m_anchorPointInPoints; }

Point Node::getAnchorPointInPixels() const { return m_anchorPointInPoints * contentScale(); }

void Node::setIsRelativeAnchorPoint(bool relative) {
  m_isRelativeAnchorPoint = relative;
  markTransformDirty();
}

void Node::setContentSize(const Size& size) {
  m_contentSize = size;
  m_anchorPointInPoints = Point(size.width * m_anchorPoint.x, size.height * m_anchorPoint.y);
  markTransformDirty();
}

Size Node::getContentSizeInPixels() const { return m_contentSize * contentScale(); }

void Node::setScale(float scale) {
  m_scaleX = scale;
  m_scaleY = scale;
  markTransformDirty();
}

void Node::setScaleX(float scale) {
  m_scaleX = scale;
  markTransformDirty();
}

void Node::setScaleY(float scale) {
  m_scaleY = scale;
  markTransformDirty();
}

void Node::setRotation(float degrees) {
  m_rotation = degrees;
  markTransformDirty();
}

void Node::setSkewX(float degrees) {
  m_skewX = degrees;
  markTransformDirty();
}

void Node::setSkewY(float degrees) {
  m_skewY = degrees;
  markTransformDirty();
}

void Node::setIsVisible(bool visible) { m_isVisible = visible; }

void Node::setOpacity(uint8_t opacity) { m_opacity = opacity; }

void Node::setColor(const Color3B& color) { m_color = color; }

// --- Transforms ---

AffineTransform Node::makeTransform(const AffineTransform* inner) const {
  float scale = contentScale();
  Point anchor = m_anchorPointInPoints * scale;
  Point position = m_position * scale;
  bool hasAnchor = anchor != Point();

  // Built from the last step back to the first: each call puts its step
  // before the ones already in the matrix.
  AffineTransform t = affineTransformIdentity();
  // Cancels the anchor offset at the end of this method when there is no rotation, skew or scale,
  // so the content's origin lands on the position and the anchor acts only as the pivot.
  if (!m_isRelativeAnchorPoint && hasAnchor) t = affineTransformTranslate(t, anchor.x, anchor.y);
  if (position != Point()) t = affineTransformTranslate(t, position.x, position.y);
  // Negated because m_rotation counts clockwise, while a positive angle in the matrix turns
  // counter-clockwise with y pointing up.
  if (m_rotation != 0) t = affineTransformRotate(t, -m_rotation * kDegreesToRadians);
  if (m_skewX != 0 || m_skewY != 0) {
    // The tangents sit off the diagonal: a skew along x shifts x in proportion to y, so 45 degrees
    // moves a point at height 10 by 10.
    AffineTransform skew = affineTransformMake(1, std::tan(m_skewY * kDegreesToRadians),
                                               std::tan(m_skewX * kDegreesToRadians), 1, 0, 0);
    t = affineTransformConcat(skew, t);
  }
  if (m_scaleX != 1 || m_scaleY != 1) t = affineTransformScale(t, m_scaleX, m_scaleY);
  if (inner) t = affineTransformConcat(*inner, t);
  // Last in the code but first to act on a point: it brings the anchor to the origin, so that
  // scale, skew and rotation all turn about it.
  if (hasAnchor) t = affineTransformTranslate(t, -anchor.x, -anchor.y);
  return t;
}

AffineTransform Node::nodeToParentTransform() {
  if (m_isTransformDirty) {
    m_transform = makeTransform(nullptr);
    m_isTransformDirty = false;
  }
  return m_transform;
}

AffineTransform Node::parentToNodeTransform() {
  if (m_isInverseDirty) {
    // Goes through the virtual method, so a subclass that overrides the forward matrix gets a
    // matching inverse.
    m_inverse = affineTransformInvert(nodeToParentTransform());
    m_isInverseDirty = false;
  }
  return m_inverse;
}

AffineTransform Node::nodeToWorldTransform() {
  AffineTransform t = nodeToParentTransform();
  // Each parent's matrix is applied after those below it, from this node up to and including the
  // root.
  for (Node* p = m_parent; p; p = p->m_parent) t = affineTransformConcat(t, p->nodeToParentTransform());
  return t;
}

AffineTransform Node::worldToNodeTransform() { return affineTransformInvert(nodeToWorldTransform()); }

Point Node::convertToNodeSpace(const Point& worldPoint) {
  float scale = contentScale();
  // The matrices work in pixels and the callers in points. With a scale of 2, the point (10, 20)
  // goes in as (20, 40), and the result is halved on the way out.
  Point pixels = pointApplyAffineTransform(worldPoint * scale, worldToNodeTransform());
  return pixels * (1 / scale);
}

Point Node::convertToWorldSpace(const Point& nodePoint) {
  float scale = contentScale();
  Point pixels = pointApplyAffineTransform(nodePoint * scale, nodeToWorldTransform());
  return pixels * (1 / scale);
}

Point Node::convertToNodeSpaceAR(const Point& worldPoint) {
  return convertToNodeSpace(worldPoint) - m_anchorPointInPoints;
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) {
  // The offset is added before the conversion, as it is measured in this node's space and must be
  // rotated and scaled with it.
  return convertToWorldSpace(nodePoint + m_anchorPointInPoints);
}

Point Node::convertTouchToNodeSpace(const Touch* touch) {
  if (!touch) return Point();
  return convertToNodeSpace(Director::sharedDirector()->convertToGL(touch->locationInView()));
}

Rect Node::boundingBox() {
  float scale = contentScale();
  // Size and matrix are both in pixels here; the result is brought back to points below.
  Rect pixels = rectApplyAffineTransform(Rect(Point(), getContentSizeInPixels()), nodeToParentTransform());
  return Rect(pixels.origin * (1 / scale), pixels.size * (1 / scale));
}

// --- Actions ---

Action* Node::runAction(Action* action) {
  if (!action) {
    __android_log_print(ANDROID_LOG_ERROR, kTag, "runAction: no action");
    return nullptr;
  }
  // The last argument starts the action paused when the node is off the stage; onEnter resumes it.
  // An action run before the node is added therefore waits for the node to enter.
  ActionManager::sharedManager()->addAction(action, this, !m_isRunning);
  return action;
}

void Node::stopAllActions() { ActionManager::sharedManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { ActionManager::sharedManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { ActionManager::sharedManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) { return ActionManager::sharedManager()->getActionByTag(tag, this); }

unsigned Node::numberOfRunningActions() {
  return ActionManager::sharedManager()->numberOfRunningActionsInTarget(this);
}

std::vector<Action*> Node::getRunningActions() { return ActionManager::sharedManager()->actionsForTarget(this); }

// --- Timers ---

void Node::schedule(FloatSelector selector, float interval) {
  // Paused on the same condition as in runAction, and resumed by the same call in onEnter.
  Scheduler::sharedScheduler()->scheduleSelector(selector, this, interval, !m_isRunning, true);
}

void Node::unschedule(FloatSelector selector) { Scheduler::sharedScheduler()->unscheduleSelector(selector, this); }

void Node::unscheduleAllSelectors() { Scheduler::sharedScheduler()->unscheduleAllSelectorsForTarget(this); }

std::vector<TimerInfo> Node::getScheduledTimers() { return Scheduler::sharedScheduler()->timersForTarget(this); }

void Node::pauseSchedulerAndActions() {
  // Timers and actions live in two separate managers, so both must be told, here and in the resume
  // below, or one kind would go on without the other.
  Scheduler::sharedScheduler()->pauseTarget(this);
  ActionManager::sharedManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
  Scheduler::sharedScheduler()->resumeTarget(this);
  ActionManager::sharedManager()->resumeTarget(this);
}

}  // namespace engine
