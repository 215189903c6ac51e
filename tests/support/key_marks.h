// The key pictures a key guide's text holds (the message font's marks), for the tests that check which
// keys a guide names.
#pragma once

namespace key_mark {
inline constexpr const char* kA = "\x87\x6A";
inline constexpr const char* kB = "\x87\x68";
inline constexpr const char* kX = "\x87\x69";
inline constexpr const char* kY = "\x87\x67";
inline constexpr const char* kL = "\x87\x5F";
inline constexpr const char* kR = "\x87\x62";
inline constexpr const char* kZL = "\x87\x60";
inline constexpr const char* kZR = "\x87\x63";
inline constexpr const char* kL3 = "\x87\x65";
inline constexpr const char* kR3 = "\x87\x64";
inline constexpr const char* kPlus = "\x87\x61";
inline constexpr const char* kMinus = "\x87\x6B";
inline constexpr const char* kCross = "\x87\x6C";
inline constexpr const char* kStick = "\x87\x6F";
}  // namespace key_mark
