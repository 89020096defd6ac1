#include "screen/browser/browser_backend.h"

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "screen/console.h"

// The page's side: Module.page, the object the page hands to the module.
// Keys travel as pairs of bytes, the character and the scan code. The glyphs,
// colours and key table are the page's own, written by the build from the
// same C++ tables (package/browser/page_rules.cpp).

EM_JS(void, kesp_page_present,
      (const std::uint16_t* cells, int count, int cursorRow, int cursorColumn, int cursorShown, int border), {
  Module.page.present(HEAPU16.subarray(cells >> 1, (cells >> 1) + count), cursorRow, cursorColumn,
                      cursorShown != 0, border);
});

// Waits at most `milliseconds` (-1: as long as it takes) for the page's next
// keys or a touch of its screen, then copies up to `capacity` keys; -1 when
// the time ran out first.
EM_ASYNC_JS(int, kesp_page_wait_keys, (std::uint8_t* pairs, int capacity, int milliseconds), {
  if (!(await Module.page.keysArrived(milliseconds))) return -1;
  return Module.page.takeKeys(HEAPU8.subarray(pairs, pairs + 2 * capacity));
});

EM_JS(int, kesp_page_take_keys, (std::uint8_t* pairs, int capacity), {
  return Module.page.takeKeys(HEAPU8.subarray(pairs, pairs + 2 * capacity));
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

  bool WaitForKeys(const Console&, std::deque<Key>& queue, std::optional<KeyDeadline> deadline) override {
    const int count = kesp_page_wait_keys(pairs_.data(), kCapacity, WaitMilliseconds(-1, deadline));
    if (count < 0) return false;
    Append(count, queue);
    return true;
  }

  void TakeArrivedKeys(std::deque<Key>& queue) override {
    Append(kesp_page_take_keys(pairs_.data(), kCapacity), queue);
  }

  void Bell() override { kesp_page_bell(); }

  void Announce(std::string_view text) override { kesp_page_announce(text.data(), static_cast<int>(text.size())); }

 private:
  static constexpr int kCapacity = 64;

  void Append(int count, std::deque<Key>& queue) const {
    for (int i = 0; i < count; ++i) queue.push_back(Key{pairs_[2 * i], pairs_[2 * i + 1]});
  }

  bool monochrome_;
  std::array<std::uint8_t, 2 * kCapacity> pairs_{};
};

}  // namespace

std::unique_ptr<TerminalBackend> OpenPage(bool monochrome) { return std::make_unique<PageBackend>(monochrome); }

}  // namespace kesp
