// The core's file access in front of the engine's: the resource path may name
// the resource archive (".pak") or the resource index (".idx") as well as the
// application package (".apk") or a directory, and property lists may be
// binary ("bplist00") as well as XML. The screens and the engine keep calling
// engine::FileUtils and never see where the bytes came from.
//
// Installed with engine::FileUtils::setFileAccess when the library is loaded,
// before the first read.
//
// Threads: resource reads on any thread (the rendering thread, and the shell's
// thread for its content native); the archive and the index lock their own
// reads, FileUtils locks the stored path. Property lists give engine objects:
// rendering thread only.
#pragma once

#include <string>

#include "host/engine/FileAccess.h"

class DVFileAccess : public engine::FileAccess {
 public:
  // The one access of the process, never destroyed (reads may come at exit).
  static DVFileAccess* sharedFileAccess();

  // Stores the path (a directory's gets a trailing "/") and opens the index
  // or the archive it names.
  void setResourcePath(const char* path) override;
  // The name itself for the package, index and archive routes and for a name
  // that begins with "/"; the resource path followed by the name otherwise.
  std::string fullPathFromRelativePath(const std::string& name) override;
  // A new buffer (delete[]) from the route of the resource path. An absent
  // resource gives null, except from the index, which gives an empty buffer.
  unsigned char* getFileData(const char* name, const char* mode, unsigned long* size) override;
  // XML when the bytes begin with "<?xml", else a binary list; null when the
  // list is missing, empty, malformed or has the other kind of root.
  engine::Dictionary* dictionaryWithContentsOfFile(const std::string& path) override;
  engine::Array* arrayWithContentsOfFile(const std::string& path) override;
};
