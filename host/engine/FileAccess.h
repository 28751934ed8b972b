// How the file utilities reach the resources: the one seam through which the
// core puts its own routing (an archive, an index) in front of the engine's.
//
// This base is the engine's own access. The resource path names either the
// application package (it contains ".apk": a name is read from the package's
// entry "assets/" + name) or a directory (a name is read from the resource
// path followed by the name, or from the name itself when it begins with
// "/"); property lists are XML. A subclass installed with
// FileUtils::setFileAccess replaces any of the five operations and calls the
// base for the routes it keeps.
//
// Threads: the rendering thread, and any thread that reads a file for the
// shell; the stored resource path is locked (FileUtils). Property lists give
// engine objects and are read on the rendering thread only.
#pragma once

#include <string>

namespace engine {

class Array;
class Dictionary;

class FileAccess {
 public:
  virtual ~FileAccess();

  // Stores the path as it is (a directory's path ends in "/"). Null changes nothing.
  virtual void setResourcePath(const char* path);
  virtual std::string fullPathFromRelativePath(const std::string& name);
  // A new buffer (delete[]) with the whole file and its size; null (size 0)
  // when it cannot be read.
  virtual unsigned char* getFileData(const char* name, const char* mode, unsigned long* size);
  // The root dictionary or array of an XML property list, autoreleased; null
  // when the file is missing, malformed or has another root.
  virtual Dictionary* dictionaryWithContentsOfFile(const std::string& path);
  virtual Array* arrayWithContentsOfFile(const std::string& path);
};

}  // namespace engine
