// Writes the PC's rules as the page reads them, from the C++ that the
// terminal edition uses too: rules.js (the screen's size, the palette, the
// colour display's border colour, the colour and monochrome looks of the 256
// attributes, the glyphs, the key table, the files of the program's folder
// and the program a run starts at, an ES module) and palette.css (the colour
// classes). Run by the build, through node, into the site:
//   kesp_page_rules SITE/rules.js SITE/palette.css
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "base/control_file.h"
#include "base/file_printer/file_printer.h"
#include "base/program_names.h"
#include "screen/attribute_look.h"
#include "screen/console.h"
#include "screen/cp437.h"
#include "screen/pc_colours.h"
#include "screen/pc_keys.h"

namespace kesp {
namespace {

std::string CssColour(const Rgb& colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.red, colour.green, colour.blue);
  return text;
}

// A look with the flags that are set: { fg, bg, blink, underline, boldFace }.
std::string LookObject(const AttributeLook& look) {
  std::string object = "{ fg: " + std::to_string(look.foreground) + ", bg: " + std::to_string(look.background);
  if (look.blink) object += ", blink: true";
  if (look.underline) object += ", underline: true";
  if (look.BoldFace()) object += ", boldFace: true";
  return object + " }";
}

// [character, scan code], or null for no key.
std::string KeyPair(Key key) {
  if (key == kNoKey) return "null";
  return "[" + std::to_string(key.ch) + ", " + std::to_string(key.scan) + "]";
}

// The key with each combination of modifiers held, by the combination's bits.
std::string Combinations(const KeyCodes& codes) {
  std::string list = "[";
  for (unsigned held = 0; held < kModifierCombinations; ++held) {
    list += (held ? ", " : "") + KeyPair(CodeWith(codes, held));
  }
  return list + "]";
}

template <typename Look>
void WriteLooks(std::ostream& out, std::string_view name, Look look) {
  out << "export const " << name << " = [\n";
  for (int attribute = 0; attribute < 256; ++attribute) {
    out << "  " << LookObject(look(static_cast<std::uint8_t>(attribute))) << ",\n";
  }
  out << "];\n";
}

void WritePcRules(std::ostream& out) {
  out << "// The PC's rules for the page, written by the build from the package's C++\n"
         "// (screen/console.h, screen/pc_colours.h, screen/attribute_look.cpp,\n"
         "// screen/cp437.cpp, screen/pc_keys.h, base/control_file.cpp,\n"
         "// base/file_printer/file_printer.h, base/program_names.h), which the\n"
         "// terminal edition follows too.\n\n";

  out << "// The console's cells: rows of columns.\nexport const ROWS = " << kScreenRows
      << ";\nexport const COLUMNS = " << kScreenColumns << ";\n\n";

  out << "// The sixteen PC colours.\nexport const PALETTE = [";
  for (std::size_t n = 0; n < kPcColours.size(); ++n) out << (n ? ", " : "") << "'" << CssColour(kPcColours[n]) << "'";
  out << "];\n\n";

  out << "// The border colour of the colour display's control record: the site's theme.\n"
         "export const BORDER_COLOUR = "
      << ParseControlRecord(MakeControlRecord(MonitorType::Colour)).colours.Border << ";\n\n";

  out << "// The look of each attribute byte: the PC colours of the character and\n"
         "// behind it, and whether it blinks, is underlined, is in a bold face.\n";
  WriteLooks(out, "COLOUR_LOOKS", ColourLook);
  WriteLooks(out, "MONOCHROME_LOOKS", MonochromeLook);

  out << "\n// The Unicode code point of each character's glyph.\nexport const GLYPHS = [";
  for (int ch = 0; ch < 256; ++ch) {
    out << (ch % 16 ? " " : "\n  ") << static_cast<std::uint32_t>(Cp437ToUnicode(static_cast<std::uint8_t>(ch))) << ",";
  }
  out << "\n];\n\n";

  out << "// The modifiers held, as the bits of the index into a key's codes.\n"
         "export const SHIFT = " << kShift << ";\nexport const CTRL = " << kCtrl << ";\nexport const ALT = " << kAlt
      << ";\n\n";

  out << "// By KeyboardEvent.key: the PC key, [character, scan code], with each\n"
         "// combination of modifiers held.\nexport const NAMED_KEYS = {\n";
  for (const NamedKey& key : kNamedKeys) out << "  " << key.name << ": " << Combinations(key.codes) << ",\n";
  out << "};\n\n";

  out << "// By KeyboardEvent.code: the same for the typewriter keys, null where the\n"
         "// key types its character or gives nothing.\nexport const TYPEWRITER_KEYS = {\n";
  for (const TypewriterKey& key : kTypewriterKeys) out << "  " << key.place << ": " << Combinations(key.codes) << ",\n";
  out << "};\n";
}

// What the page needs to know of the package itself: the files of the
// program's folder and the program a run starts at.
void WritePackageFacts(std::ostream& out) {
  out << "\n// The files of the program's folder: the control file, and the file the\n"
         "// printer appends to.\nexport const CONTROL_FILE = '" << kControlFileName << "';\nexport const PRINTER_FILE = '"
      << kDefaultPrinterFile << "';\n\n";
  out << "// The program a run starts at unless the address names another.\nexport const FIRST_PROGRAM = '"
      << programs::kFirstProgram << "';\n";
}

void WritePalette(std::ostream& out) {
  out << "/* The PC colours of the cells, written by the build from screen/pc_colours.h:\n"
         "   f<n> the character's, b<n> the background's. */\n";
  for (std::size_t n = 0; n < kPcColours.size(); ++n) {
    const std::string colour = CssColour(kPcColours[n]);
    out << ".f" << n << " { color: " << colour << "; }\n.b" << n << " { background-color: " << colour << "; }\n";
  }
}

void WriteRulesModule(std::ostream& out) {
  WritePcRules(out);
  WritePackageFacts(out);
}

bool WriteFile(const char* path, void (*write)(std::ostream&)) {
  std::ofstream file(path, std::ios::binary);
  write(file);
  file.close();
  if (!file) std::cerr << "kesp_page_rules: cannot write " << path << '\n';
  return static_cast<bool>(file);
}

}  // namespace
}  // namespace kesp

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kesp_page_rules RULES.js PALETTE.css\n";
    return 2;
  }
  const bool written = kesp::WriteFile(argv[1], kesp::WriteRulesModule) && kesp::WriteFile(argv[2], kesp::WritePalette);
  return written ? 0 : 1;
}
