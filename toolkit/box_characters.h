#pragma once
// The double-line box characters of the PC character set.
#include <string>
#include <string_view>

namespace kesp::box {

inline constexpr std::string_view kTopLeft = "\xC9";      // ╔
inline constexpr std::string_view kTopRight = "\xBB";     // ╗
inline constexpr std::string_view kBottomLeft = "\xC8";   // ╚
inline constexpr std::string_view kBottomRight = "\xBC";  // ╝
inline constexpr std::string_view kVertical = "\xBA";     // ║
inline constexpr std::string_view kTeeRight = "\xCC";     // ╠, a line leaving to the right
inline constexpr std::string_view kTeeLeft = "\xB9";      // ╣, a line leaving to the left
inline constexpr char kHorizontal = '\xCD';               // ═

inline std::string HorizontalRun(int length) { return std::string(length > 0 ? length : 0, kHorizontal); }

}  // namespace kesp::box
