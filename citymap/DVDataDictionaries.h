// The game's data tables that many screens and the shell read, loaded from
// property lists by the map layer and the control panel.
//
// The shell names the item and officer tables by handles (DVHandleRegistry,
// registered as engine::Dictionary). A table is replaced only through its
// setter, which keeps one reference to it and gives it a new handle, so a
// handle the shell still holds for a replaced table finds nothing instead of
// a freed dictionary.
//
// Thread: rendering thread only; no lock. Handles may be looked up anywhere,
// the dictionaries they name are used on the rendering thread.
#pragma once

namespace engine {
class Dictionary;
}

// Items by xml id in decimal ("Itemdata.plist", loaded by the control panel).
extern engine::Dictionary* m_ItemDic;
// Officers by xml id in decimal ("officerdata.plist", loaded by the map layer).
extern engine::Dictionary* m_officerDic;
// Buildings and decorations by their "id" text ("jianzhu.plist").
extern engine::Dictionary* buildinginfo;
// The collection catalogue ("collection.plist"): collectible item id -> name,
// chapter key -> chapter name; string objects.
extern engine::Dictionary* dic_collectItems;
extern engine::Dictionary* dic_chapterCollect;

// The table's entry for an xml id (its key is the id in decimal); null when
// there is no table, no entry, or the entry is no dictionary.
engine::Dictionary* dataEntry(const engine::Dictionary* table, int xmlId);

// Replace the table (null allowed), retaining the new one and releasing the old.
void setItemDictionary(engine::Dictionary* dictionary);
void setOfficerDictionary(engine::Dictionary* dictionary);
// The handle of the current table; 0 while there is none.
int itemDictionaryHandle();
int officerDictionaryHandle();
