// The engine's file utilities: the process-wide resource path and every read
// of a resource (images, sprite sheets, property lists).
//
// Each operation goes to the installed FileAccess: the engine's own until
// the core installs its routing with setFileAccess, once at load, before the
// first read. The resource path is one text, written by the access's
// setResourcePath (storeResourcePath) and read by every route.
//
// Threads: any thread; the resource path and the installed access are locked.
// Property lists give engine objects: read them on the rendering thread.
#pragma once

#include <string>

namespace engine {

class Array;
class Dictionary;
class FileAccess;

class FileUtils {
 public:
  // The seam: null puts the engine's own access back. Not owned.
  static void setFileAccess(FileAccess* access);
  static FileAccess* getFileAccess();

  // --- Through the installed access ---
  static void setResourcePath(const char* path);
  static std::string fullPathFromRelativePath(const std::string& name);
  static unsigned char* getFileData(const char* name, const char* mode, unsigned long* size);
  static Dictionary* dictionaryWithContentsOfFile(const std::string& path);
  static Array* arrayWithContentsOfFile(const std::string& path);

  // --- The stored path ---
  static std::string getResourcePath();
  static void storeResourcePath(const std::string& path);

  // --- The engine's own readers, for any access ---
  // The package's entry (as "assets/building.plist") of the zip file at zipPath.
  static unsigned char* getFileDataFromZip(const std::string& zipPath, const std::string& entry,
                                           unsigned long* size);
  // The whole file at a path of the file system.
  static unsigned char* getFileDataFromPath(const std::string& path, const char* mode, unsigned long* size);

  // Pop-up notices of failed reads (on by default): the engine's message box.
  static void setIsPopupNotify(bool notify);
  static bool getIsPopupNotify();
};

// The engine's message box. There is no window to show it in here, so the
// text goes to the log (tag "MessageBox").
void messageBox(const std::string& text, const std::string& title);

}  // namespace engine
