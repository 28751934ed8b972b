// Every native the shell declares must be exported by libdorva.so, under the
// name the JVM looks for when the native is first called (else the player
// meets an UnsatisfiedLinkError at that button), and every Java_ export must
// be declared by some shell class (else nothing can ever call it).
// No JVM here: the names are derived as the JVM derives them, the library is
// opened as the JVM opens it and its dynamic symbol table read from the file.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct DeclaredNative {
  std::string className;
  std::string method;
  std::string signature;
};

// The JNI escape of a class or method name (and of an argument signature):
// '/' separates, '_' '; '[' are escaped, anything outside ASCII letters and
// digits becomes _0xxxx of its UTF-16 unit.
std::string jniEscape(const std::string& text) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c == '/') {
      out += '_';
    } else if (c == '_') {
      out += "_1";
    } else if (c == ';') {
      out += "_2";
    } else if (c == '[') {
      out += "_3";
    } else if (c < 0x80 && std::isalnum(c)) {
      out += static_cast<char>(c);
    } else {
      // Decode one UTF-8 character, then write its UTF-16 units.
      const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      unsigned long code = length == 1 ? c : c & (0x7F >> length);
      for (int i = 1; i < length && at + i < text.size(); ++i) code = (code << 6) | (text[at + i] & 0x3F);
      char unit[24];
      if (code > 0xFFFF) {
        code -= 0x10000;
        std::snprintf(unit, sizeof unit, "_0%04lx", 0xD800 + (code >> 10));
        out += unit;
        code = 0xDC00 + (code & 0x3FF);
      }
      std::snprintf(unit, sizeof unit, "_0%04lx", code);
      out += unit;
      at += length;
      continue;
    }
    ++at;
  }
  return out;
}

// The short name; an overloaded native is looked up by the long one, with its
// argument signature.
std::string jniName(const DeclaredNative& n, bool overloaded) {
  std::string name = "Java_" + jniEscape(n.className) + "_" + jniEscape(n.method);
  if (overloaded) {
    const std::string arguments = n.signature.substr(1, n.signature.find(')') - 1);
    name += "__" + jniEscape(arguments);
  }
  return name;
}

// The lines of kind `native` of a shell method table.
std::vector<DeclaredNative> declaredNatives(const std::string& tablePath) {
  std::ifstream table(tablePath);
  std::vector<DeclaredNative> natives;
  std::string line;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    DeclaredNative n;
    std::string kind;
    if (!(fields >> n.className) || n.className[0] == '#') continue;
    if (fields >> n.method >> n.signature >> kind && kind == "native") natives.push_back(n);
  }
  return natives;
}

std::map<std::string, DeclaredNative> nativesByJniName(const std::vector<DeclaredNative>& natives) {
  std::map<std::string, int> declarations;
  for (const DeclaredNative& n : natives) ++declarations[n.className + "." + n.method];
  std::map<std::string, DeclaredNative> byName;
  for (const DeclaredNative& n : natives) byName[jniName(n, declarations[n.className + "." + n.method] > 1)] = n;
  return byName;
}

// The defined global functions of an ELF file's dynamic symbol table whose
// names start with Java_.
template <typename Ehdr, typename Shdr, typename Sym, unsigned char (*bindOf)(unsigned char),
          unsigned char (*typeOf)(unsigned char)>
std::set<std::string> javaExports(const std::string& image) {
  std::set<std::string> names;
  if (image.size() < sizeof(Ehdr)) return names;
  Ehdr header;
  std::memcpy(&header, image.data(), sizeof header);
  auto section = [&](size_t index, Shdr& out) {
    const size_t at = header.e_shoff + index * sizeof(Shdr);
    if (index >= header.e_shnum || at + sizeof(Shdr) > image.size()) return false;
    std::memcpy(&out, image.data() + at, sizeof out);
    return true;
  };
  for (size_t i = 0; i < header.e_shnum; ++i) {
    Shdr symbols, strings;
    if (!section(i, symbols) || symbols.sh_type != SHT_DYNSYM || !section(symbols.sh_link, strings)) continue;
    for (size_t at = symbols.sh_offset; at + sizeof(Sym) <= symbols.sh_offset + symbols.sh_size; at += sizeof(Sym)) {
      if (at + sizeof(Sym) > image.size()) break;
      Sym symbol;
      std::memcpy(&symbol, image.data() + at, sizeof symbol);
      const unsigned char bind = bindOf(symbol.st_info);
      if (symbol.st_shndx == SHN_UNDEF || typeOf(symbol.st_info) != STT_FUNC ||
          (bind != STB_GLOBAL && bind != STB_WEAK) || strings.sh_offset + symbol.st_name >= image.size()) {
        continue;
      }
      const std::string name(image.c_str() + strings.sh_offset + symbol.st_name);
      if (name.rfind("Java_", 0) == 0) names.insert(name);
    }
  }
  return names;
}

unsigned char bind64(unsigned char info) { return ELF64_ST_BIND(info); }
unsigned char type64(unsigned char info) { return ELF64_ST_TYPE(info); }
unsigned char bind32(unsigned char info) { return ELF32_ST_BIND(info); }
unsigned char type32(unsigned char info) { return ELF32_ST_TYPE(info); }

