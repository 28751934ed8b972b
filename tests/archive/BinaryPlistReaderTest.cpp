/*
 * Runs sample property lists through parseBinaryPlist and objectFromBinaryPlist and compares what
 * comes out with the expected texts and structure. The first fills a PlistDocument whose nodes
 * refer to one another by index, so the helpers resolve every child through its document; the
 * second builds engine arrays, dictionaries and strings. Scalars of any type arrive as texts in
 * both forms. Lists that must be refused show as false or a null pointer. Tests that build engine
 * objects drain the shared autorelease pool as their last step, once no pointer into the tree is
 * used any more.
 */
#include "platform/engine/BinaryPlistReader.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <thread>

#include "host/engine/Array.h"
#include "host/engine/AutoreleasePool.h"
#include "host/engine/Dictionary.h"
#include "host/engine/String.h"
#include "platform/engine/BinaryPlistObjects.h"
#include "tests/archive/ArchiveTestSupport.h"

using namespace archive_test;

namespace {

bool parseFile(const std::string& name, PlistDocument& document) {
  const Bytes data = readFile(std::string(DORVA_BPLIST_DIR) + "/" + name);
  // Without this check a missing sample would pass in the tests that expect a refusal, because
  // empty data does not parse either.
  EXPECT_FALSE(data.empty()) << name;
  return parseBinaryPlist(data.data(), data.size(), document);
}

// A compact text form of a tree: strings quoted, arrays in [], dictionaries in {}.
std::string shape(const PlistDocument& d, const PlistNode& v) {
  // Recurses once per level and writes a shared node again at each reference, so it suits small
  // trees only. The deep and the heavily shared lists below are checked by walking or by counting
  // nodes instead.
  switch (v.kind) {
    case PlistNode::Kind::String:
      return "'" + v.text + "'";
    case PlistNode::Kind::Array: {
      std::string out = "[";
      // The text is longer than its opening bracket once an element has been written, so every
      // element but the first gets a comma in front.
      for (uint32_t item : v.items) out += (out.size() > 1 ? "," : "") + shape(d, d[item]);
      return out + "]";
    }
    case PlistNode::Kind::Dictionary: {
      std::string out = "{";
      for (const auto& [key, value] : v.entries) {
        out += (out.size() > 1 ? "," : "") + d[key].text + ":" + shape(d, d[value]);
      }
      return out + "}";
    }
  }
  return "?";
}

std::string shape(const PlistDocument& d) { return shape(d, d.root()); }

// The root array's element i.
const PlistNode& item(const PlistDocument& d, size_t i) { return d[d.root().items[i]]; }

}  // namespace

TEST(BinaryPlist, DictionaryOfScalarsBecomesTexts) {
  PlistDocument root;
  ASSERT_TRUE(parseFile("mixed_dict.bplist", root));
  // Integers keep their digits, reals get six decimals and booleans become words. The entries are
  // not sorted by key here, unlike those of the engine dictionary made from the same file further
  // down.
  EXPECT_EQ(shape(root), "{count:'5',ratio:'1.500000',on:'true',name:'曹操 Cao Cao'}");
}

