#include "screen/browser/browser_backend.h"

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "screen/console.h"

// The page's side: Module.page, the object the page hands to the module.
// Keys and pointer events travel in the order they came, as records of four
// bytes (kRecordBytes); the first byte says what a record holds:
//   0                  a key: then the character and the scan code, and a 0
//   1 + PointerAction  a pointer event on a cell of the screen (1 press,
//                      2 release, 3 wheel up, 4 wheel down): then the
//                      PointerButton (0 left, 1 middle, 2 right; 0 for the
//                      wheel), the row (1-25) and the column (1-80)
// The glyphs, colours and key table are the page's own, written by the build
// from the same C++ tables (package/browser/page_rules.cpp).

EM_JS(void, kesp_page_present,
      (const std::uint16_t* cells, int count, int cursorRow, int cursorColumn, int cursorShown, int border), {
  Module.page.present(HEAPU16.subarray(cells >> 1, (cells >> 1) + count), cursorRow, cursorColumn,
                      cursorShown != 0, border);
});

// Waits at most `milliseconds` (-1: as long as it takes) for the page's next
// keys or pointer events or a touch of its screen, then copies up to
// `capacity` records; -1 when the time ran out first.
EM_ASYNC_JS(int, kesp_page_wait_keys, (std::uint8_t* records, int capacity, int milliseconds), {
  if (!(await Module.page.keysArrived(milliseconds))) return -1;
  return Module.page.takeKeys(HEAPU8.subarray(records, records + 4 * capacity));
});

EM_JS(int, kesp_page_take_keys, (std::uint8_t* records, int capacity), {
  return Module.page.takeKeys(HEAPU8.subarray(records, records + 4 * capacity));
});

EM_JS(void, kesp_page_bell, (), { Module.page.bell(); });

// What a key led to, for the page's screen reader region: code page 437 bytes.
EM_JS(void, kesp_page_announce, (const char* text, int length), {
  Module.page.announce(HEAPU8.slice(text, text + length));
});

namespace kesp {
namespace {

class PageBackend final : public TerminalBackend {
 public:
  explicit PageBackend(bool monochrome) : monochrome_(monochrome) {}

  bool Monochrome() const override { return monochrome_; }

  void Present(const Console& console) override {
    kesp_page_present(console.Cells().data(), kScreenCells, console.CursorRow(), console.CursorColumn(),
                      console.CursorShown(), console.Border());
  }

  bool WaitForInput(const Console&, std::deque<Input>& queue, std::optional<KeyDeadline> deadline) override {
    const int count = kesp_page_wait_keys(records_.data(), kCapacity, WaitMilliseconds(-1, deadline));
    if (count < 0) return false;
    Append(count, queue);
    return true;
  }

  void TakeArrivedInput(std::deque<Input>& queue) override {
    Append(kesp_page_take_keys(records_.data(), kCapacity), queue);
  }

  void Bell() override { kesp_page_bell(); }

  void Announce(std::string_view text) override { kesp_page_announce(text.data(), static_cast<int>(text.size())); }

 private:
  static constexpr int kCapacity = 64;
  static constexpr std::size_t kRecordBytes = 4;

  void Append(int count, std::deque<Input>& queue) const {
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
      if (const std::optional<Input> input = InputOf(&records_[kRecordBytes * i])) queue.push_back(*input);
    }
  }

  // A record's key or pointer event; nothing for a record the page cannot have meant.
  static std::optional<Input> InputOf(const std::uint8_t* record) {
    if (record[0] == 0) return Key{record[1], record[2]};
    const int action = record[0] - 1, button = record[1];
    if (action > static_cast<int>(PointerAction::WheelDown) || button > static_cast<int>(PointerButton::Right)) {
      return std::nullopt;
    }
    return PointerEvent{static_cast<PointerAction>(action), static_cast<PointerButton>(button), record[2], record[3]};
  }

  bool monochrome_;
  std::array<std::uint8_t, kRecordBytes * kCapacity> records_{};
};

}  // namespace

std::unique_ptr<TerminalBackend> OpenPage(bool monochrome) { return std::make_unique<PageBackend>(monochrome); }

}  // namespace kesp
