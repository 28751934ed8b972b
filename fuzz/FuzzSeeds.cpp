// dorva-fuzz-seeds <out> <user-information reply> <seed folder> <assets folder>
// Writes the generated part of every target's seed corpus into <out>/<target>/:
// records as the byte form writes them (filled by the parsers from the seed
// replies), the small archive and patches to it made by the archive's own
// writer, an index of the small archive's names, and the generated assets'
// XML property lists. The user-information and visited-player replies are
// also written cut into their parts, which the targets' input size limit
// (scripts/fuzz) lets whole.
#include <json-c/json.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "model/ByteForm.h"
#include "model/parsers/PersonParser.h"
#include "model/parsers/TheatreParsers.h"
#include "model/parsers/UserInfoParser.h"
#include "platform/archive/ArchiveSettings.h"
#include "platform/archive/DVArcFile.h"

namespace fs = std::filesystem;
using dorva_fuzz::Bytes;

namespace {

bool fail(const std::string& what) {
  std::fprintf(stderr, "dorva-fuzz-seeds: %s\n", what.c_str());
  return false;
}

template <class Record>
bool writeRecordSeed(const fs::path& reply, void (*parse)(Record*, const void*), const fs::path& out) {
  const Bytes text = dorva_fuzz::readBytes(reply.string());
  if (text.empty()) return fail("cannot read " + reply.string());
  json_object* json = dorva_fuzz::parseReply(text.data(), text.size());
  Record record;
  parse(&record, json);
  json_object_put(json);
  const std::vector<uint8_t> bytes = dorva_model::recordToBytes(record, "fuzzseeds");
  return dorva_fuzz::writeBytes(out.string(), bytes.data(), bytes.size()) || fail("cannot write " + out.string());
}

// A patch from 1.1 made by DVArcFile::createPatchFile from a list file, with
// the listed files written below `work` first.
bool writePatchSeed(const fs::path& archive, const fs::path& work, const std::string& to,
                    const std::vector<dorva_fuzz::Resource>& files, const fs::path& outDir) {
  fs::create_directories(work);
  std::string list = "1.1\n" + to + "\n48\n10\n" + std::to_string(files.size()) + "\n";
  for (const auto& file : files) {
    fs::create_directories((work / file.name).parent_path());
    if (!dorva_fuzz::writeBytes((work / file.name).string(), file.bytes)) return fail("cannot write a patch file");
    list += std::string(file.name) + "\n";
  }
  if (!dorva_fuzz::writeBytes((work / "list.txt").string(), Bytes(list.begin(), list.end()))) {
    return fail("cannot write the list file");
  }
  const fs::path here = fs::current_path();
  fs::current_path(work);
  DVArcFile arc;
  arc.setArcFilePath(archive.string());
  const bool made = arc.LoadArchiveFile() == 1 && arc.createPatchFile("list.txt", outDir.string() + "/") == 1;
  fs::current_path(here);
  fs::remove_all(work);
  return made || fail("cannot make the patch to " + to);
}

// One index record "name,offset,size": each byte XORed with the key, counted from the record's start.
void appendIndexRecord(Bytes& index, const std::string& text) {
  const std::string key = dorva_archive::dvseckey();
  for (size_t i = 0; i < text.size(); ++i) {
    index.push_back(static_cast<unsigned char>(text[i] ^ key[i % dorva_archive::kIndexKeyLength]));
  }
  for (unsigned char end : {0xFF, 0x00, 0x00, 0x01}) index.push_back(end);
}

bool writeIndexSeed(const fs::path& out) {
  Bytes index;
  size_t offset = 0;
  for (const auto& resource : dorva_fuzz::smallArchiveResources()) {
    appendIndexRecord(index, std::string(resource.name) + "," + std::to_string(offset) + "," +
                                 std::to_string(resource.bytes.size()));
    offset += resource.bytes.size();
  }
  appendIndexRecord(index, "outside.png," + std::to_string(dorva_fuzz::kIndexDataBytes - 8) + ",64");
  return dorva_fuzz::writeBytes(out.string(), index) || fail("cannot write " + out.string());
}

// The reply cut into replies of one part each (its status and one other
// key): inputs of a few KiB that still reach every part's reading.
bool writeReplyParts(const fs::path& reply, const fs::path& outDir) {
  const Bytes text = dorva_fuzz::readBytes(reply.string());
  json_object* json = dorva_fuzz::parseReply(text.data(), text.size());
  if (!json_object_is_type(json, json_type_object)) {
    json_object_put(json);
    return fail("no JSON object in " + reply.string());
  }
  bool ok = true;
  json_object* status = json_object_object_get(json, "status");
  json_object_object_foreach(json, key, value) {
    if (value == status) continue;
    json_object* part = json_object_new_object();
    if (status) json_object_object_add(part, "status", json_object_get(status));
    json_object_object_add(part, key, json_object_get(value));
    const char* printed = json_object_to_json_string_ext(part, JSON_C_TO_STRING_PLAIN);
    const fs::path out = outDir / (reply.stem().string() + "-" + key + ".json");
    ok = (dorva_fuzz::writeBytes(out.string(), reinterpret_cast<const unsigned char*>(printed), std::strlen(printed)) ||
          fail("cannot write " + out.string())) && ok;
    json_object_put(part);
  }
  json_object_put(json);
  return ok;
}

// Every property list below the assets, named by its path with '_' for '/'.
bool copyPropertyLists(const fs::path& assets, const fs::path& out) {
  std::error_code ec;
  size_t copied = 0;
  for (const auto& entry : fs::recursive_directory_iterator(assets, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".plist") continue;
    std::string name = entry.path().lexically_relative(assets).generic_string();
    std::replace(name.begin(), name.end(), '/', '_');
    if (!fs::copy_file(entry.path(), out / name, ec)) return fail("cannot copy " + entry.path().string());
    ++copied;
  }
  return (!ec && copied > 0) || fail("no property lists below " + assets.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: dorva-fuzz-seeds <out> <user-information reply> <seed folder> <assets folder>\n");
    return 2;
  }
  dorva_fuzz::startFuzzTarget();
  const fs::path out = fs::absolute(argv[1]);
  const fs::path userInfo = fs::absolute(argv[2]);
  const fs::path seeds = fs::absolute(argv[3]);
  const fs::path assets = fs::absolute(argv[4]);
  for (const char* target :
       {"user_info_reply", "visited_player_reply", "model_bytes", "archive", "patch", "index", "xml_plist"}) {
    fs::remove_all(out / target);
    fs::create_directories(out / target);
  }

  std::error_code copyError;
  fs::copy_file(userInfo, out / "user_info_reply" / userInfo.filename(), copyError);
  bool ok = !copyError || fail("cannot copy " + userInfo.string());
  ok = writeReplyParts(userInfo, out / "user_info_reply") && ok;
  ok = writeReplyParts(seeds / "visited_player_reply" / "person.json", out / "visited_player_reply") && ok;
  ok = writeRecordSeed(userInfo, dorva_model::parseUserInfo, out / "model_bytes" / "user_info.bin") && ok;
  ok = writeRecordSeed(seeds / "visited_player_reply" / "person.json", dorva_model::parsePerson,
                       out / "model_bytes" / "person.bin") && ok;
  ok = writeRecordSeed(seeds / "theatre_replies" / "war_theatre.json", dorva_model::parseWarTheatre,
                       out / "model_bytes" / "war_theatre.bin") && ok;

  const fs::path archive = out / "archive" / "small.pak";
  ok = (dorva_fuzz::writeSmallArchive(archive.string()) || fail("cannot write the small archive")) && ok;
  const fs::path work = dorva_fuzz::scratchPath("patch-sources");
  ok = writePatchSeed(archive, work, "1.2",
                      {{"images/a.png", Bytes(40, 0x11)}, {"new/added.plist", Bytes(12, 0x22)}}, out / "patch") && ok;
  ok = writePatchSeed(archive, work, "1.3", {}, out / "patch") && ok;
  ok = writeIndexSeed(out / "index" / "small.idx") && ok;
  ok = copyPropertyLists(assets, out / "xml_plist") && ok;
  return ok ? 0 : 1;
}
