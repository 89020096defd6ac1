#include "costdb/master_list.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <span>
#include <string_view>

#include "costdb/master_list_data.h"

namespace kesp::costdb {

namespace {

// A value held in units of 10^-decimals, with all its decimals: (33000, 2) is "330.00".
std::string Fixed(std::int64_t scaled, int decimals) {
  assert(scaled >= 0);
  std::int64_t unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  std::string fraction = std::to_string(scaled % unit);
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  return std::to_string(scaled / unit) + "." + fraction;
}

// An amount held in cents, shown with two or more decimals.
std::string Money(std::int64_t cents, int decimals) {
  for (int i = 2; i < decimals; ++i) cents *= 10;
  return Fixed(cents, decimals);
}

// Characters `from` (0-based) to `from + length` of a text, or less where it ends.
std::string_view Part(std::string_view text, std::size_t from, std::size_t length) {
  return from < text.size() ? text.substr(from, length) : std::string_view{};
}

void PutText(std::string& line, int column, std::string_view text) {
  assert(column >= 1 && column - 1 + text.size() <= line.size());
  line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
}

// Right-aligned, its last character in `lastColumn`, with a blank before it
// so that neighbouring fields never run together.
void PutEnding(std::string& line, int lastColumn, const std::string& text) {
  const int first = lastColumn - static_cast<int>(text.size()) + 1;
  assert(first >= 2 && line[static_cast<std::size_t>(first - 2)] == ' ');
  PutText(line, first, text);
}

// One line of a table of positioned texts, blank-padded to `width`; empty
// when the table has nothing on it.
std::string TextLine(std::span<const TextAt> texts, int row, int width) {
  std::string line;
  for (const TextAt& t : texts) {
    if (t.row != row) continue;
    line.resize(static_cast<std::size_t>(width), ' ');
    PutText(line, t.col, t.text);
  }
  return line;
}

std::string_view SectionName(std::string_view code) {
  const auto sections = CostSections();
  const auto section =
      std::find_if(sections.begin(), sections.end(), [code](const CostSection& s) { return s.code == code; });
  assert(section != sections.end());
  return section != sections.end() ? section->name : std::string_view{};
}

std::string SectionHeader(std::string_view code, const SectionHeaderColumns& at, int width) {
  std::string line(static_cast<std::size_t>(width), ' ');
  PutText(line, at.leader, std::string(static_cast<std::size_t>(at.leaderLength), '.'));
  PutText(line, at.code, code);
  PutText(line, at.code + static_cast<int>(code.size()), " -");
  const std::string_view name = SectionName(code);
  PutText(line, at.name, name);
  const int dotsFrom = at.name + static_cast<int>(name.size());
  PutText(line, dotsFrom, std::string(static_cast<std::size_t>(std::max(0, at.dotsThrough - dotsFrom + 1)), '.'));
  return line;
}

// The fields that the screen's first row and the printed line have in
// common: everything but the labor cost, and the description's first part.
std::string ItemLine(const CostItem& item, const ItemColumns& at, int width) {
  std::string line(static_cast<std::size_t>(width), ' ');
  PutText(line, at.code, item.code);
  PutText(line, at.description, Part(item.description, 0, static_cast<std::size_t>(at.descriptionLength)));
  PutText(line, at.unit, item.unit);
  PutEnding(line, at.hoursEnd, Fixed(item.hours, 4));
  PutEnding(line, at.rateEnd, Money(item.rate, 2));
  PutEnding(line, at.materialEnd, Money(item.material, at.materialDecimals));
  PutEnding(line, at.otherEnd, Money(item.other, 2));
  return line;
}

// Two screen rows: the second holds the description's characters 31 to 60,
// split wherever the 30th character falls, and the labor cost.
void AddScreenRows(const CostItem& item, std::vector<std::string>& rows) {
  const ItemColumns& at = kScreenItem;
  rows.push_back(ItemLine(item, at, kScreenColumns));
  std::string second(kScreenColumns, ' ');
  const auto length = static_cast<std::size_t>(at.descriptionLength);
  PutText(second, at.description, Part(item.description, length, length));
  PutEnding(second, at.laborEnd, Money(item.labor, 2));
  rows.push_back(std::move(second));
}

void AddPrintedLine(const CostItem& item, std::vector<std::string>& lines) {
  std::string line = ItemLine(item, kPrintedItem, kPrintWidth);
  PutEnding(line, kPrintedItem.laborEnd, Money(item.labor, 2));
  lines.push_back(std::move(line));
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
