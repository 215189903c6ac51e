// The UI-part groups a battle holds while it runs (loaded in order at its creation, stopping at the
// first that cannot be had, and given back in reverse order at its teardown, exactly those it took;
// a battle nobody watches keeps their pictures for the next such battle, a watched one loads them
// afresh), and the scene's lookups for the screens: the shortened army name, the arms icons, the online tests.
#include "battle/scene/btl_scene_manager.h"

#include <cstdio>
#include <iterator>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "core/lowlib/ring_string_buffer.h"
#include "core/lowlib/sjis_string.h"
#include "shell/zero_nin_mode.h"
#include "ui/framework/parts_mgr.h"

namespace {

// Every battle's groups, then those a battle with display adds.
constexpr int32_t kUIPartGroups[] = {135, 286, 261, 78, 59, 46, 37, 38};
constexpr int32_t kAlwaysGroupNum = 3;

}  // namespace

bool CBtlSceneManager::bLoadUIPartGroups(int32_t display)
{
    CPartsMgr* parts = pGetPartsMgr();
    if (parts == nullptr) {
        return true;
    }
    const int32_t count = display != 0 ? static_cast<int32_t>(std::size(kUIPartGroups)) : kAlwaysGroupNum;
    // The pictures an unseen battle kept are not shown: one that is seen has its own.
    if (!isZeroNinUnseen()) {
        parts->DropKept();
    }
    for (int32_t i = m_nUIPartGroupsTaken; i < count; ++i) {
        if (!parts->Load(static_cast<EG1T>(kUIPartGroups[i]), -1, nullptr)) {
            return false;
        }
        m_nUIPartGroupsTaken = i + 1;
    }
    return true;
}

void CBtlSceneManager::UnloadUIPartGroups()
{
    CPartsMgr* parts = pGetPartsMgr();
    const bool unseen = isZeroNinUnseen();
    while (m_nUIPartGroupsTaken > 0) {
        --m_nUIPartGroupsTaken;
        const EG1T group = static_cast<EG1T>(kUIPartGroups[m_nUIPartGroupsTaken]);
        if (parts != nullptr) {
            parts->GiveBack(group, unseen);
        }
    }
}

namespace {

// The arms icons: the sheets, their cells, and the row of each side colour and column of each arms.
constexpr int32_t kPartArmsLarge = 5043;
constexpr int32_t kPartArmsSmall = 5044;
constexpr int32_t kArmsLarge = 20;
constexpr int32_t kArmsSmall = 16;
constexpr int32_t kColourRow[4] = {0, 2, 1, 3};
constexpr int32_t kArmsColumn[18] = {0, 2, 1, 3, 4, 5, 7, 6, 10, 11, 8, 9, 15, 17, 14, 16, 13, 12};

}  // namespace

CQuorSurface* CBtlSceneManager::pcGetFaceSurface(uint32_t unit) const
{
    const CUnitFormation* formation = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnitFormation(unit) : nullptr;
    if (formation == nullptr || !btl::bSide(formation->eGetBattleSide())) {
        return nullptr;
    }
    return m_aCommandWindow[formation->eGetBattleSide()].pcGetFaceSurface(static_cast<int32_t>(unit));
}

CQuorSurface* CBtlSceneManager::eGetHeikaPartsIndexAndRegion(CREGION* region, EBTL_COLOR colour, EHeika arms, int32_t large)
{
    CREGION sheet;
    CPartsMgr* parts = pGetPartsMgr();
    CQuorSurface* surface =
        parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(large != 0 ? kPartArmsLarge : kPartArmsSmall), &sheet)
                         : nullptr;
    const int32_t size = large != 0 ? kArmsLarge : kArmsSmall;
    const int32_t c = static_cast<int32_t>(colour);
    const int32_t a = static_cast<int32_t>(arms);
    const int32_t row = c >= 0 && c < 4 ? kColourRow[c] : 0;
    const int32_t column = a >= 0 && a < 18 ? kArmsColumn[a] : 0;
    if (region != nullptr) {
        *region = CREGION(sheet.x + column * size, sheet.y + row * size, size, size);
    }
    return surface;
}

namespace {

// The small arms icons of arms 0..4 in colours 0..3, small then large.
constexpr int32_t kHeikaIcons[5][4][2] = {
    {{2508, 2509}, {2510, 2511}, {2512, 2513}, {2514, 2515}},
    {{2500, 2501}, {2502, 2503}, {2504, 2505}, {2506, 2507}},
    {{2492, 2493}, {2494, 2495}, {2496, 2497}, {2498, 2499}},
    {{2516, 2517}, {2518, 2519}, {2520, 2521}, {2522, 2523}},
    {{2524, 2525}, {2526, 2527}, {2528, 2529}, {2530, 2531}},
};
// The mark a cut name ends with ("...", one double-byte character).
constexpr const char* kCutMark = "\x81\x63";
// The ring string buffer's size.
constexpr uint32_t kRingBytes = 256;

}  // namespace

int32_t CBtlSceneManager::eGetHeikaPartsIndex(EBTL_COLOR colour, EHeika arms, int32_t large)
{
    const int32_t c = static_cast<int32_t>(colour);
    const int32_t a = static_cast<int32_t>(arms);
    if (c < 0 || c >= 4 || a < 0 || a >= static_cast<int32_t>(std::size(kHeikaIcons))) {
        return 0;
    }
    return kHeikaIcons[a][c][large != 0 ? 1 : 0];
}

void CBtlSceneManager::GetShortGunzeiName(char* out, uint32_t size, const char* format, const char* name, int32_t max)
{
    if (out == nullptr || size == 0) {
        return;
    }
    const char* shown = name != nullptr ? name : "";
    if (max >= 0 && uiStrLen(shown) > static_cast<uint32_t>(max)) {
        // At most max - 2 bytes on a whole character, then the mark.
        char head[kRingBytes];
        szStrNCpy_s(head, kRingBytes - 1, shown, max > 2 ? static_cast<uint32_t>(max - 2) : 0);
        char* cut = g_RingStringBuffer.strGetBuffer();
        std::snprintf(cut, kRingBytes, "%s%s", head, kCutMark);
        shown = cut;
    }
    // Formatted whole, then copied into the caller's buffer without splitting a character.
    char* whole = g_RingStringBuffer.strGetBuffer();
    std::snprintf(whole, kRingBytes, format != nullptr ? format : "%s", shown);
    szStrNCpy_s(out, size - 1, whole, size - 1);
}

bool CBtlSceneManager::isOnlineTutorial(int32_t side) const { return eGetOnlineType(side) == kOnlineTypeTutorial; }

bool CBtlSceneManager::isOnlineMimic(int32_t side) const { return eGetOnlineType(side) == kOnlineTypeMimic; }
