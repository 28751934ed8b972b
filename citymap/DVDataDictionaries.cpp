/*
 * Holds the shared data tables and keeps the item and officer tables in step with their handles.
 * Both setters go through replace, which changes the reference, the pointer and the handle
 * together.
 */
#include "citymap/DVDataDictionaries.h"

#include <string>

#include "host/engine/Dictionary.h"
#include "platform/bridge/DVHandleRegistry.h"

engine::Dictionary* m_ItemDic = nullptr;
engine::Dictionary* m_officerDic = nullptr;
engine::Dictionary* buildinginfo = nullptr;
engine::Dictionary* dic_collectItems = nullptr;
engine::Dictionary* dic_chapterCollect = nullptr;

namespace {

int itemHandle = 0;
int officerHandle = 0;

void replace(engine::Dictionary*& table, int& handle, engine::Dictionary* dictionary) {
  // Setting the same table again keeps its handle valid and takes no second reference.
  if (table == dictionary) return;
  if (dictionary) dictionary->retain();
  // The old handle goes before the old table is released, so no lookup can reach a freed
  // dictionary.
  DVHandleRegistry::remove(handle);
  if (table) table->release();
  table = dictionary;
  handle = dictionary ? DVHandleRegistry::add<engine::Dictionary>(dictionary) : 0;
}

}  // namespace

engine::Dictionary* dataEntry(const engine::Dictionary* table, int xmlId) {
  if (!table) return nullptr;
  return dynamic_cast<engine::Dictionary*>(table->objectForKey(std::to_string(xmlId)));
}

void setItemDictionary(engine::Dictionary* dictionary) { replace(m_ItemDic, itemHandle, dictionary); }

void setOfficerDictionary(engine::Dictionary* dictionary) { replace(m_officerDic, officerHandle, dictionary); }

int itemDictionaryHandle() { return itemHandle; }

int officerDictionaryHandle() { return officerHandle; }
