// The map layer's look-ups over the data tables: the collection catalogue,
// and one item's or officer's data as a text for the shell.
#include <android/log.h>


#include "citymap/DVDataDictionaries.h"
#include "citymap/DVMapLayer.h"
#include "host/engine/Array.h"
#include "host/engine/Dictionary.h"
#include "host/engine/String.h"
#include "platform/services/DVPlistFileCache.h"

namespace {

// The order here is the order of the text. The shell gets bare values without names, so adding or
// moving a field shifts every value behind it. The eight fields match the eight blanks of
// kMissingItem.
const char* const kItemFields[] = {"name",  "icon",        "type",  "description",
                                   "needOfficerLv", "value", "backSubType", "actor"};
const char* const kOfficerFields[] = {"name",        "img",   "hpAdd",  "attackAdd", "defenceAdd",
                                      "description", "ishot", "gender", "imgHead"};
// What the shell gets for an xml id without an entry.
const char* const kMissingItem = " | | | | | | | |";
const char* const kMissingOfficer = "| | | | | | |";

// Null both when the key is absent and when its value is not a string, so callers need one test
// only. The dictionary itself must not be null.
const engine::String* stringOf(const engine::Dictionary* dictionary, const char* key) {
  return dynamic_cast<const engine::String*>(dictionary->objectForKey(key));
}

// Every field ends with a bar, the last one too, and N is taken from the array passed in. An item
// with only name "A" and icon "b" gives "A|b| | | | | | |".
template <size_t N>
std::string dataText(const engine::Dictionary& entry, const char* const (&fields)[N]) {
  std::string text;
  for (const char* field : fields) {
    const engine::String* value = stringOf(&entry, field);
    // An absent field still takes its place as a single space, so the later fields keep their
    // positions.
    text += value ? value->getString() + "|" : std::string(" |");
  }
  return text;
}

}  // namespace

void DVMapLayer::parseCollection() {
  // create() hands out an autoreleased object; the retain keeps each dictionary beyond the current
  // frame.
  if (!dic_collectItems) {
    dic_collectItems = engine::Dictionary::create();
    dic_collectItems->retain();
  }
  if (!dic_chapterCollect) {
    dic_chapterCollect = engine::Dictionary::create();
    dic_chapterCollect->retain();
  }
  // Read once; kept until the map layer goes.
  if (dic_collectItems->count() > 0) return;

  // Reached again on a later call as long as no item has been stored, so a file that yielded
  // nothing is asked for anew.
  engine::Dictionary* chapters = DVPlistFileCache::sharedPlistFileCache()->dictionaryFromPlistFile("collection.plist");
  if (chapters) {
    for (const auto& [chapterKey, value] : *chapters) {
      const auto* chapter = dynamic_cast<const engine::Dictionary*>(value);
      if (!chapter) continue;
      // The name is stored before the items are looked at, so a chapter without items still has
      // its title in the catalogue.
      if (engine::Object* name = chapter->objectForKey("name")) dic_chapterCollect->setObject(name, chapterKey);
      const auto* items = dynamic_cast<const engine::Array*>(chapter->objectForKey("items"));
      // A chapter without items ends the reading; what was read stays.
      if (!items) break;
      for (engine::Object* element : *items) {
        const auto* item = dynamic_cast<const engine::Dictionary*>(element);
        if (!item) continue;
        const engine::String* id = stringOf(item, "id");
        engine::Object* name = item->objectForKey("name");
        // Items are keyed by their own id, not by chapter; one lacking an id string or a name is
        // left out.
        if (id && name) dic_collectItems->setObject(name, id->getString());
      }
    }
  }
  __android_log_print(ANDROID_LOG_DEBUG, "test", "%u", dic_collectItems->count());
}

// Reads the item table that DVPanelLayer::init sets. An id without an entry gives blanks, not an
// empty text.
std::string DVMapLayer::getItemDataByXmlId(int xmlId) {
  const engine::Dictionary* entry = dataEntry(m_ItemDic, xmlId);
  if (!entry) return kMissingItem;
  std::string text = dataText(*entry, kItemFields);
  __android_log_print(ANDROID_LOG_DEBUG, "maplayer", "items==%s=", text.c_str());
  return text;
}

std::string DVMapLayer::getOfficerDataByXmlId(int xmlId) {
  const engine::Dictionary* entry = dataEntry(m_officerDic, xmlId);
  if (!entry) return kMissingOfficer;
  return dataText(*entry, kOfficerFields);
}
