// The data the map layer loads for the whole core: the building table, the
// collection catalogue, and the item and officer data texts for the shell.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/citymap/MapTestSupport.h"

namespace {

using map_test::MapTest;

engine::String* text(const std::string& value) { return engine::String::create(value); }

// Each pair is key first, value second, while setObject takes the value first. Callers pass the
// pairs as nested braces, so a whole plist tree can be written as one expression.
engine::Dictionary* dictionary(const std::vector<std::pair<std::string, engine::Object*>>& entries) {
  engine::Dictionary* result = engine::Dictionary::create();
  for (const auto& [key, value] : entries) result->setObject(value, key);
  return result;
}

// A null id or name leaves that key out altogether, which is how the tests build incomplete
// entries.
engine::Dictionary* collectible(const char* id, const char* name) {
  std::vector<std::pair<std::string, engine::Object*>> entries;
  if (id) entries.emplace_back("id", text(id));
  if (name) entries.emplace_back("name", text(name));
  return dictionary(entries);
}

engine::Array* array(const std::vector<engine::Object*>& elements) {
  engine::Array* result = engine::Array::create();
  for (engine::Object* element : elements) result->addObject(element);
  return result;
}

std::string stringAt(const engine::Dictionary* table, const std::string& key) {
  const auto* value = table ? dynamic_cast<const engine::String*>(table->objectForKey(key)) : nullptr;
  return value ? value->getString() : "<none>";
}

// Serves "collection.plist" from a function and counts its reads; other
// lists come from the generated assets.
class CatalogueTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    DVPlistReader reader = defaultPlistReader();
    // The default file reader is copied before the field is replaced, so the new function can
    // still pass other paths on to it.
    auto assets = reader.dictionaryWithContentsOfFile;
    // The function captures this, so it may only be called while the fixture is alive. It looks at
    // collection on each call, which lets a test assign it after SetUp.
    reader.dictionaryWithContentsOfFile = [this, assets](const std::string& path) -> engine::Dictionary* {
      if (path.find("collection.plist") == std::string::npos || !collection) return assets(path);
      ++collectionReads;
      return collection();
    };
    DVPlistFileCache::setReader(reader);
  }

  // Must be set before the map is created. Left empty, the request goes to the generated assets; a
  // function that returns null stands for a list that could not be read.
  std::function<engine::Dictionary*()> collection;
  int collectionReads = 0;
};

TEST_F(CatalogueTest, CollectionNamesItemsAndChapters) {
  collection = [] {
    return dictionary({
        {"chapter1", dictionary({{"name", text("Yellow Turbans")},
                                 {"items", array({collectible("7", "Turban"), collectible(nullptr, "No id"),
                                                  collectible("8", nullptr), collectible("9", "Staff")})}})},
        // Read after chapter1 (bytewise order): its name of item 7 stays.
        {"chapter2", dictionary({{"name", text("Hulao Gate")}, {"items", array({collectible("7", "Halberd")})}})},
    });
  };
  addMap();
  // Five entries go in, but the one without an id and the one without a name are skipped, and the
  // two with id 7 share a key. That leaves 7 and 9.
  EXPECT_EQ(dic_collectItems->count(), 2u);
  EXPECT_EQ(stringAt(dic_collectItems, "7"), "Halberd");
  EXPECT_EQ(stringAt(dic_collectItems, "9"), "Staff");
  EXPECT_EQ(stringAt(dic_chapterCollect, "chapter1"), "Yellow Turbans");
  EXPECT_EQ(stringAt(dic_chapterCollect, "chapter2"), "Hulao Gate");
}

// Chapters are taken in key order: "a" is stored whole, "b" has its name stored before its items
// are found missing, and the reading stops there, so nothing of "c" arrives.
TEST_F(CatalogueTest, ChapterWithoutItemsEndsTheReading) {
  collection = [] {
    return dictionary({
        {"a", dictionary({{"name", text("First")}, {"items", array({collectible("1", "One")})}})},
        {"b", dictionary({{"name", text("Second")}})},
        {"c", dictionary({{"name", text("Third")}, {"items", array({collectible("3", "Three")})}})},
    });
  };
  addMap();
  EXPECT_EQ(stringAt(dic_collectItems, "1"), "One");
  EXPECT_EQ(stringAt(dic_collectItems, "3"), "<none>");
  EXPECT_EQ(stringAt(dic_chapterCollect, "b"), "Second");
  EXPECT_EQ(stringAt(dic_chapterCollect, "c"), "<none>");
}

TEST_F(CatalogueTest, FilledCatalogueIsNotReadAgain) {
  collection = [] {
    return dictionary({{"a", dictionary({{"name", text("First")}, {"items", array({collectible("1", "One")})}})}});
  };
  addMap();
  ASSERT_EQ(collectionReads, 1);
  // With the file cache emptied, another request for the list would have to reach the reader and
  // raise collectionReads. An unchanged count therefore shows that the filled catalogue itself
  // prevents the read.
  DVPlistFileCache::purgeSharedPlistFileCache();
  DVMapLayer* second = DVMapLayer::node();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(collectionReads, 1);
  EXPECT_EQ(dic_collectItems->count(), 1u);
}

TEST_F(CatalogueTest, MissingCollectionLeavesAnEmptyCatalogue) {
  collection = []() -> engine::Dictionary* { return nullptr; };
  addMap();
  ASSERT_NE(dic_collectItems, nullptr);
  EXPECT_EQ(dic_collectItems->count(), 0u);
}