std::set<std::string> javaExportsOf(const std::string& libraryPath) {
  std::ifstream file(libraryPath, std::ios::binary);
  const std::string image((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (image.size() < EI_NIDENT || std::memcmp(image.data(), ELFMAG, SELFMAG) != 0) return {};
  if (image[EI_CLASS] == ELFCLASS64) return javaExports<Elf64_Ehdr, Elf64_Shdr, Elf64_Sym, bind64, type64>(image);
  return javaExports<Elf32_Ehdr, Elf32_Shdr, Elf32_Sym, bind32, type32>(image);
}

struct Mismatch {
  std::vector<std::string> missing;     // declared by the shell, not exported
  std::vector<std::string> undeclared;  // exported, declared by no shell class
};

Mismatch compare(const std::string& tablePath, const std::string& libraryPath) {
  Mismatch result;
  void* library = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    result.missing.push_back(std::string("the library itself: ") + dlerror());
    return result;
  }
  const std::map<std::string, DeclaredNative> declared = nativesByJniName(declaredNatives(tablePath));
  for (const auto& [name, n] : declared) {
    if (dlsym(library, name.c_str()) == nullptr) {
      result.missing.push_back(n.className + "." + n.method + n.signature + " (" + name + ")");
    }
  }
  dlclose(library);
  for (const std::string& name : javaExportsOf(libraryPath)) {
    if (declared.count(name) == 0) result.undeclared.push_back(name);
  }
  return result;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

// A scratch copy of the shell's table with one more line, or one line less.
std::string scratchTable(const std::string& extraLine, const std::string& droppedMethod) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("shell_methods_" + std::to_string(::getpid()) + ".txt"))
                               .string();
  std::ifstream in(DORVA_SHELL_TABLE);
  std::ofstream out(path);
  std::string line;
  while (std::getline(in, line)) {
    if (droppedMethod.empty() || line.find(" " + droppedMethod + " ") == std::string::npos) out << line << '\n';
  }
  out << extraLine << '\n';
  return path;
}

TEST(ExportedNativesTest, EveryDeclaredNativeIsExportedAndEveryExportIsDeclared) {
  ASSERT_FALSE(declaredNatives(DORVA_SHELL_TABLE).empty());
  ASSERT_FALSE(javaExportsOf(DORVA_LIBRARY).empty());
  const Mismatch mismatch = compare(DORVA_SHELL_TABLE, DORVA_LIBRARY);
  EXPECT_TRUE(mismatch.missing.empty()) << "declared by the shell, not exported:" << joined(mismatch.missing);
  EXPECT_TRUE(mismatch.undeclared.empty()) << "exported, declared by no shell class:" << joined(mismatch.undeclared);
}

// The scratch tables are judged against the real one, so that they show the
// check itself whatever the real table's state.
TEST(ExportedNativesTest, ANativeAddedToTheTableIsNamedMissing) {
  const Mismatch before = compare(DORVA_SHELL_TABLE, DORVA_LIBRARY);
  const std::string path = scratchTable("com/talmek/dorva/panel/SetUpActivity  resetAll_Native  ()V  native", "");
  Mismatch after = compare(path, DORVA_LIBRARY);
  std::filesystem::remove(path);
  std::vector<std::string> expected = before.missing;
  expected.push_back(
      "com/talmek/dorva/panel/SetUpActivity.resetAll_Native()V "
      "(Java_com_talmek_dorva_panel_SetUpActivity_resetAll_1Native)");
  std::sort(expected.begin(), expected.end());
  std::sort(after.missing.begin(), after.missing.end());
  EXPECT_EQ(after.missing, expected);
  EXPECT_EQ(after.undeclared, before.undeclared);
}

TEST(ExportedNativesTest, AnExportNoShellClassDeclaresIsNamed) {
  const Mismatch before = compare(DORVA_SHELL_TABLE, DORVA_LIBRARY);
  const std::string path = scratchTable("", "cleanSceneNative");
  Mismatch after = compare(path, DORVA_LIBRARY);
  std::filesystem::remove(path);
  EXPECT_EQ(after.missing, before.missing);
  std::vector<std::string> expected = before.undeclared;
  expected.push_back("Java_com_talmek_dorva_panel_SetUpActivity_cleanSceneNative");
  std::sort(expected.begin(), expected.end());
  std::sort(after.undeclared.begin(), after.undeclared.end());
  EXPECT_EQ(after.undeclared, expected);
}

TEST(ExportedNativesTest, NamesAreEscapedAsTheJvmLooksThemUp) {
  const struct {
    DeclaredNative n;
    bool overloaded;
    const char* name;
  } cases[] = {
      {{"com/talmek/dorva/dorva", "fastFind", "()V"}, false, "Java_com_talmek_dorva_dorva_fastFind"},
      {{"a/B_c", "m_x", "()V"}, false, "Java_a_B_1c_m_1x"},
      {{"a/B", "m", "(I[Ljava/lang/String;)V"}, true, "Java_a_B_m__I_3Ljava_lang_String_2"},
      {{"a/B", "\xE5\x9F\x8E", "()V"}, false, "Java_a_B__057ce"},
      {{"a/B", "\xF0\x9F\x98\x80", "()V"}, false, "Java_a_B__0d83d_0de00"},
  };
  for (const auto& c : cases) EXPECT_EQ(jniName(c.n, c.overloaded), c.name) << c.n.method;
}

}  // namespace
