/*
 * Turns property-list data into typed poses: readPoseEntry reads one part's six values, poseCount
 * measures how many leading poses a list holds, and poseAt hands one out by index. poseAt checks
 * nothing itself, so its index must lie below a count that poseCount gave for the same list.
 */
#include "officers/DVOfficerPose.h"

#include "host/engine/Array.h"
#include "host/engine/Dictionary.h"
#include "host/engine/String.h"

const std::array<const char*, kOfficerPartCount> kOfficerPartKeys = {
    "arm_bottomleft", "arm_bottomright", "arm_topleft",    "arm_topright",   "body",
    "head",           "helmet",          "weapon",         "leg_left",       "leg_right",
    "horse_bell",     "horse_body",      "horse_head",     "horse_lb_foot",  "horse_lb_leg_b",
    "horse_lb_leg_t", "horse_lf_foot",   "horse_lf_leg_b", "horse_lf_leg_t", "horse_mane",
    "horse_neck",     "horse_rb_foot",   "horse_rb_leg_b", "horse_rb_leg_t", "horse_rf_foot",
    "horse_rf_leg_b", "horse_rf_leg_t",  "horse_tail",     "shadow",
};

namespace {

bool readValue(const engine::Dictionary* entry, const char* key, float* out) {
  const engine::String* text = dynamic_cast<const engine::String*>(entry->objectForKey(key));
  if (!text) return false;
  *out = text->floatValue();  // in the C locale, whatever the process runs in
  return true;
}

}  // namespace

bool readPoseEntry(const engine::Object* object, PoseEntry* out) {
  const engine::Dictionary* entry = dynamic_cast<const engine::Dictionary*>(object);
  if (!entry) return false;
  // Filled aside, so that a missing value leaves the caller's entry as it was.
  PoseEntry read;
  if (!readValue(entry, "a", &read.a) || !readValue(entry, "b", &read.b) || !readValue(entry, "c", &read.c) ||
      !readValue(entry, "d", &read.d) || !readValue(entry, "tx", &read.tx) || !readValue(entry, "ty", &read.ty)) {
    return false;
  }
  *out = read;
  return true;
}

unsigned poseCount(const engine::Array* poses) {
  if (!poses) return 0;
  unsigned count = 0;
  for (const engine::Object* pose : *poses) {
    const engine::Dictionary* dictionary = dynamic_cast<const engine::Dictionary*>(pose);
    // Stops at the first gap: of pose, pose, empty dictionary, pose, two count. Each index below
    // the count is therefore a dictionary, which poseAt's unchecked cast relies on.
    if (!dictionary || dictionary->count() == 0) break;
    ++count;
  }
  return count;
}

engine::Dictionary* poseAt(const engine::Array* poses, unsigned index) {
  return static_cast<engine::Dictionary*>(poses->objectAtIndex(index));
}
