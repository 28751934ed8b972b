// What the fuzz targets and their seed writer share: a quiet log, in-memory
// files for the inputs that the code under test reads as files, a scratch
// folder per process for what must be on disk (the seeds, the packing of the
// small archive), and the small archive that the archive, patch and index
// inputs refer to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct json_object;

namespace dorva_archive {
class MemoryFileIO;
}

namespace dorva_fuzz {

using Bytes = std::vector<unsigned char>;

// Every fuzz target calls this first: the log stops echoing to stderr (each
// input would print its lines), and the scratch folder is made.
void startFuzzTarget();

// A file in the process's scratch folder (removed when the process exits).
std::string scratchPath(const std::string& name);

// The in-memory files through which the archive, patch and index targets
// read their inputs (one per process, never destroyed).
dorva_archive::MemoryFileIO& memoryFiles();

// False when the file cannot be written whole.
bool writeBytes(const std::string& path, const unsigned char* data, size_t size);
bool writeBytes(const std::string& path, const Bytes& bytes);
Bytes readBytes(const std::string& path);

// A server reply as the network worker parses it: the text up to its first
// zero byte through json_tokener_parse. Null for no JSON; the caller puts it.
json_object* parseReply(const uint8_t* data, size_t size);

// The resources of the small archive, by the names the game asks for. The
// archive and index targets look these names up in whatever they are given.
struct Resource {
  const char* name;
  Bytes bytes;
};
const std::vector<Resource>& smallArchiveResources();
// A name that none of the inputs' seeds hold.
extern const char* const kAbsentName;

// The size of the data file that the index target's inputs point into.
constexpr size_t kIndexDataBytes = 4096;

// Packs smallArchiveResources() into a new archive at `path` (version 1.1,
// resolution 48, platform 10) with the project's own archive writer.
bool writeSmallArchive(const std::string& path);

}  // namespace dorva_fuzz
