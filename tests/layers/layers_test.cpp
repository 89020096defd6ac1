// The layers as the build draws them (build/layers.txt, written at configure
// time): every library links only its own layer or those below it, a back end
// is linked only by the package or by a back end of its own layer, every
// #include of a library's sources names a header of that library or of one
// it links, and each folder is one library of its own files (beside the
// entry points of its executables).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kesp::test {
namespace {

struct Library {
  std::string name, layer, folder;
  bool backEnd = false;
  std::vector<std::string> links, sources, headers;
  bool entry = false;  // an executable's entry point, checked as a library
};

struct Layers {
  std::vector<std::string> order;  // from the bottom
  std::map<std::string, Library> libraries;

  // A layer that is not in the order ranks at order.size(), above all the real ones: with six
  // layers a known one gives 0 to 5 and an unknown one 6, which the first test rejects.
  int Rank(const std::string& layer) const {
    return static_cast<int>(std::find(order.begin(), order.end(), layer) - order.begin());
  }
};

// Takes what is left of the line, so the key word already read from it is not in the list.
std::vector<std::string> Words(std::istringstream& line) {
  std::vector<std::string> words;
  for (std::string word; line >> word;) words.push_back(word);
  return words;
}

Layers ReadLayers(const std::string& file) {
  std::ifstream in(file);
  Layers layers;
  Library* current = nullptr;
  for (std::string text; std::getline(in, text);) {
    std::istringstream line(text);
    std::string key;
    line >> key;
    if (key == "layers") {
      layers.order = Words(line);
    } else if (key == "library" || key == "entry") {
      Library library;
      int backEnd = 0;
      line >> library.name >> library.layer >> backEnd >> library.folder;
      library.backEnd = backEnd != 0;
      library.entry = key == "entry";
      current = &(layers.libraries[library.name] = library);
    } else if (current && key == "links") {
      current->links = Words(line);
    } else if (current && key == "sources") {
      current->sources = Words(line);
    } else if (current && key == "headers") {
      current->headers = Words(line);
    } else {
      current = nullptr;  // an unknown line ends the library before it
    }
  }
  return layers;
}

// `name` and every library it links, directly or through another.
std::set<std::string> LinkClosure(const Layers& layers, const std::string& name) {
  std::set<std::string> closure;
  std::vector<std::string> toVisit{name};
  while (!toVisit.empty()) {
    const std::string next = toVisit.back();
    toVisit.pop_back();
    // A library met before is skipped, so one reached by two ways is expanded once and a circle of
    // links still ends.
    if (!closure.insert(next).second) continue;
    // Throws std::out_of_range if a link names a library that has no library line.
    for (const std::string& link : layers.libraries.at(next).links) toVisit.push_back(link);
  }
  return closure;
}

// What links `from` to `to` breaks, or empty.
std::string LinkFault(const Layers& layers, const Library& from, const Library& to) {
  // In the order screen, base, toolkit, a base library linking a toolkit one has 2 > 1 and is
  // refused; equal ranks pass.
  if (layers.Rank(to.layer) > layers.Rank(from.layer)) return "a library of the higher layer " + to.layer;
  // The target is at the same layer or below by now. The package may link any back end, another
  // back end only one of its own layer, and an ordinary library none.
  if (to.backEnd && from.layer != "package" && !(from.backEnd && from.layer == to.layer))
    return "the back end " + to.name + ", which only the package and back ends of its layer link";
  return {};
}

// The quoted #include lines of a file: (line number, header).
std::vector<std::pair<int, std::string>> Includes(const std::string& path) {
  // Only quoted includes match, with blanks allowed around the #; system headers in angle brackets
  // and lines that start with // do not.
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<std::pair<int, std::string>> includes;
  std::ifstream in(path);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::smatch match;
    if (std::regex_search(line, match, kInclude)) includes.emplace_back(number, match[1]);
  }
  return includes;
}

