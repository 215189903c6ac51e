// The game settings' names and value texts, shared by the game configuration and the new-game
// confirmation: fourteen settings, each with its getter on the game object and its value texts in one
// flat table of 37 texts found by a base index per setting plus the getter's result.
#pragma once

#include <cstdint>

class CGame;

namespace STARTUP_UTIL {

inline constexpr int32_t kGameSettingNum = 14;
inline constexpr int32_t kGameSettingTextNum = 37;

// Setting n's name ("" outside 0..13).
const char* pszGameSettingName(int32_t n);
// Value text i of the flat table ("" outside it).
const char* pszGameSettingText(int32_t i);
// Setting n's base index in the flat table and how many value texts it has (0 outside 0..13).
int32_t nGameSettingBase(int32_t n);
int32_t nGameSettingValueNum(int32_t n);
// Setting n's current value on the game object (-1 outside 0..13 or without a game).
int32_t nGetGameSettingValue(const CGame* game, int32_t n);
// The value text setting n shows for the game object's current value; "" for a value outside the
// setting's own texts.
const char* pszGameSettingValueText(const CGame* game, int32_t n);

// The heading of the settings.
const char* pszGameSettingHeading();

}  // namespace STARTUP_UTIL