TEST(BinaryPlist, EveryMarkerPlistlibWritesReadsBack) {
  PlistDocument root;
  ASSERT_TRUE(parseFile("every_marker.bplist", root));
  ASSERT_EQ(root.root().kind, PlistNode::Kind::Array);
  // 255, 65535 and 2147483648 have the top bit set in one, two and four bytes and must still read
  // as positive, while -1 is an eight-byte value with every bit set. The two largest, 2^63 and
  // 2^64 - 1, fit in 64 bits only as unsigned numbers.
  const std::vector<std::string> scalars = {
      "false", "true", "0", "255", "65535", "2147483648", "1099511627776", "-1",
      "9223372036854775808", "18446744073709551615", "-2.250000", "357523200.000000",
      "ascii", "a string longer than fifteen", "Zhūgě Liàng 诸葛亮",
  };
  // Elements 0 to 14 are the scalars above; the four more, 15 to 18, are checked one by one below.
  ASSERT_EQ(root.root().items.size(), scalars.size() + 4);
  for (size_t i = 0; i < scalars.size(); ++i) {
    EXPECT_EQ(item(root, i).kind, PlistNode::Kind::String) << i;
    EXPECT_EQ(item(root, i).text, scalars[i]) << i;
  }
  std::string ping;
  // Twenty characters are 20 units of 16 bits in the list but 60 bytes in UTF-8, so a reader that
  // mixed up the two counts would cut the text or run past it.
  for (int i = 0; i < 20; ++i) ping += "平";
  EXPECT_EQ(item(root, 15).text, ping);
  EXPECT_EQ(item(root, 16).text, "\xF0\x9F\x98\x80");  // a surrogate pair
  EXPECT_EQ(shape(root, item(root, 17)), "['1',['2',['3']]]");
  EXPECT_EQ(shape(root, item(root, 18)), "{inner:{deep:'yes'}}");
}

TEST(BinaryPlist, WideReferencesAndOffsets) {
  PlistDocument root;
  ASSERT_TRUE(parseFile("wide_refs.bplist", root));
  // More than 255 objects need references wider than one byte, and the string of 70000 characters
  // makes the file too long for two-byte offsets to span.
  ASSERT_EQ(root.root().items.size(), 301u);
  EXPECT_EQ(item(root, 0).text, "item0");
  EXPECT_EQ(item(root, 299).text, "item299");
  EXPECT_EQ(item(root, 300).text, std::string(70000, 'x'));
}

TEST(BinaryPlist, NullRealOfFourBytesAndSet) {
  PlistDocument root;
  ASSERT_TRUE(parseFile("handmade_markers.bplist", root));
  // Null becomes a text like the other scalars, and a set comes out as an array, hence the square
  // brackets around 's' and '7'.
  EXPECT_EQ(shape(root), "['null','0.500000',['s','7']]");
}

TEST(BinaryPlist, ListsThatGiveNothing) {
  const char* const files[] = {
      "data_object.bplist",     // data objects are not read
      "self_ref.bplist",        // an array that holds itself
      "cycle.bplist",           // two arrays that hold each other
      "too_deep.bplist",        // nested 1025 levels
      "array_key.bplist",       // a dictionary key without a text
      "bad_ref.bplist",         // a reference past the object table
      "long_count.bplist",      // a count past the object's end
      "negative_count.bplist",
      "huge_int.bplist",        // an integer beyond 64 bits
  };
  // Each file gets a fresh document, so nothing from an earlier list can influence the result. The
  // 1025 levels refused here and the 600 read further down bracket the depth limit.
  for (const char* file : files) {
    PlistDocument root;
    EXPECT_FALSE(parseFile(file, root)) << file;
  }
}

TEST(BinaryPlist, SizeAndMagicErrorsAreReported) {
  Bytes good = readFile(std::string(DORVA_BPLIST_DIR) + "/mixed_dict.bplist");
  PlistDocument root;
  testing::internal::CaptureStderr();
  // The magic takes 8 bytes and the trailer 32, so 40 bytes leave no room for a single object.
  EXPECT_FALSE(parseBinaryPlist(good.data(), 40, root));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "parse binary plist error: data size error\n");

  // Turns the leading bplist00 into bplist10, leaving the size valid so that only the format check
  // can fail.
  good[6] = '1';
  testing::internal::CaptureStderr();
  EXPECT_FALSE(parseBinaryPlist(good.data(), good.size(), root));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "parse binary plist error: data format unknown\n");
  // The size alone would pass the size check, so the pointer itself has to be tested before the
  // magic is read.
  EXPECT_FALSE(parseBinaryPlist(nullptr, 100, root));
}