// A building table in a resource folder of its own.
class BuildingTableTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    // mkdtemp overwrites the six X characters in place, so this has to be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/dorva-jianzhu-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    engine::FileUtils::setResourcePath((folder + "/").c_str());
  }
  void TearDown() override {
    // rmdir only removes an empty folder, so the table has to go first. A test that already
    // deleted it does no harm, as the result of remove is ignored.
    std::remove((folder + "/jianzhu.plist").c_str());
    rmdir(folder.c_str());
    MapTest::TearDown();
  }

  // The map sorts the sections by name, so the file's order is not the order written in a test.
  // Ids and names go out unescaped and must not contain XML markup characters such as & or <. The
  // stream closes on return, so the file is complete before a map reads it.
  void writeTable(const std::map<std::string, std::vector<std::pair<std::string, std::string>>>& sections) {
    std::ofstream out(folder + "/jianzhu.plist");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& [section, entries] : sections) {
      out << "<key>" << section << "</key><array>\n";
      for (const auto& [id, name] : entries) {
        out << "<dict><key>id</key><string>" << id << "</string><key>name</key><string>" << name
            << "</string></dict>\n";
      }
      out << "</array>\n";
    }
    out << "</dict></plist>\n";
  }

  std::string folder;
};

TEST_F(BuildingTableTest, EntriesByIdWithLaterSectionsReplacingEarlierOnes) {
  writeTable({{"gongneng", {{"1", "farm"}, {"2", "barracks"}}},
              {"chengjiu", {{"5", "statue"}}},
              {"zhuangshi", {{"6", "tree"}}},
              {"collect", {{"2", "banner"}}}});
  DVMapLayer::node();
  ASSERT_NE(buildinginfo, nullptr);
  // Five entries with id 2 used twice give four. In the file "collect" stands before "gongneng",
  // yet its "banner" replaces "barracks", so the order of precedence comes from the loader and not
  // from the file.
  EXPECT_EQ(buildinginfo->count(), 4u);
  EXPECT_EQ(stringAt(dynamic_cast<engine::Dictionary*>(buildinginfo->objectForKey("2")), "name"), "banner");
}

TEST_F(BuildingTableTest, TableIsReadByTheFirstMapOnly) {
  writeTable({{"gongneng", {{"1", "farm"}}}, {"chengjiu", {}}, {"zhuangshi", {}}});
  DVMapLayer::node();
  engine::Dictionary* first = buildinginfo;
  // The new table has an extra entry, so a second reading would show as a count of 2.
  writeTable({{"gongneng", {{"1", "farm"}, {"3", "mill"}}}, {"chengjiu", {}}, {"zhuangshi", {}}});
  DVMapLayer::node();
  EXPECT_EQ(buildinginfo, first);
  EXPECT_EQ(buildinginfo->count(), 1u);
}

TEST_F(BuildingTableTest, MissingSectionsOrTableGiveWhatThereIs) {
  writeTable({{"zhuangshi", {{"6", "tree"}}}});
  ASSERT_NE(DVMapLayer::node(), nullptr);
  EXPECT_EQ(buildinginfo->count(), 1u);
  // The table is kept between maps, so it has to be dropped here for the next node() to look for
  // the file again.
  map_test::forget(buildinginfo);
  std::remove((folder + "/jianzhu.plist").c_str());
  ASSERT_NE(DVMapLayer::node(), nullptr);
  ASSERT_NE(buildinginfo, nullptr);
  EXPECT_EQ(buildinginfo->count(), 0u);
}

// The data texts the shell splits at "|".
class DataTextTest : public MapTest {};

// The eight fields come in the order in which item 9 lists them, and the text ends with a bar. An
// absent field becomes a single space, so the later fields keep their positions when the text is
// split.
TEST_F(DataTextTest, ItemTextHasOneValueAndBarPerField) {
  engine::Dictionary* items = dictionary({
      {"9", dictionary({{"name", text("Iron Sword")}, {"icon", text("sword.png")}, {"type", text("1")},
                        {"description", text("sharp")}, {"needOfficerLv", text("3")}, {"value", text("900")},
                        {"backSubType", text("0")}, {"actor", text("2")}})},
      {"10", dictionary({{"name", text("Helmet")}})},
  });
  setItemDictionary(items);
  EXPECT_EQ(DVMapLayer::getItemDataByXmlId(9), "Iron Sword|sword.png|1|sharp|3|900|0|2|");
  EXPECT_EQ(DVMapLayer::getItemDataByXmlId(10), "Helmet| | | | | | | |");
  // An unknown id reads like an item with no fields: eight spaces, each with its bar. Officers
  // differ here.
  EXPECT_EQ(DVMapLayer::getItemDataByXmlId(11), " | | | | | | | |");
}

TEST_F(DataTextTest, OfficerTextAndTheTextOfAMissingOfficer) {
  setOfficerDictionary(dictionary({{"1", dictionary({{"name", text("Guan Yu")}, {"img", text("guanyu.png")},
                                                     {"gender", text("1")}})}}));
  // Nine fields, with img second and gender eighth; the six that the officer lacks are single
  // spaces.
  EXPECT_EQ(DVMapLayer::getOfficerDataByXmlId(1), "Guan Yu|guanyu.png| | | | | |1| |");
  // Seven bars for nine fields: the shell's own text for a missing officer.
  EXPECT_EQ(DVMapLayer::getOfficerDataByXmlId(2), "| | | | | | |");
  // Having no officer dictionary at all gives the same text as an unknown id.
  setOfficerDictionary(nullptr);
  EXPECT_EQ(DVMapLayer::getOfficerDataByXmlId(1), "| | | | | | |");
}

}  // namespace
