/*
 * Checks the XML property list reader. Snippets are wrapped in a plist document, parsed, and
 * turned back into a compact text, so whole trees are compared as one string. Further tests cover
 * malformed input, the nesting limit, and lists loaded from asset files as a dictionary or an
 * array.
 */
#include <string>
#include <vector>

#include "tests/engine/AssetFixture.h"

using namespace engine;

namespace {

// {key=value,...}, [a,b,...] and "text", to compare whole trees.
std::string describe(const Object* object) {
  // A null object prints without quotes, so it cannot be confused with a String holding the word
  // null.
  if (!object) return "null";
  if (auto* text = dynamic_cast<const String*>(object)) return "\"" + text->getString() + "\"";
  std::string out;
  if (auto* array = dynamic_cast<const Array*>(object)) {
    // The comma depends on out being non-empty. That works because describe never returns an empty
    // text: even an empty String gives two quote marks.
    for (const Object* item : *array) out += (out.empty() ? "" : ",") + describe(item);
    return "[" + out + "]";
  }
  if (auto* dictionary = dynamic_cast<const Dictionary*>(object)) {
    // Entries print in the dictionary's own iteration order, so the expected texts list keys
    // bytewise, with 10 before 9.
    for (const auto& entry : *dictionary) out += (out.empty() ? "" : ",") + entry.first + "=" + describe(entry.second);
    return "{" + out + "}";
  }
  // Reached by an object of some other class; it makes the comparison fail visibly instead of
  // crashing.
  return "?";
}

// Wraps the body in the XML header and the plist element, then passes the bytes with their
// explicit length. Input that the reader rejects comes back as the text null.
std::string parse(const std::string& body) {
  const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
  return describe(XmlPropertyList::objectFromData(reinterpret_cast<const unsigned char*>(xml.data()), xml.size()));
}

using PropertyListTest = AssetTest;

TEST_F(PropertyListTest, EveryScalarBecomesAString) {
  struct Case {
    std::string body;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"<dict><key>n</key><integer>5</integer><key>r</key><real>1.5</real><key>t</key><true/>"
       "<key>f</key><false/><key>s</key><string>三国 &amp; co</string><key>d</key><date>2012-01-01T00:00:00Z</date>"
       "</dict>",
       "{d=\"2012-01-01T00:00:00Z\",f=\"false\",n=\"5\",r=\"1.5\",s=\"三国 & co\",t=\"true\"}"},
      {"<array><string>a</string><array><integer>1</integer></array><dict/></array>", "[\"a\",[\"1\"],{}]"},
      // blank text is kept, an empty string is empty
      {"<dict><key>blank</key><string>  </string><key>empty</key><string></string></dict>",
       "{blank=\"  \",empty=\"\"}"},
      // a later key replaces an earlier one; keys iterate in bytewise order
      {"<dict><key>9</key><string>x</string><key>10</key><string>y</string><key>9</key><string>z</string></dict>",
       "{10=\"y\",9=\"z\"}"},
      // comments between entries are skipped
      {"<dict><!-- note --><key>a</key><!-- note --><string>b</string></dict>", "{a=\"b\"}"},
  };
  // Numbers, booleans and dates keep their text: 1.5 stays "1.5" and a true element becomes
  // "true". The failing body is printed with the mismatch.
  for (const Case& c : cases) EXPECT_EQ(parse(c.body), c.expected) << c.body;
}

TEST_F(PropertyListTest, MalformedListsGiveNull) {
  const std::vector<std::string> bodies = {
      "<dict><key>a</key></dict>",                           // a key without a value
      "<dict><string>a</string><string>b</string></dict>",  // a value where a key belongs
      "<dict><key>a</key><widget/></dict>",                  // no property-list element
      "<dict><key>a</key><string>b</string>",                // unclosed
      "",                                                     // no root
  };
  // One bad entry spoils the whole list: no partly filled dictionary is returned, even when a
  // valid pair came before the error.
  for (const std::string& body : bodies) EXPECT_EQ(parse(body), "null") << body;
  EXPECT_EQ(XmlPropertyList::objectFromData(nullptr, 0), nullptr);
}

TEST_F(PropertyListTest, NestingIsBounded) {
  std::string deep;
  // The two depths bracket the limit: 300 levels must be refused and 200 accepted. Where exactly
  // it lies between them is left open, but moving it outside that range fails here.
  for (int i = 0; i < 300; ++i) deep += "<array>";
  for (int i = 0; i < 300; ++i) deep += "</array>";
  EXPECT_EQ(parse(deep), "null");
  std::string fine;
  for (int i = 0; i < 200; ++i) fine += "<array>";
  for (int i = 0; i < 200; ++i) fine += "</array>";
  EXPECT_NE(parse(fine), "null");
}

TEST_F(PropertyListTest, FilesGiveTheirRootOfTheAskedKind) {
  Dictionary* sheet = FileUtils::dictionaryWithContentsOfFile("engine/sheet.plist");
  ASSERT_NE(sheet, nullptr);
  // The cast gives null both for a missing key and for a value of another kind, and the ASSERT
  // below stops the test before it is used.
  Dictionary* metadata = dynamic_cast<Dictionary*>(sheet->objectForKey("metadata"));
  ASSERT_NE(metadata, nullptr);
  EXPECT_EQ(describe(metadata->objectForKey("format")), "\"2\"");
  EXPECT_EQ(describe(metadata->objectForKey("textureFileName")), "\"sheet.png\"");

  // a dictionary is no array; a missing file is nothing
  EXPECT_EQ(FileUtils::arrayWithContentsOfFile("engine/sheet.plist"), nullptr);
  EXPECT_EQ(FileUtils::dictionaryWithContentsOfFile("engine/missing.plist"), nullptr);
  // An existing file that is no property list gives null just as a missing one does.
  EXPECT_EQ(FileUtils::dictionaryWithContentsOfFile("engine/sheet.png"), nullptr);
}

}  // namespace
