/*
 * Holds the table of pictures and produces the text for each by replaying its keys in a headless
 * run. The picture's kind decides both the file's extension and whether the screen's cells or the
 * printer's lines are taken, so the two choices must stay in step.
 */
#include "tests/support/readme_pictures.h"

#include "base/program_names.h"
#include "tests/support/cells_text.h"
#include "tests/support/golden_screens.h"

namespace kesp::test {
namespace {

using keys::Down;
using keys::Enter;
using keys::Esc;

std::string PrintoutText(const ReadmePicture& picture, const std::vector<std::string>& printed) {
  std::string text = picture.shows + "\nlines\n";
  for (const std::string& line : printed) {
    // A line holding just a form feed ends the text, so whatever was printed after it is left out.
    if (line == "\f") break;
    text += Utf8Text(line) + '\n';
  }
  return text;
}

}  // namespace

const std::vector<ReadmePicture>& ReadmePictures() {
  // Built on the first call and kept, so the reference stays valid for later callers.
  static const std::vector<ReadmePicture> pictures = {
      {"title", "the tutorial's title screen, asking for the monitor type", ReadmePicture::Kind::Screen,
       std::string(programs::KESPTEXT), {}},
      {"help", "the product's main menu with its help window", ReadmePicture::Kind::Screen,
       std::string(programs::KESPMENU), {Down, Down, Down, Down, Down, Enter}},
      {"estimate", "an estimate's cost items, in the estimate detail entry", ReadmePicture::Kind::Screen,
       std::string(programs::KESPMENU), {Enter, Enter, Esc, Key::Char(' ')}},
      {"report", "the printed detail report of a sample estimate", ReadmePicture::Kind::Printout,
       std::string(programs::KESPMENU), {Down, Down, Enter, Enter, Enter, Key::Char('p')}},
  };
  return pictures;
}

std::string TextFileName(const ReadmePicture& picture) {
  return picture.name + (picture.kind == ReadmePicture::Kind::Screen ? ".cells" : ".lines");
}

std::string PictureText(const ReadmePicture& picture) {
  HeadlessRun run;
  // This also writes the control file into the current folder before the run.
  WaitsAfterKeys(run, picture.first, picture.keys);
  return picture.kind == ReadmePicture::Kind::Screen ? CellsText(CellsOf(run.console, picture.shows))
                                                     : PrintoutText(picture, run.printer.lines);
}

}  // namespace kesp::test
