// Random damage to the canned user-information reply: every parser must come
// through without a crash, an abort or a sanitizer report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "host/android/LogCapture.h"
#include "model/parsers/PersonParser.h"
#include "model/parsers/TheatreParsers.h"
#include "model/parsers/UserInfoParser.h"
#include "tests/parsers/ParserTestSupport.h"

using namespace dorva_model;
using namespace parser_test;

namespace {

// A place in the tree that holds a value: a key of an object or an index of an array.
struct Slot {
  json_object* container;
  std::string key;
  size_t index;
};

void collectSlots(json_object* node, std::vector<Slot>* slots) {
  if (json_object_is_type(node, json_type_object)) {
    json_object_object_foreach(node, key, value) {
      slots->push_back({node, key, 0});
      collectSlots(value, slots);
    }
  } else if (json_object_is_type(node, json_type_array)) {
    for (size_t i = 0; i < json_object_array_length(node); ++i) {
      slots->push_back({node, "", i});
      collectSlots(json_object_array_get_idx(node, i), slots);
    }
  }
}

json_object* valueAt(const Slot& slot) {
  if (json_object_is_type(slot.container, json_type_object)) return json_object_object_get(slot.container, slot.key.c_str());
  return json_object_array_get_idx(slot.container, slot.index);
}

void store(const Slot& slot, json_object* value) {
  if (json_object_is_type(slot.container, json_type_object)) {
    json_object_object_add(slot.container, slot.key.c_str(), value);
  } else {
    json_object_array_put_idx(slot.container, slot.index, value);
  }
}

// A value of any kind, with the numbers and texts that sit on the parsers' edges.
json_object* randomValue(std::mt19937& rng) {
  switch (rng() % 16) {
    case 0: return nullptr;  // JSON null
    case 1: return json_object_new_int(static_cast<int32_t>(rng() % 3) - 1);
    case 2: {
      const int32_t ids[] = {-100, 803, 801, 829, 830, INT32_MAX, INT32_MIN};
      return json_object_new_int(ids[rng() % std::size(ids)]);
    }
    case 3: return json_object_new_int64(INT64_MAX);
    case 4: {
      const double numbers[] = {0.5, -3.9, 1e300, -1e300, NAN, INFINITY, 12.7};
      return json_object_new_double(numbers[rng() % std::size(numbers)]);
    }
    case 5: return json_object_new_boolean(rng() % 2);
    case 6: return json_object_new_string("");
    case 7: return json_object_new_string("12abc");
    case 8: return json_object_new_string("-1e999");
    case 9: return json_object_new_string_len("a\0b", 3);
    case 10: return json_object_new_object();
    case 11: return json_object_new_array();
    case 12: {
      json_object* array = json_object_new_array();
      json_object_array_add(array, nullptr);
      json_object_array_add(array, json_object_new_int(5));
      json_object_array_add(array, json_object_new_string("x"));
      json_object_array_add(array, json_object_new_object());
      return array;
    }
    default: {
      json_object* object = json_object_new_object();
      json_object_object_add(object, "itemXmlId", json_object_new_int(803));
      json_object_object_add(object, "officerId", json_object_new_int(-100));
      json_object_object_add(object, "officer", json_object_new_array());
      return object;
    }
  }
}

// Damages a few values of the tree. The slots are collected once and worked
// from the last in document order to the first, so each one still exists when
// its turn comes; a moved part comes from an earlier slot, which nothing before
// has touched.
void mutateTree(json_object* root, std::mt19937& rng) {
  std::vector<Slot> slots;
  collectSlots(root, &slots);
  if (slots.empty()) return;
  std::vector<size_t> picked;
  for (int n = 1 + rng() % 8; n > 0; --n) picked.push_back(rng() % slots.size());
  std::sort(picked.begin(), picked.end());
  picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  for (auto at = picked.rbegin(); at != picked.rend(); ++at) {
    const Slot& slot = slots[*at];
    switch (rng() % 4) {
      case 0:
      case 1:
        store(slot, randomValue(rng));
        break;
      case 2:
        if (json_object_is_type(slot.container, json_type_object)) {
          json_object_object_del(slot.container, slot.key.c_str());
        } else {
          store(slot, nullptr);
        }
        break;
      default: {
        // Another part of the reply, moved here (an officer where a user was...).
        json_object* copy = nullptr;
        if (json_object_deep_copy(valueAt(slots[rng() % (*at + 1)]), &copy, nullptr) == 0) store(slot, copy);
        break;
      }
    }
  }
}

void mutateText(std::string* text, std::mt19937& rng) {
  const char bytes[] = "{}[]\",:0-9.eEnulltrue \\";
  for (int n = 1 + rng() % 4; n > 0 && !text->empty(); --n) {
    size_t at = rng() % text->size();
    switch (rng() % 3) {
      case 0: (*text)[at] = bytes[rng() % (sizeof bytes - 1)]; break;
      case 1: text->erase(at, 1 + rng() % 8); break;
      default: text->insert(at, 1, bytes[rng() % (sizeof bytes - 1)]); break;
    }
  }
}

void parseAll(const json_object* reply) {
  UserInfo info;
  parseUserInfo(&info, reply);
  parseUserInfo(&info, reply);  // again, over the records of the first parse
  Person person;
  parsePerson(&person, reply);
  WarTheatre theatre;
  parseWarTheatre(&theatre, reply);
  WorldCampaign campaign;
  parseWorldCampaign(&campaign, reply);
  // The byte form of whatever came out.
  EXPECT_GT(info.SerializePartialAsString().size() + person.SerializePartialAsString().size(), 0u);
}

TEST(UserInfoMutation, TenThousandDamagedRepliesParseWithoutACrash) {
  const std::string canned = fileText(DORVA_CANNED_USER_INFO);
  Json original(canned);
  ASSERT_NE(original.get(), nullptr);
  android_host::setLogEcho(false);
  std::mt19937 rng(20240611);
  for (int round = 0; round < 10000; ++round) {
    if (round % 5 == 0) {
      std::string text = canned;
      mutateText(&text, rng);
      json_object* reply = json_tokener_parse(text.c_str());  // null or anything at all
      parseAll(reply);
      json_object_put(reply);
      continue;
    }
    json_object* reply = nullptr;
    ASSERT_EQ(json_object_deep_copy(original.get(), &reply, nullptr), 0);
    mutateTree(reply, rng);
    parseAll(reply);
    json_object_put(reply);
  }
  android_host::setLogEcho(true);
}

}  // namespace
