// The pose format of the officer figures.
//
// A pose is a dictionary from part names to entries of six decimal texts:
// "a", "b", "c", "d" (the part's 2x2 matrix) and "tx", "ty" (its offset in
// authoring pixels at full size), all in the authoring space whose y axis
// points down. A pose list is an array of poses, one property-list file per
// action ("officeranim/stand.plist"); its length is the number of leading
// entries that are poses.
//
// Rendering thread only, like the dictionaries it reads.
#pragma once

#include <array>
#include <string>

namespace engine {
class Array;
class Dictionary;
class Object;
}  // namespace engine

// The figure's 29 parts, in the order in which a pose is laid out.
enum class OfficerPart : int {
  ArmBottomLeft, ArmBottomRight, ArmTopLeft, ArmTopRight, Body, Head, Helmet, Weapon, LegLeft, LegRight,
  HorseBell, HorseBody, HorseHead, HorseLbFoot, HorseLbLegB, HorseLbLegT, HorseLfFoot, HorseLfLegB, HorseLfLegT,
  HorseMane, HorseNeck, HorseRbFoot, HorseRbLegB, HorseRbLegT, HorseRfFoot, HorseRfLegB, HorseRfLegT, HorseTail,
  Shadow,
};
constexpr int kOfficerPartCount = 29;

// The pose key of each part ("arm_bottomleft" ... "shadow"), by OfficerPart.
extern const std::array<const char*, kOfficerPartCount> kOfficerPartKeys;
inline const char* officerPartKey(OfficerPart part) { return kOfficerPartKeys[static_cast<int>(part)]; }

// One part's entry of a pose: the matrix values and the offset, as read.
struct PoseEntry {
  float a = 1, b = 0, c = 0, d = 1;
  float tx = 0, ty = 0;
};

// The entry's six values, each read with the C library's decimal conversion
// in the C locale and narrowed to float (text that is no number reads 0).
// False when the entry is no dictionary or lacks one of the six.
bool readPoseEntry(const engine::Object* entry, PoseEntry* out);

// The number of leading poses of a list (non-empty dictionaries); 0 for null.
unsigned poseCount(const engine::Array* poses);
// Pose i of a list (i below poseCount).
engine::Dictionary* poseAt(const engine::Array* poses, unsigned index);
