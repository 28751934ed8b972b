// Layout values that the screens keep per screen class (intSolu) in small
// tables, and the one look-up of such a table.
#pragma once

#include <cstddef>

// A place measured from the window's top-right corner, for one screen class.
struct DVCornerPlace {
  int screenClass;
  float fromRight;
  float fromTop;
};

// The table's entry for the screen class (each entry has a member
// `screenClass`); null when the class has none.
template <class Entry, std::size_t N>
const Entry* screenClassEntry(const Entry (&table)[N], int screenClass) {
  for (const Entry& entry : table) {
    if (entry.screenClass == screenClass) return &entry;
  }
  return nullptr;
}
