#pragma once
// The README's commands for printing on a real printer through CUPS, as it
// spells them. The tests run each of them against a scheduler and printers
// of their own (the scheduler's -h added, the printer's device and the
// document's path their own), and hold the README to them.
#include <map>
#include <string>
#include <vector>

namespace kesp::test::readme {

inline const std::string kAddLinePrinter = "lpadmin -p lineprinter -E -v socket://lineprinter.example:9100";
inline const std::string kPrintAsItStands = "KESP_PRINTER='|lp -d lineprinter -o raw' kesp";
inline const std::string kAddPagePrinter = "lpadmin -p office -E -v ipp://office.example/ipp/print -m everywhere";
inline const std::string kPrintOnPages = "KESP_PRINTER='|lp -d office -o cpi=17 -o lpi=8' kesp";
inline const std::string kPrintToPdf = "KESP_PRINTER=$HOME/reports.pdf KESP_PAPER=a4 kesp";
inline const std::string kPrintThePdf = "lp -d office -o media=A4 $HOME/reports.pdf";
inline const std::string kReadThePdf = "pdftotext -fixed 4.8 $HOME/reports.pdf -";

inline const std::vector<std::string> kAll = {kAddLinePrinter, kPrintAsItStands, kAddPagePrinter, kPrintOnPages,
                                              kPrintToPdf,     kPrintThePdf,     kReadThePdf};

// The words of a command, each that `replaced` names given its replacement.
std::vector<std::string> Words(const std::string& command, const std::map<std::string, std::string>& replaced = {});

// The value that a KESP_PRINTER=... command line sets, quotes removed.
std::string PrinterSetting(const std::string& commandLine);

// A |lp printer setting with the scheduler's -h SERVER after "lp".
std::string ThroughServer(const std::string& setting, const std::string& server);

}  // namespace kesp::test::readme
