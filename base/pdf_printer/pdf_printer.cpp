#include "base/pdf_printer/pdf_printer.h"

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

#include "base/file_printer/printer_file.h"
#include "base/file_printer/unprinted_file.h"
#include "base/line_bytes.h"
#include "base/pdf_printer/any_case.h"
#include "base/pdf_printer/file_replacement.h"
#include "base/pdf_printer/libharu.h"
#include "base/pdf_printer/pdf_document.h"
#include "base/run_time_error.h"
#include "screen/escaped_text.h"

namespace kesp::pdf {
namespace {

class PagePrinter final : public OwingPrinter {
 public:
  PagePrinter(std::string path, const Paper& paper, std::string title)
      : OwingPrinter("to " + PrinterPlace(path)), path_(std::move(path)), paper_(paper), title_(std::move(title)) {}

  ~PagePrinter() override {
    try {
      SaveLastPage();
    } catch (const RunTimeError&) {
      // the document keeps the pages it had
    }
  }

  // Lines printed since the last page ended are not lost at the end of the
  // run: they make a last page. Nobody is left to press Return, so what a
  // failed write leaves owed is kept in UNPRINTED.TXT; the document keeps
  // its earlier pages.
  PrinterEndReport FinishRun() override { return LastDelivery([this] { SaveLastPage(); }, owed_); }

  // The pages are those of the document on the disk.
  PrintedSoFar Printed() const noexcept override {
    PrintedSoFar printed = OwingPrinter::Printed();
    printed.pages = savedPages_.load();
    return printed;
  }
  std::string_view Unavailable() const noexcept override { return LibharuMissing(); }
  PagePrinter(const PagePrinter&) = delete;
  PagePrinter& operator=(const PagePrinter&) = delete;


  // The page always has 132 columns; a wider line runs on into the margin.
  void SetWidth(int columns) override {
    Perform({Kind::Width, {}, columns}, [] {});
  }

  void PrintLine(std::string_view text) override {
    Perform({Kind::Line, std::string(text), 0}, [&] {
      owed_.Hand(LineBytes(text));
      page_.emplace_back(text);
      afterFullPage_ = page_.size() == kLinesPerPage;
      if (afterFullPage_) EndPage();
    });
  }

  // A form feed at the top of the page that 66 lines have just filled finds
  // the paper where it would take it, and makes no empty page.
  void FormFeed() override {
    Perform({Kind::FormFeed, {}, 0}, [&] {
      owed_.Hand(kFormFeedLine);
      if (!afterFullPage_) EndPage();
      afterFullPage_ = false;
    });
  }

 private:
  enum class Kind { Width, Line, FormFeed };
  struct Operation {
    Kind kind;
    std::string text;
    int columns;
    bool operator==(const Operation&) const = default;
  };

  // An operation that ends a page rewrites the file. When that write fails,
  // the page stays in the document and the write is owed: the next operation
  // makes it first, and when that operation is the failed one's retry, its
  // change is already made, so no line or page is printed twice.
  template <class Change>
  void Perform(const Operation& operation, Change change) {
    if (unsaved_) Save();
    if (owedBy_ == operation) {
      owedBy_.reset();
      return;
    }
    owedBy_.reset();
    change();
    if (!unsaved_) return;
    owedBy_ = operation;
    Save();
    owedBy_.reset();
  }

  void EndPage() {
    pages_.push_back(std::move(page_));
    page_.clear();
    unsaved_ = true;
  }

  // The document rewritten: the lines of every page ended so far are taken.
  void Save() {
    ReplaceFile(path_, PdfDocument(paper_, title_, pages_));
    savedPages_ = pages_.size();
    unsaved_ = false;
    if (page_.empty()) owed_.TakeHanded();
  }

  void SaveLastPage() {
    if (!page_.empty()) EndPage();
    if (unsaved_) Save();
  }

  std::string path_;
  const Paper& paper_;
  std::string title_;
  std::vector<PrintedPage> pages_;
  PrintedPage page_;
  bool afterFullPage_ = false;
  bool unsaved_ = false;
  std::optional<Operation> owedBy_;
  std::atomic<std::size_t> savedPages_{0};
};

std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  return date;
}

const char* Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

bool IsPdfPath(std::string_view path) {
  constexpr std::string_view kExtension = ".pdf";
  if (path.size() < kExtension.size() || path.front() == '|') return false;
  return SameInAnyCase(path.substr(path.size() - kExtension.size()), kExtension);
}

std::unique_ptr<Printer> PdfPrinter(std::string path, const Paper& paper, std::string title) {
  return std::make_unique<PagePrinter>(std::move(path), paper, std::move(title));
}

std::string PaperSettingFault() {
  const std::string_view setting = Setting("KESP_PAPER");
  if (setting.empty() || PaperNamed(setting) != nullptr) return {};
  std::string names;
  for (const Paper& known : Papers()) names += (names.empty() ? "" : ", ") + std::string(known.name);
  return "KESP_PAPER=" + Escaped(setting) + " is not one of the papers (" + names + ")";
}

std::unique_ptr<Printer> ConfiguredPdfPrinter(std::string path) {
  const Paper* paper = PaperNamed(Setting("KESP_PAPER"));
  return PdfPrinter(std::move(path), paper != nullptr ? *paper : DefaultPaper(),
                    "Tallyframe demonstration package: printout of " + Today());
}

}  // namespace kesp::pdf
