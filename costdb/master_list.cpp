#include "costdb/master_list.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/line_builder.h"
#include "costdb/master_list_data.h"

namespace kesp::costdb {

namespace {

// An amount held in cents, shown with two or more decimals.
std::string Money(std::int64_t cents, int decimals) {
  for (int i = 2; i < decimals; ++i) cents *= 10;
  return FixedPoint(cents, decimals);
}

// Characters `from` (0-based) to `from + length` of a text, or less where it ends.
std::string_view Part(std::string_view text, std::size_t from, std::size_t length) {
  return from < text.size() ? text.substr(from, length) : std::string_view{};
}

// One line of a table of positioned texts, blank-padded to `width`; empty
// when the table has nothing on it.
std::string TextLine(std::span<const TextAt> texts, int row, int width) {
  LineBuilder line;
  for (const TextAt& t : texts) {
    if (t.row == row) line.PaddedTo(width).At(t.col, t.text);
  }
  return line.Text();
}

std::string_view SectionName(std::string_view code) {
  const auto sections = CostSections();
  const auto section =
      std::find_if(sections.begin(), sections.end(), [code](const CostSection& s) { return s.code == code; });
  assert(section != sections.end());
  return section != sections.end() ? section->name : std::string_view{};
}

std::string SectionHeader(std::string_view code, const SectionHeaderColumns& at, int width) {
  const std::string_view name = SectionName(code);
  const int dotsFrom = at.name + static_cast<int>(name.size());
  LineBuilder line;
  line.PaddedTo(width)
      .At(at.leader, std::string(static_cast<std::size_t>(at.leaderLength), '.'))
      .At(at.code, code)
      .At(at.code + static_cast<int>(code.size()), " -")
      .At(at.name, name)
      .At(dotsFrom, std::string(static_cast<std::size_t>(std::max(0, at.dotsThrough - dotsFrom + 1)), '.'));
  return line.Text();
}

// The fields that the screen's first row and the printed line have in
// common: everything but the labor cost, and the description's first part.
LineBuilder ItemLine(const CostItem& item, const ItemColumns& at, int width) {
  LineBuilder line;
  line.PaddedTo(width)
      .At(at.code, item.code)
      .At(at.description, Part(item.description, 0, static_cast<std::size_t>(at.descriptionLength)))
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
  rows.push_back(ItemLine(item, at, kScreenColumns).Text());
  const auto length = static_cast<std::size_t>(at.descriptionLength);
  LineBuilder second;
  second.PaddedTo(kScreenColumns)
      .At(at.description, Part(item.description, length, length))
      .EndingAt(at.laborEnd, Money(item.labor, 2));
  rows.push_back(second.Text());
}

void AddPrintedLine(const CostItem& item, std::vector<std::string>& lines) {
  lines.push_back(ItemLine(item, kPrintedItem, kPrintWidth).EndingAt(kPrintedItem.laborEnd, Money(item.labor, 2)).Text());
}

// Each section of the items in turn: its header, its items' lines, one empty line.
template <class AddItemLines>
std::vector<std::string> SectionLines(std::span<const CostItem> items, const SectionHeaderColumns& header, int width,
                                      AddItemLines addItemLines) {
  std::vector<std::string> lines;
  std::string_view section;
  for (const CostItem& item : items) {
    const std::string_view code = item.code.substr(0, 3);
    if (code != section) {
      if (!section.empty()) lines.emplace_back();
      lines.push_back(SectionHeader(code, header, width));
      section = code;
    }
    addItemLines(item, lines);
  }
  if (!section.empty()) lines.emplace_back();
  return lines;
}

}  // namespace

ScreenImage MasterListPage() {
  ScreenImage page = MakeScreenImage(ScreenListHeadings());
  page[kScreenRuleRow - 1] = std::string(kScreenColumns, '-');
  int row = kScreenFirstListRow;
  for (std::string& line :
       SectionLines(CostItems().first(kScreenPageItems), kScreenSectionHeader, kScreenColumns, AddScreenRows)) {
    assert(row <= kImageRows);
    line.resize(kScreenColumns, ' ');
    page[static_cast<std::size_t>(row++ - 1)] = std::move(line);
  }
  return page;
}

std::vector<std::string> PrintedMasterList() {
  std::vector<std::string> lines;
  for (int line = 1; line <= kPrintedHeadingLines; ++line)
    lines.push_back(line == kPrintedRuleLine ? std::string(kPrintWidth, '-')
                                             : TextLine(PrintedListHeadings(), line, kPrintWidth));
  for (std::string& line : SectionLines(CostItems(), kPrintedSectionHeader, kPrintWidth, AddPrintedLine))
    lines.push_back(std::move(line));
  return lines;
}

}  // namespace kesp::costdb