TEST(BinaryPlist, EveryTruncationOrSingleByteChangeIsSafe) {
  const Bytes good = readFile(std::string(DORVA_BPLIST_DIR) + "/every_marker.bplist");
  PlistDocument root;
  // Results are ignored because some altered lists may still parse; what counts is that every call
  // returns. The same document is passed each time, so a parse must also cope with one that was
  // used before.
  for (size_t n = 0; n < good.size(); ++n) parseBinaryPlist(good.data(), n, root);
  for (size_t i = 0; i < good.size(); ++i) {
    Bytes changed = good;
    changed[i] ^= 0xFF;
    parseBinaryPlist(changed.data(), changed.size(), root);
  }
  SUCCEED();  // under the sanitizers this walks every bounds check
}

TEST(BinaryPlist, ParsesOnTwoThreadsAtOnce) {
  const Bytes data = readFile(std::string(DORVA_BPLIST_DIR) + "/every_marker.bplist");
  auto parseMany = [&data](std::string* shapeSeen) {
    for (int i = 0; i < 200; ++i) {
      PlistDocument root;
      // A failure on the first pass leaves this thread's string empty, which the comparisons after
      // the joins then report.
      if (!parseBinaryPlist(data.data(), data.size(), root)) return;
      *shapeSeen = shape(root);
    }
  };
  std::string a, b;
  std::thread t1(parseMany, &a), t2(parseMany, &b);
  t1.join();
  t2.join();
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, b);
}

TEST(BinaryPlist, EngineObjectsOfAList) {
  const Bytes data = readFile(std::string(DORVA_BPLIST_DIR) + "/every_marker.bplist");
  auto* root = dynamic_cast<engine::Array*>(objectFromBinaryPlist(data.data(), data.size()));
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->count(), 19u);
  // Positions are those of the scalar list above, so element 3 is 255, by now a string object and
  // no longer a number.
  EXPECT_EQ(dynamic_cast<engine::String*>(root->objectAtIndex(3))->getString(), "255");
  auto* nested = dynamic_cast<engine::Array*>(root->objectAtIndex(17));
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->count(), 2u);
  auto* dict = dynamic_cast<engine::Dictionary*>(root->objectAtIndex(18));
  ASSERT_NE(dict, nullptr);
  auto* inner = dynamic_cast<engine::Dictionary*>(dict->objectForKey("inner"));
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(dynamic_cast<engine::String*>(inner->objectForKey("deep"))->getString(), "yes");

  const Bytes broken = readFile(std::string(DORVA_BPLIST_DIR) + "/data_object.bplist");
  EXPECT_EQ(objectFromBinaryPlist(broken.data(), broken.size()), nullptr);
  engine::AutoreleasePool::sharedPool()->drain();
}

TEST(BinaryPlist, EngineDictionaryKeysAreTheKeyTexts) {
  const Bytes data = readFile(std::string(DORVA_BPLIST_DIR) + "/mixed_dict.bplist");
  auto* root = dynamic_cast<engine::Dictionary*>(objectFromBinaryPlist(data.data(), data.size()));
  ASSERT_NE(root, nullptr);
  std::string seen;
  // The engine dictionary is walked in key order, so count, name, on, ratio is expected whatever
  // the order in the file.
  for (const auto& [key, value] : *root) seen += key + "=" + dynamic_cast<engine::String*>(value)->getString() + ";";
  EXPECT_EQ(seen, "count=5;name=曹操 Cao Cao;on=true;ratio=1.500000;");
  engine::AutoreleasePool::sharedPool()->drain();
}

