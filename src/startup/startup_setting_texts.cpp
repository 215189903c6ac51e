// The game settings' shared names and value texts, and the value text of each setting's current value.
#include "startup/startup_setting_texts.h"

#include "shell/game_system.h"

namespace STARTUP_UTIL {

namespace {

// The number in the comment after each name is the setting number that also indexes kBase, kCount
// and the switch in nGetGameSettingValue, so an entry can only move if all four move together.
// Each byte stands as its own hex escape; a plain digit or a letter from a to f right after one
// would be read as part of it.
constexpr const char* kNames[kGameSettingNum] = {
    "\x93\xef\x88\xd5\x93\x78",  // 0
    "\x8e\xf5\x96\xbd",  // 1
    "\x8f\x97\x90\xab",  // 2
    "\x93\x6f\x8f\xea\x93\x73\x8e\x73",  // 3
    "\x97\xf0\x8e\x6a\x83\x43\x83\x78\x83\x93\x83\x67",  // 4
    "\x93\xa2\x8e\x80",  // 5
    "\x95\x90\x8f\xab\x94\xb2\x93\x46",  // 6
    "\x90\x56\x96\xbc\x95\x69",  // 7
    "\x83\x51\x81\x5b\x83\x80\x92\x86\x95\xd2\x8f\x57",  // 8
    "\x90\xed\x97\xaa\x89\xf0\x90\xe0",  // 9
    "\x95\xba\x97\xcd\x8f\xee\x95\xf1",  // 10
    "\x8b\xe0\x8e\xfb\x93\xfc",  // 11
    "\x95\xba\x97\xc6\x8e\xfb\x93\xfc",  // 12
    "\x95\xe5\x95\xba\x97\xca",  // 13
};

// Each setting owns an unbroken run of entries here, so equal texts are repeated rather than
// shared. A text added or removed shifts each later run and needs kBase, kCount and
// kGameSettingTextNum changed with it.
constexpr const char* kTexts[kGameSettingTextNum] = {
    "\x8f\x89\x8b\x89",
    "\x92\x86\x8b\x89",
    "\x8f\xe3\x8b\x89",
    "\x8e\x6a\x8e\xc0",
    "\x92\xb7\x8e\xf5",
    "\x82\xc8\x82\xb5",
    "\x95\x90\x8f\xab\x82\xc6\x82\xb5\x82\xc4\x93\x6f\x8f\xea",
    "\x83\x43\x83\x78\x83\x93\x83\x67\x82\xcc\x82\xdd",
    "\x8e\x6a\x8e\xc0",
    "\x89\xbc\x91\x7a",
    "\x82\xa0\x82\xe8",
    "\x82\xc8\x82\xb5",
    "\x82\xa0\x82\xe8",
    "\x82\xc8\x82\xb5",
    "\x82\xc8\x82\xb5",
    "\x95\x57\x8f\x80",
    "\x91\xbd\x82\xa2",
    "\x95\x57\x8f\x80",
    "\x8e\xa9\x90\xa8\x97\xcd\x82\xcc\x82\xdd\x91\xbd\x82\xdf",
    "\x91\xbc\x90\xa8\x97\xcd\x82\xcc\x82\xdd\x91\xbd\x82\xdf",
    "\x91\xbd\x82\xdf",
    "\x95\x57\x8f\x80",
    "\x8e\xa9\x90\xa8\x97\xcd\x82\xcc\x82\xdd\x91\xbd\x82\xdf",
    "\x91\xbc\x90\xa8\x97\xcd\x82\xcc\x82\xdd\x91\xbd\x82\xdf",
    "\x91\xbd\x82\xdf",
    "\x95\x57\x8f\x80",
    "\x8e\xa9\x90\xa8\x97\xcd\x82\xcc\x82\xdd\x91\xbd\x82\xdf",
    "\x91\xbc\x90\xa8\x97\xcd\x82\xcc\x82\xdd\x91\xbd\x82\xdf",
    "\x91\xbd\x82\xdf",
    "\x82\xa0\x82\xe8",
    "\x82\xc8\x82\xb5",
    "\x82\xa0\x82\xe8",
    "\x82\xc8\x82\xb5",
    "\x82\xa0\x82\xe8",
    "\x82\xc8\x82\xb5",
    "\x93\x6f\x8f\xea\x82\xb7\x82\xe9",
    "\x93\x6f\x8f\xea\x82\xb5\x82\xc8\x82\xa2",
};

// Each setting's base in the flat table and its number of value texts.
constexpr int32_t kBase[kGameSettingNum] = {0, 3, 6, 8, 10, 14, 29, 35, 33, 12, 31, 17, 21, 25};
// Base and count together cover 0 to 36 without gap or overlap, though not in setting order:
// setting 9 has 12 and 13, setting 5 has 14 to 16, setting 11 has 17 to 20.
constexpr int32_t kCount[kGameSettingNum] = {3, 3, 2, 2, 2, 3, 2, 2, 2, 2, 2, 4, 4, 4};

constexpr char kHeading[] = "\x83\x51\x81\x5b\x83\x80\x90\xdd\x92\xe8";

bool isSetting(int32_t n) { return n >= 0 && n < kGameSettingNum; }

}  // namespace

const char* pszGameSettingName(int32_t n) { return isSetting(n) ? kNames[n] : ""; }

const char* pszGameSettingText(int32_t i) { return i >= 0 && i < kGameSettingTextNum ? kTexts[i] : ""; }

int32_t nGameSettingBase(int32_t n) { return isSetting(n) ? kBase[n] : 0; }

int32_t nGameSettingValueNum(int32_t n) { return isSetting(n) ? kCount[n] : 0; }

// The result counts from 0 within the setting's own run; it is not an index into kTexts. A setting
// without a case here gives -1, which pszGameSettingValueText turns into an empty text.
int32_t nGetGameSettingValue(const CGame* game, int32_t n)
{
    if (game == nullptr) {
        return -1;
    }
    switch (n) {
    case 0: return game->nGetGameLevel();
    case 1: return game->nGetLifeModel();
    case 2: return game->nGetFemaleModel();
    case 3: return game->nGetGameModel();
    case 4: return game->nGetHisatoryEventModel();
    case 5: return game->nGetDeathInBattleModel();
    case 6: return game->IsBattekiFlag();
    case 7: return game->nGetNewItem();
    case 8: return game->nGetInGameEdit();
    case 9: return game->nGetGameRule();
    case 10: return game->nGetSoldierInfo();
    case 11: return game->nGetGoldIncomel();
    case 12: return game->nGetFoodIncomel();
    case 13: return game->nGetSoldierIncomel();
    default: return -1;
    }
}

const char* pszGameSettingValueText(const CGame* game, int32_t n)
{
    const int32_t value = nGetGameSettingValue(game, n);
    // Setting 9 with value 1 reads entry 12 + 1 = 13. Setting 0 with value 3 fails the count
    // check; without it, entry 3 would show setting 1's first text. A bad n has value -1, so kBase
    // is not read.
    return value >= 0 && value < nGameSettingValueNum(n) ? kTexts[kBase[n] + value] : "";
}

const char* pszGameSettingHeading() { return kHeading; }

}  // namespace STARTUP_UTIL
