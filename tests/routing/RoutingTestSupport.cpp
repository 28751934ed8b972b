/*
 * Writes one list of resources to disk in four forms and reads them back by name through the
 * engine's file access. Each maker returns a path whose ending selects the route, so a test passes
 * it to setResourcePath before it calls readResource. The archive and the index's data file are
 * both game.pak, so in one directory the later maker replaces the earlier one's file.
 */
#include "tests/routing/RoutingTestSupport.h"

#include <zip.h>

#include <filesystem>
#include <memory>

#include "host/engine/FileUtils.h"
#include "platform/archive/ArchiveSettings.h"

using namespace archive_test;

namespace routing_test {

Resources sampleResources() {
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<plist version=\"1.0\"><dict><key>name</key><string>barracks</string>"
      "<key>level</key><integer>3</integer></dict></plist>\n";
  Bytes png = repeated('p', 3000);
  png[0] = 0x89;
  // Tests pick these by position as well as by name, so the order has to stay.
  return {
      {"building.plist", bytesOf(xml)},
      {"data/binary.plist", readFile(std::string(DORVA_BPLIST_DIR) + "/mixed_dict.bplist")},
      {"images/frame0001.png", png},
  };
}

std::string makeFolder(const std::string& dir, const Resources& resources) {
  for (const auto& [name, bytes] : resources) {
    const std::filesystem::path path = dir + "/res/" + name;
    std::filesystem::create_directories(path.parent_path());
    writeFile(path.string(), bytes);
  }
  return dir + "/res";  // without the "/": the access adds it
}

std::string makePackage(const std::string& dir, const Resources& resources) {
  const std::string path = dir + "/game.apk";
  int error = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  EXPECT_NE(zip, nullptr) << "libzip error " << error;
  // EXPECT_NE does not stop the function, so a failed open has to leave here before the null
  // handle is used.
  if (!zip) return path;
  for (const auto& [name, bytes] : resources) {
    // The 0 leaves the buffer with the caller: libzip keeps only the pointer, so the bytes must
    // live until zip_close.
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    EXPECT_GE(zip_file_add(zip, ("assets/" + name).c_str(), source, ZIP_FL_OVERWRITE), 0) << name;
  }
  const Bytes dex = bytesOf("dex");
  zip_file_add(zip, "classes.dex", zip_source_buffer(zip, dex.data(), dex.size(), 0), 0);
  EXPECT_EQ(zip_close(zip), 0);  // the buffers are read here
  return path;
}

std::string makeArchive(const std::string& dir, const Resources& resources) {
  RawArchive archive;
  for (const auto& [name, bytes] : resources) archive.put(name, bytes);
  archive.write(dir + "/game.pak");
  return dir + "/game.pak";
}

std::string makeIndex(const std::string& dir, const Resources& resources) {
  Bytes data;
  Bytes index;
  for (const auto& [name, bytes] : resources) {
    // A record reads "name,offset,size", and the offset is the data's length before this resource
    // is appended. Files of 200 and 50 bytes get "a,0,200" and "b,200,50"; appending first would
    // shift each offset.
    const Bytes record = scrambledRecord(
        name + "," + std::to_string(data.size()) + "," + std::to_string(bytes.size()), dorva_archive::dvseckey());
    index.insert(index.end(), record.begin(), record.end());
    const Bytes end = terminator();
    index.insert(index.end(), end.begin(), end.end());
    data.insert(data.end(), bytes.begin(), bytes.end());
  }
  writeFile(dir + "/game.pak", data);
  writeFile(dir + "/game.idx", index);
  return dir + "/game.idx";
}

Bytes readResource(const std::string& name, bool* found) {
  unsigned long size = 0;
  // The array form of unique_ptr takes over the returned buffer and frees it with delete[].
  std::unique_ptr<unsigned char[]> data(engine::FileUtils::getFileData(name.c_str(), "rb", &size));
  if (found) *found = data != nullptr;
  return data ? Bytes(data.get(), data.get() + size) : Bytes();
}

}  // namespace routing_test
