#pragma once
// The double-line box characters of the PC character set.
#include <string>

namespace kesp::box {

inline constexpr char kTopLeft = '\xC9';      // ╔
inline constexpr char kTopRight = '\xBB';     // ╗
inline constexpr char kBottomLeft = '\xC8';   // ╚
inline constexpr char kBottomRight = '\xBC';  // ╝
inline constexpr char kVertical = '\xBA';     // ║
inline constexpr char kHorizontal = '\xCD';   // ═
inline constexpr char kTeeRight = '\xCC';     // ╠, a line leaving to the right
inline constexpr char kTeeLeft = '\xB9';      // ╣, a line leaving to the left

inline std::string HorizontalRun(int length) { return std::string(length > 0 ? length : 0, kHorizontal); }

}  // namespace kesp::box