TEST(BinaryPlist, LargeListsReadWhole) {
  PlistDocument root;
  ASSERT_TRUE(parseFile("long_array.bplist", root));
  ASSERT_EQ(root.root().items.size(), 300000u);
  EXPECT_EQ(item(root, 0).text, "0");
  EXPECT_EQ(item(root, 299999).text, "299999");

  // The document is used a second time: its root must now be the table of 6000 rows, with nothing
  // left of the 300000 items.
  ASSERT_TRUE(parseFile("table.bplist", root));
  ASSERT_EQ(root.root().items.size(), 6000u);
  const PlistNode& lastRow = item(root, 5999);
  ASSERT_EQ(lastRow.kind, PlistNode::Kind::Dictionary);
  ASSERT_EQ(lastRow.entries.size(), 50u);
  EXPECT_EQ(root[lastRow.entries[0].first].text, "field00");
  // Keys and values are both node indexes, so either half of an entry is looked up in the
  // document.
  EXPECT_EQ(root[lastRow.entries[49].second].text, "r5999f49");
}

TEST(BinaryPlist, DeepNestingReadsWithoutDeepRecursion) {
  PlistDocument root;
  ASSERT_TRUE(parseFile("nested_600.bplist", root));
  uint32_t depth = 0;
  const PlistNode* node = &root.root();
  while (node->kind == PlistNode::Kind::Array) {
    ++depth;
    // Follows the first element of each array until a node that is no array; the count is
    // therefore the number of arrays around the string.
    node = &root[node->items[0]];
  }
  EXPECT_EQ(depth, 600u);
  EXPECT_EQ(node->text, "bottom");

  // As engine objects, on a thread with a small stack (64 KiB).
  struct Work {
    // Carries the input to the thread and the level count back. It lives on this test's stack, so
    // the join has to come before levels is read.
    Bytes data;
    uint32_t levels = 0;
  } work{readFile(std::string(DORVA_BPLIST_DIR) + "/nested_600.bplist")};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  // Over 600 levels, 64 KiB leaves about 109 bytes a level, too little for a builder that calls
  // itself once per level. The stack size is also why pthreads are used, as std::thread offers no
  // way to set it.
  pthread_attr_setstacksize(&attributes, 64 * 1024);
  pthread_t small;
  ASSERT_EQ(pthread_create(
                &small, &attributes,
                [](void* arg) -> void* {
                  auto* w = static_cast<Work*>(arg);
                  engine::Object* object = objectFromBinaryPlist(w->data.data(), w->data.size());
                  // The cast gives null for the innermost string and for a failed parse alike, but
                  // a failed parse leaves levels at 0 and the check below catches it.
                  while (auto* array = dynamic_cast<engine::Array*>(object)) {
                    ++w->levels;
                    object = array->objectAtIndex(0);
                  }
                  return nullptr;
                },
                &work),
            0);
  pthread_join(small, nullptr);
  pthread_attr_destroy(&attributes);
  EXPECT_EQ(work.levels, 600u);
  engine::AutoreleasePool::sharedPool()->drain();
}

// Twenty arrays of 1024 references each, all to the next one or to the last
// string: 2^20 references in all, yet each object is read once.
TEST(BinaryPlist, SharedReferencesAreReadOnce) {
  PlistDocument root;
  ASSERT_TRUE(parseFile("shared_chain.bplist", root));
  // Node counts reveal copying: if each reference made its own node, the number would grow with
  // the references and not with the objects.
  EXPECT_EQ(root.nodes.size(), 41u);
  ASSERT_TRUE(parseFile("shared_wide.bplist", root));
  EXPECT_LE(root.nodes.size(), 1100u);

  const Bytes data = readFile(std::string(DORVA_BPLIST_DIR) + "/shared_wide.bplist");
  auto* array = dynamic_cast<engine::Array*>(objectFromBinaryPlist(data.data(), data.size()));
  ASSERT_NE(array, nullptr);
  ASSERT_EQ(array->count(), 1024u);
  // One engine object for the one array that the root holds twice.
  EXPECT_EQ(array->objectAtIndex(0), array->objectAtIndex(1));
  engine::AutoreleasePool::sharedPool()->drain();
}
