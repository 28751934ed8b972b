// The four sources a resource path can name, each made in a scratch folder
// from the same few resources by writers that do not go through the core:
// a folder, an application package, a resource archive and an index with its
// data file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/archive/ArchiveTestSupport.h"

namespace routing_test {

using archive_test::Bytes;
using Resources = std::vector<std::pair<std::string, Bytes>>;

// "building.plist" (XML), "data/binary.plist" (binary, written by plistlib),
// "images/frame0001.png" (arbitrary bytes).
Resources sampleResources();

// Each writes the resources below `dir` and gives the resource path that names them.
std::string makeFolder(const std::string& dir, const Resources& resources);
std::string makePackage(const std::string& dir, const Resources& resources);
std::string makeArchive(const std::string& dir, const Resources& resources);
std::string makeIndex(const std::string& dir, const Resources& resources);

// The bytes the installed file access reads for `name`; `found` tells null from empty.
Bytes readResource(const std::string& name, bool* found = nullptr);

}  // namespace routing_test
