// The time to write the PDF document of all four printouts: the three sample
// reports and the master list, each a page, the file rewritten after each
// page as a run writes it. Prints one row in the benchmark table's format.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/pdf_printer/pdf_printer.h"
#include "costdb/master_list.h"
#include "reports/sample_reports.h"

namespace {

constexpr int kRounds = 21;

std::vector<kesp::PrintJob> FourPrintouts() {
  using kesp::reports::Report;
  std::vector<kesp::PrintJob> printouts;
  for (const Report report : {Report::Detail, Report::Subdivision, Report::Division})
    printouts.push_back({132, kesp::reports::SampleReportLines(report)});
  printouts.push_back({132, kesp::costdb::PrintedMasterList()});
  return printouts;
}

}  // namespace

int main() {
  std::string folder = (std::filesystem::temp_directory_path() / "kesp-bench-pdf-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) return 1;
  const std::string pdf = folder + "/printout.pdf";
  const auto printouts = FourPrintouts();
  std::vector<double> milliseconds;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    {
      const auto printer = kesp::pdf::PdfPrinter(pdf, kesp::pdf::DefaultPaper(), "benchmark");
      for (const kesp::PrintJob& job : printouts) printer->Print(job, kesp::kJobStart);
    }
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(milliseconds.begin(), milliseconds.begin() + kRounds / 2, milliseconds.end());
  const auto bytes = std::filesystem::file_size(pdf);
  std::filesystem::remove_all(folder);
  std::printf("%-40s %8ju %9.2f\n", "PDF of the four printouts (file, median)", static_cast<std::uintmax_t>(bytes),
              milliseconds[kRounds / 2]);
  return 0;
}
