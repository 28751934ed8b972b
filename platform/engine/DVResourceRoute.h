// Where the resources come from, decided by what the resource path contains.
#pragma once

#include <string>

enum class DVResourceRoute {
  Package,    // ".apk": the application package's entries "assets/" + name
  Index,      // ".idx": the resource index and its data file, by name
  Archive,    // ".pak": the resource archive, by name
  Directory,  // none of these: the resource path followed by the name
};

// The first route of the table whose marker the path contains, tested in the
// order ".apk", ".idx", ".pak"; a directory otherwise.
DVResourceRoute resourceRouteOf(const std::string& resourcePath);
