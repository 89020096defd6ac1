#include "base/pdf_printer/pdf_printer.h"

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "base/file_printer/printer_file.h"
#include "base/file_printer/unprinted_file.h"
#include "base/pdf_printer/any_case.h"
#include "base/pdf_printer/file_replacement.h"
#include "base/pdf_printer/libharu.h"
#include "base/pdf_printer/pdf_document.h"
#include "screen/escaped_text.h"

namespace kesp::pdf {
namespace {

class PagePrinter final : public OwingPrinter {
 public:
  PagePrinter(std::string path, const Paper& paper, std::string title)
      : OwingPrinter(FilePrinterNames(path)), path_(std::move(path)), paper_(paper), title_(std::move(title)) {}
  PagePrinter(const PagePrinter&) = delete;
  PagePrinter& operator=(const PagePrinter&) = delete;

  // Nobody is left to press Return: the page whose write failed is written
  // once more, and what is still owed then is kept in UNPRINTED.TXT; the
  // document keeps its earlier pages.
  PrinterEndReport FinishRun() override { return LastDelivery(*this, owed_); }

  // The pages are those of the document on the disk.
  PrintedSoFar Printed() const noexcept override {
    PrintedSoFar printed = OwingPrinter::Printed();
    printed.pages = savedPages_.load();
    return printed;
  }
  std::string_view Unavailable() const noexcept override { return LibharuMissing(); }

 private:
  // The page always has 132 columns, whatever the job's width; a wider line
  // runs on into the margin. A page ends at its 66th line and at the form
  // feed, but a form feed at the top of the page that 66 lines have just
  // filled finds the paper where it would take it, and makes no empty page.
  // A job goes on only from the start of one of its pages: a page is
  // written whole or not at all.
  void Deliver(const PrintJob& job, JobPosition from) override {
    PrintedPage page;
    JobPosition pageStart = from;
    for (JobPosition at = from; at < job.End(); at = at.Next()) {
      switch (job.StepAt(at)) {
        case JobStep::Width: continue;
        case JobStep::Line:
          page.push_back(job.LineAt(at));
          if (page.size() < kLinesPerPage) continue;
          break;
        case JobStep::FormFeed:
          if (page.empty() && !job.lines.empty()) continue;
          break;
      }
      AddPage(std::move(page), at, pageStart);
      page.clear();
      pageStart = at.Next();
      Took(pageStart);
    }
  }

  // The document rewritten with the page added; when that write fails, the
  // document is as it was and the page is owed from its first line.
  void AddPage(PrintedPage page, JobPosition at, JobPosition pageStart) {
    pages_.push_back(std::move(page));
    try {
      ReplaceFile(path_, PdfDocument(paper_, title_, pages_));
    } catch (const DestinationFault& fault) {
      pages_.pop_back();
      throw Failure(fault, at, pageStart);
    }
    savedPages_ = pages_.size();
  }

  std::string path_;
  const Paper& paper_;
  std::string title_;
  std::vector<PrintedPage> pages_;  // every page the document on the disk holds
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
