#include "costdb/master_list.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <span>
#include <string_view>

#include "costdb/master_list_data.h"
#include "screen/line_builder.h"

namespace kesp::costdb {

namespace {

// An amount held in cents, shown with two or more decimals.
std::string Money(std::int64_t cents, int decimals) {
  for (int i = 2; i < decimals; ++i) cents *= 10;
  return FixedPoint(cents, decimals);
}

// The `length` characters of a text from its character `from` (0-based);
// fewer, or none, where the text ends first.
std::string_view CharactersFrom(std::string_view text, std::size_t from, std::size_t length) {
  return from < text.size() ? text.substr(from, length) : std::string_view{};
}

std::string_view SectionName(std::string_view code) {
  const auto sections = CostSections();
  const auto section =
      std::find_if(sections.begin(), sections.end(), [code](const CostSection& s) { return s.code == code; });
  assert(section != sections.end());
  return section != sections.end() ? section->name : std::string_view{};
}

std::string SectionHeader(std::string_view code, const SectionHeaderColumns& at) {
  return LineBuilder()
      .At(at.leader, std::string(static_cast<std::size_t>(at.leaderLength), '.'))
      .At(at.code, code)
      .At(at.code + static_cast<int>(code.size()), " -")
      .At(at.name, Fitted(SectionName(code), at.dotsThrough - at.name + 1, '.'))
      .Text();
}

// The fields that the screen's first row and the printed line have in
// common: everything but the labor cost, and the description's first part.
LineBuilder ItemLine(const CostItem& item, const ItemColumns& at) {
  LineBuilder line;
  line.At(at.code, item.code)
      .At(at.description, CharactersFrom(item.description, 0, static_cast<std::size_t>(at.descriptionLength)))
      .At(at.unit, item.unit)
      .EndingAt(at.hoursEnd, FixedPoint(item.hours, 4))
      .EndingAt(at.rateEnd, Money(item.rate, 2))
      .EndingAt(at.materialEnd, Money(item.material, at.materialDecimals))
      .EndingAt(at.otherEnd, Money(item.other, 2));
  return line;
}

// Two screen rows: the second holds the description's characters 31 to 60,
// split wherever the 30th character falls, and the labor cost.
void AddScreenRows(const CostItem& item, std::vector<std::string>& rows) {
  const ItemColumns& at = kScreenItem;
  rows.push_back(ItemLine(item, at).Text());
  const auto length = static_cast<std::size_t>(at.descriptionLength);
  rows.push_back(LineBuilder()
                     .At(at.description, CharactersFrom(item.description, length, length))
                     .EndingAt(at.laborEnd, Money(item.labor, 2))
                     .Text());
}

void AddPrintedLine(const CostItem& item, std::vector<std::string>& lines) {
  lines.push_back(ItemLine(item, kPrintedItem).EndingAt(kPrintedItem.laborEnd, Money(item.labor, 2)).Text());
}

// Each section of the items in turn: its header, its items' lines, one empty line.
template <class AddItemLines>
std::vector<std::string> SectionLines(std::span<const CostItem> items, const SectionHeaderColumns& header,
                                      AddItemLines addItemLines) {
  std::vector<std::string> lines;
  std::string_view section;
  for (const CostItem& item : items) {
    const std::string_view code = item.code.substr(0, 3);
    if (code != section) {
      if (!section.empty()) lines.emplace_back();
      lines.push_back(SectionHeader(code, header));
      section = code;
    }
    addItemLines(item, lines);
  }
  if (!section.empty()) lines.emplace_back();
  return lines;
}

}  // namespace

ScreenImage MasterListPage() {
  BlockBuilder page(kImageRows);
  page.Place(ScreenListHeadings());
  page.Line(kScreenRuleRow).At(1, std::string(kScreenColumns, '-'));
  int row = kScreenFirstListRow;
  for (const std::string& line : SectionLines(CostItems().first(kScreenPageItems), kScreenSectionHeader, AddScreenRows))
    page.Line(row++).At(1, line);
  return MakeScreenImage(page);
}

std::vector<std::string> PrintedMasterList() {
  BlockBuilder heading(kPrintedHeadingLines);
  heading.Place(PrintedListHeadings());
  heading.Line(kPrintedRuleLine).At(1, std::string(kPrintWidth, '-'));
  std::vector<std::string> lines = heading.Lines();
  for (std::string& line : SectionLines(CostItems(), kPrintedSectionHeader, AddPrintedLine))
    lines.push_back(std::move(line));
  // Every line that holds text fills the print width; the empty ones stay empty.
  for (std::string& line : lines)
    if (!line.empty() && line.size() < static_cast<std::size_t>(kPrintWidth)) line.resize(kPrintWidth, ' ');
  return lines;
}

}  // namespace kesp::costdb