// What a source's includes break: each names a header of a library the
// source's library does not link, or of no library at all.
std::vector<std::string> IncludeFaults(const Layers& layers, const std::string& sourceRoot) {
  std::map<std::string, std::string> offeredBy;  // header -> library
  for (const auto& [name, library] : layers.libraries)
    for (const std::string& header : library.headers) offeredBy[header] = name;
  std::vector<std::string> faults;
  for (const auto& [name, library] : layers.libraries) {
    // The closure, not the direct links: a header may come from a library linked through another.
    const std::set<std::string> seen = LinkClosure(layers, name);
    std::vector<std::string> files = library.sources;
    // Headers are searched as well as sources, so a library made of headers alone is checked too.
    files.insert(files.end(), library.headers.begin(), library.headers.end());
    for (const std::string& file : files) {
      for (const auto& [line, header] : Includes(sourceRoot + "/" + file)) {
        const auto owner = offeredBy.find(header);
        const std::string where = file + ":" + std::to_string(line) + " (" + name + ") includes " + header;
        if (owner == offeredBy.end()) {
          // The tests are in this order because the later ones need an owner: first that there is
          // one, then that it is linked, and last that the layers allow it.
          faults.push_back(where + ", which no library offers");
        } else if (!seen.contains(owner->second)) {
          faults.push_back(where + " of " + owner->second + ", which it does not link");
        } else if (const std::string fault = LinkFault(layers, library, layers.libraries.at(owner->second));
                   !fault.empty() && owner->second != name) {
          faults.push_back(where + " of " + fault);
        }
      }
    }
  }
  // Sorted by library name, then sources before headers, each in line order; the expected lists
  // below rely on this.
  return faults;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

class LayersTest : public ::testing::Test {
 protected:
  const Layers layers = ReadLayers(KESP_LAYERS_FILE);
};

TEST_F(LayersTest, TheBuildDrawsTheLayersFromTheScreenUp) {
  EXPECT_EQ(layers.order, (std::vector<std::string>{"screen", "base", "toolkit", "framework", "programs", "package"}));
  for (const char* name : {"kesp_screen", "kesp_base", "kesp_toolkit", "kesp_framework", "kesp_shell", "kesp_terminal",
                           "kesp_posix_files", "kesp_file_printer", "kesp_command_printer", "kesp_programs", "kesp_tour",
                           "kesp_edition", "kesp_command_line", "kesp_terminal_edition", "kesp", "write_manual_page"})
    EXPECT_TRUE(layers.libraries.contains(name)) << name;
  for (const auto& [name, library] : layers.libraries) {
    EXPECT_LT(layers.Rank(library.layer), static_cast<int>(layers.order.size())) << name;
    EXPECT_FALSE(library.sources.empty() && library.headers.empty()) << name << " has no files";
  }
}

TEST_F(LayersTest, LinksGoDownwardsAndBackEndsAreLinkedOnlyAtTheEdge) {
  std::vector<std::string> faults;
  for (const auto& [name, library] : layers.libraries) {
    for (const std::string& link : library.links) {
      // Direct links are enough here, as each library further down has its own links checked in
      // its own turn.
      if (const std::string fault = LinkFault(layers, library, layers.libraries.at(link)); !fault.empty())
        faults.push_back(name + " links " + fault);
    }
  }
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// No folder is carved into libraries: a library takes all its folder's
// files, and an entry point is its folder's too.
TEST_F(LayersTest, EachFolderIsOneLibraryOfItsOwnFiles) {
  std::map<std::string, std::string> libraryOf;  // folder -> library
  std::vector<std::string> faults;
  for (const auto& [name, library] : layers.libraries) {
    if (!library.entry && !libraryOf.emplace(library.folder, name).second)
      faults.push_back(library.folder + " holds both " + libraryOf[library.folder] + " and " + name);
    std::vector<std::string> files = library.sources;
    files.insert(files.end(), library.headers.begin(), library.headers.end());
    for (const std::string& file : files) {
      if (std::filesystem::path(file).parent_path() != library.folder)
        faults.push_back(name + " of " + library.folder + " takes " + file);
    }
  }
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST_F(LayersTest, EveryIncludeNamesAHeaderOfALinkedLibrary) {
  const std::vector<std::string> faults = IncludeFaults(layers, KESP_SOURCE_DIR);
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// The checks themselves, on layers made up for the purpose.
TEST(LayerChecksTest, FindAnUpwardIncludeAndAHeaderOfALibraryNotLinked) {
  const std::string root = ::testing::TempDir() + "/layers_fixture";
  std::filesystem::create_directories(root + "/low");
  std::filesystem::create_directories(root + "/high");
  std::ofstream(root + "/low/a.h") << "#pragma once\n";
  std::ofstream(root + "/low/a.cpp") << "#include \"low/a.h\"\n#include \"high/b.h\"\n";
  std::ofstream(root + "/high/b.h") << "#pragma once\n#include \"low/a.h\"\n#include \"low/missing.h\"\n";
  Layers layers;
  layers.order = {"screen", "package"};
  layers.libraries["low"] = {"low", "screen", "low", false, {}, {"low/a.cpp"}, {"low/a.h"}};
  layers.libraries["high"] = {"high", "package", "high", false, {"low"}, {}, {"high/b.h"}};
  EXPECT_EQ(IncludeFaults(layers, root),
            (std::vector<std::string>{"high/b.h:3 (high) includes low/missing.h, which no library offers",
                                      "low/a.cpp:2 (low) includes high/b.h of high, which it does not link"}));
  // Low and high now link each other. High is in low's closure, so the include in low/a.cpp passes
  // the link check and fails on rank instead: package 1 is above screen 0.
  layers.libraries["low"].links = {"high"};
  EXPECT_EQ(IncludeFaults(layers, root),
            (std::vector<std::string>{"high/b.h:3 (high) includes low/missing.h, which no library offers",
                                      "low/a.cpp:2 (low) includes high/b.h of a library of the higher layer package"}));
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace kesp::test
