/*
 * Exercises the engine's containers and its string class: key order, array ends, the references
 * containers hold, and numbers read from text. Ownership is observed through Probe, whose
 * destructor raises a counter that the test owns, so one release too many or too few shows up as a
 * wrong count.
 */
#include <climits>
#include <string>
#include <vector>

#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

using CollectionsTest = EngineTest;

TEST_F(CollectionsTest, DictionaryIteratesKeysInBytewiseOrder) {
  Dictionary* dictionary = Dictionary::create();
  // Keys go in unsorted and come out compared as unsigned bytes: "100" precedes "9" because '1' is
  // below '9', and the UTF-8 key, starting with 0xe5, follows all the ASCII ones.
  for (const char* key : {"9", "10", "100", "b", "B", "\xe5\x9f\x8e", ""}) dictionary->setObject(String::create(key), key);
  std::vector<std::string> keys;
  for (const auto& entry : *dictionary) keys.push_back(entry.first);
  EXPECT_EQ(keys, (std::vector<std::string>{"", "10", "100", "9", "B", "b", "\xe5\x9f\x8e"}));

  Array* allKeys = dictionary->allKeys();
  ASSERT_EQ(allKeys->count(), 7u);
  EXPECT_STREQ(static_cast<String*>(allKeys->objectAtIndex(2))->getCString(), "100");
}

TEST_F(CollectionsTest, DictionaryHoldsOneReferencePerValue) {
  int destroyed = 0;
  Dictionary* dictionary = Dictionary::create();
  Probe* first = new Probe(&destroyed);
  dictionary->setObject(first, "k");
  // From here the dictionary's reference is the only one, so replacing the value must destroy it.
  first->release();
  dictionary->setObject(new Probe(&destroyed), "k");  // replaces and releases the first
  EXPECT_EQ(destroyed, 1);
  dictionary->objectForKey("k")->release();  // drop the creation reference of the second
  EXPECT_EQ(dictionary->objectForKey("missing"), nullptr);

  // The copy shares the values and holds its own reference to them; it does not clone them.
  Dictionary* copy = dictionary->copy();
  dictionary->removeObjectForKey("k");
  EXPECT_EQ(destroyed, 1);  // the copy still holds it
  copy->removeAllObjects();
  EXPECT_EQ(destroyed, 2);
  dictionary->setObject(nullptr, "null");
  EXPECT_EQ(dictionary->count(), 0u);
}

TEST_F(CollectionsTest, ArrayKeepsOrderAndGuardsItsEnds) {
  Array* array = Array::create();
  String* a = String::create("a");
  String* b = String::create("b");
  String* c = String::create("c");
  array->addObject(a);
  array->addObject(c);
  array->insertObject(b, 1);
  array->addObject(a);
  EXPECT_EQ(array->count(), 4u);
  EXPECT_EQ(array->indexOfObject(b), 1);
  array->removeObject(a);  // the first one only
  EXPECT_EQ(array->objectAtIndex(0), b);
  EXPECT_EQ(array->lastObject(), a);
  // a, b, c, a has become b, c, a, so index 3 is one past the end.
  EXPECT_EQ(array->objectAtIndex(3), nullptr);
  EXPECT_TRUE(array->containsObject(c));
  // Lookup goes by identity: a new string with equal text is not found, although isEqual would
  // match it.
  EXPECT_EQ(array->indexOfObject(String::create("b")), -1);

  Array* copy = array->copy();
  array->removeAllObjects();
  EXPECT_EQ(copy->count(), 3u);
  EXPECT_EQ(array->randomObject(), nullptr);
  srand48(1);
  EXPECT_TRUE(copy->containsObject(copy->randomObject()));
}

TEST_F(CollectionsTest, StringReadsNumbersAsTheCLibraryDoes) {
  EXPECT_EQ(String::create("42abc")->intValue(), 42);
  EXPECT_EQ(String::create("-7")->intValue(), -7);
  EXPECT_EQ(String::create("abc")->intValue(), 0);
  EXPECT_EQ(String::create("4294967298")->intValue(), INT_MAX);  // clamped, as on a 32-bit target
  EXPECT_DOUBLE_EQ(String::create(" 0.8")->doubleValue(), 0.8);
  EXPECT_FLOAT_EQ(String::create("1e2")->floatValue(), 100);
  EXPECT_STREQ(String::createWithFormat("%02d:%02d", 5, 7)->getCString(), "05:07");
  EXPECT_TRUE(String::create("x")->isEqual(String::create("x")));
}

TEST_F(CollectionsTest, SetKeepsEachObjectOnce) {
  Set* set = Set::create();
  Touch* touch = Touch::create(3, Point(1, 2));
  set->addObject(touch);
  set->addObject(touch);
  EXPECT_EQ(set->count(), 1u);
  EXPECT_EQ(set->anyObject(), touch);
  set->removeObject(touch);
  EXPECT_EQ(set->anyObject(), nullptr);
}

}  // namespace
