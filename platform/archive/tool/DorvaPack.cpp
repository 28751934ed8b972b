// dorva-pack: builds resource archives and their patches on the packing side.
//
//   dorva-pack create <archive.pak> <dir> [--version 1.1] [--resolution 48] [--platform 10]
//   dorva-pack add <archive.pak> [-C <dir>] <name>...
//   dorva-pack patch <archive.pak> <list> <outdir> [-C <dir>]
//
// A file is stored under its path relative to <dir> (or to the working
// directory), which is the name the game later asks for.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/archive/DVArcFile.h"
#include "platform/archive/NameCollisions.h"

namespace fs = std::filesystem;
using namespace dorva_archive;

namespace {

// Gives exit status 2, which the commands return for a malformed command line; an archive that
// cannot be opened, made or saved gives 1.
int usage() {
  std::fprintf(stderr,
               "usage: dorva-pack create <archive.pak> <dir> [--version V] [--resolution R] [--platform P]\n"
               "       dorva-pack add <archive.pak> [-C <dir>] <name>...\n"
               "       dorva-pack patch <archive.pak> <list> <outdir> [-C <dir>]\n");
  return 2;
}

// Changes the working directory of the whole process, so relative paths used afterwards resolve
// below dir. Paths meant relative to the starting directory must be made absolute first.
bool enter(const std::string& dir) {
  if (dir.empty()) return true;
  if (chdir(dir.c_str()) == 0) return true;
  std::fprintf(stderr, "dorva-pack: cannot enter %s\n", dir.c_str());
  return false;
}

// Every regular file below the working directory, as sorted relative names.
std::vector<std::string> filesBelowHere(const fs::path& skip) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(".", ec)) {
    if (!entry.is_regular_file()) continue;
    // The archive may lie inside the directory being packed, and must not be stored in itself.
    if (fs::equivalent(entry.path(), skip, ec)) continue;
    // The iterator yields paths such as ./ui/a.png; the stored name is ui/a.png, with forward
    // slashes.
    names.push_back(entry.path().lexically_relative(".").generic_string());
  }
  // Directory iteration has no fixed order. Sorting fixes the order of adding, and so which of two
  // names with the same hashes is kept.
  std::sort(names.begin(), names.end());
  return names;
}

// Options come in pairs after the directory, so the count past the fourth argument must be even:
// create a.pak res --version 1.1 has argc 6, and 6 - 4 = 2.
int create(int argc, char** argv) {
  if (argc < 4 || (argc - 4) % 2 != 0) return usage();
  // Made absolute before enter() moves the working directory, and also used later to recognise the
  // archive among the files found.
  const std::string archive = fs::absolute(argv[2]).string();
  const std::string dir = argv[3];
  DVArcFile arc;
  if (arc.CreateArchiveFile(archive) != 1) {
    std::fprintf(stderr, "dorva-pack: cannot create %s\n", archive.c_str());
    return 1;
  }
  for (int i = 4; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const std::string value = argv[i + 1];
    if (option == "--version") {
      if (arc.setArcVersion(value) != 1) return usage();
    } else if (option == "--resolution") {
      arc.setArcResolution(uint16_t(std::strtoull(value.c_str(), nullptr, 10)));
    } else if (option == "--platform") {
      arc.setArcPlatform(uint16_t(std::strtoull(value.c_str(), nullptr, 10)));
    } else {
      return usage();
    }
  }
  if (!enter(dir)) return 1;

  NameCollisions seen;
  int added = 0;
  int failures = 0;
  for (const std::string& name : filesBelowHere(archive)) {
    // The name that sorts first keeps its place; the later one is left out and counted as a
    // failure, while packing goes on.
    if (const std::string* earlier = seen.earlierNameOf(name)) {
      std::fprintf(stderr, "dorva-pack: %s and %s have the same hashes\n", earlier->c_str(), name.c_str());
      ++failures;
      continue;
    }
    if (arc.addFile(name) == 1) {
      ++added;
    } else {
      std::fprintf(stderr, "dorva-pack: cannot add %s\n", name.c_str());
      ++failures;
    }
  }
  // Files that failed do not stop the save: the archive keeps the rest, and the exit status 1
  // reports the loss.
  if (arc.SaveArchiveFile() != 1) return 1;
  std::printf("%s: %d files\n", archive.c_str(), added);
  return failures == 0 ? 0 : 1;
}

int add(int argc, char** argv) {
  if (argc < 4) return usage();
  DVArcFile arc;
  // The path is fixed and the archive loaded before -C can change the directory; only the names
  // that follow are relative to the new one.
  arc.setArcFilePath(fs::absolute(argv[2]).string());
  if (arc.LoadArchiveFile() != 1) {
    std::fprintf(stderr, "dorva-pack: cannot open %s\n", argv[2]);
    return 1;
  }
  int first = 3;
  if (std::string(argv[3]) == "-C") {
    // At least one name must follow the directory: add a.pak -C res x.png has argc 6, and the
    // names then start at index 5.
    if (argc < 6 || !enter(argv[4])) return usage();
    first = 5;
  }
  int failures = 0;
  for (int i = first; i < argc; ++i) {
    const std::string name = argv[i];
    // A name the archive already holds is updated instead of added, so the same command serves new
    // and changed files.
    const int done = arc.isFileExist(name) ? arc.updateFile(name) : arc.addFile(name);
    if (done != 1) {
      std::fprintf(stderr, "dorva-pack: cannot store %s\n", name.c_str());
      ++failures;
    }
  }
  if (arc.SaveArchiveFile() != 1) return 1;
  return failures == 0 ? 0 : 1;
}

// Takes either exactly three paths (argc 5) or the same three followed by -C and a directory (argc
// 7).
int patch(int argc, char** argv) {
  if (argc != 5 && argc != 7) return usage();
  DVArcFile arc;
  arc.setArcFilePath(fs::absolute(argv[2]).string());
  if (arc.LoadArchiveFile() != 1) {
    std::fprintf(stderr, "dorva-pack: cannot open %s\n", argv[2]);
    return 1;
  }
  // The list and the output directory are resolved against the starting directory, before -C takes
  // effect.
  const std::string list = fs::absolute(argv[3]).string();
  std::string outDir = fs::absolute(argv[4]).string();
  // createPatchFile is given the directory with a closing slash: /tmp/out becomes /tmp/out/.
  if (outDir.back() != '/') outDir += '/';
  if (argc == 7 && (std::string(argv[5]) != "-C" || !enter(argv[6]))) return usage();
  if (arc.createPatchFile(list, outDir) != 1) {
    std::fprintf(stderr, "dorva-pack: no patch made from %s\n", list.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

// The command's return value becomes the exit status of the process.
int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  if (command == "create") return create(argc, argv);
  if (command == "add") return add(argc, argv);
  if (command == "patch") return patch(argc, argv);
  return usage();
}
