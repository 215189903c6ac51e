// The battle object manager: its life, the field-object tables, the objects' tick and zoom, the
// queries, and the global pointer.
#include "battle/field/btl_obj_manager.h"

#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "core/lowlib/census.h"
#include "core/memory/memory_allocator.h"
#include "ui/framework/parts_mgr.h"

// Holds a stage's records with the sprites and field objects that belong to them, and hands ticks,
// zoom changes and queries on to those objects. CreateBtlObj loads the records, then makes
// surfaces and sprites if asked, then the objects; DestroyBtlObj takes it all down again. Objects
// are destroyed through m_apObj alone, while the tables by record, camp, fort and gate hold
// further pointers that are merely cleared. The tick has two halves, UpdateBtlObjs for the
// objects' own state and UpdateBattles for the shots.
CBtlObjManager* g_pBtlObjManager = nullptr;

CBtlObjManager::CBtlObjManager()
    : m_eZoomMode(static_cast<EZoomMode>(0)), m_nColorGroup(EG1T_COUNT), m_nDepthGroup(EG1T_COUNT)
{
}

// Users go before what they use: a camp keeps pointers to its pictures, and sprites refer to
// surfaces.
CBtlObjManager::~CBtlObjManager()
{
    DestroyBtlBaseObj();
    DestroyObjSprites();
    DestroyObjSurface();
}

bool CBtlObjManager::Init() { return true; }

const SBtlArrData* CBtlObjManager::pcGetArrData(int32_t n) const
{
    return n >= 0 && n < m_nArrDataNum ? &m_aArrData[n] : nullptr;
}

CBtlBaseObj* CBtlObjManager::pcGetRecordObj(int32_t n) const
{
    return n >= 0 && n < m_nArrDataNum ? m_apRecordObj[n] : nullptr;
}

// Returns true even when the stage's records could not be read. The darkened marks and the flash
// are cleared here, so none carries over from the stage before.
bool CBtlObjManager::CreateBtlObj(EZoomMode zoom, uint32_t stage, uint32_t priority, ovra::IMemoryAllocator* objects,
                                  ovra::IMemoryAllocator* surfaces, int32_t withSprites, int32_t flag)
{
    LoadStage(zoom, stage, priority, objects, flag);
    if (withSprites != 0) {
        CreateObjSurface(surfaces, flag);
        CreateObjSprites(zoom);
    }
    CreateBtlBaseObj();
    for (bool& darkened : m_abDarkened) {
        darkened = false;
    }
    m_uiFlashDeadline = 0;
    return true;
}

void CBtlObjManager::LoadStage(EZoomMode zoom, uint32_t stage, uint32_t priority, ovra::IMemoryAllocator* objects,
                               int32_t flag)
{
    // Objects and pictures of an earlier stage go back first.
    DestroyBtlBaseObj();
    DestroyObjSprites();
    m_eZoomMode = zoom;
    m_uiStageID = stage;
    m_uiPriority = priority;
    // Replaced only after DestroyBtlBaseObj, which has to return the old objects to the allocator
    // they came from.
    m_pAllocator = objects;
    m_bCityMode = CBtlMapManager::bCityMapStageID(stage);
    // A file that cannot be read leaves the records held before: none after DestroyBtlObj, so the
    // battle (or the city view) goes on without them.
    static_cast<void>(ReadArrData(stage, m_bCityMode ? 1 : 0, flag));
}

void CBtlObjManager::DestroyBtlBaseObj()
{
    for (int32_t n = 0; n < m_nObjNum; ++n) {
        CBtlBaseObj* object = m_apObj[n];
        // The destructor is called by hand because the memory belongs to the allocator, not to
        // delete. Being virtual, it also runs the derived part, such as a camp ending its sounds.
        object->~CBtlBaseObj();
        if (m_pAllocator != nullptr) {
            m_pAllocator->Free(object);
        }
        m_apObj[n] = nullptr;
    }
    m_nObjNum = 0;
    for (CBtlBaseObj*& object : m_apRecordObj) {
        object = nullptr;
    }
    for (int32_t n = 0; n < kHeadQuartersNum; ++n) {
        m_apHeadQuarters[n] = nullptr;
        m_apHeadQuartersBySide[n] = nullptr;
    }
    for (CBtlObjFort*& fort : m_apForts) {
        fort = nullptr;
    }
    for (CBtlObjDoor*& gate : m_apGates) {
        gate = nullptr;
    }
    m_nGateNum = 0;
    m_uiFlashDeadline = 0;
}

void CBtlObjManager::DestroyBtlObj()
{
    DestroyBtlBaseObj();
    DestroyObjSprites();
    DestroyObjSurface();
    m_uiStageID = CBtlMapManager::kNoStage;
    // With a count of 0, the lookups by record and the hit tests refuse every index.
    m_nArrDataNum = 0;
}

void CBtlObjManager::UpdateBtlObjs()
{
    census::Updated("g_pBtlObjManager");
    for (int32_t n = 0; n < m_nObjNum && n < m_nArrDataNum; ++n) {
        m_apObj[n]->ManagedUpdate();
    }
}

// Camps are taken from the table by side, so one that was never entered there does not shoot. A
// fort's index is passed along as its row in the battle record.
void CBtlObjManager::UpdateBattles()
{
    for (CBtlObjHeadQuarters* camp : m_apHeadQuartersBySide) {
        if (camp != nullptr) {
            camp->UpdateBattle();
        }
    }
    for (int32_t n = 0; n < kFortNum; ++n) {
        if (m_apForts[n] != nullptr) {
            m_apForts[n]->UpdateBattle(static_cast<uint32_t>(n));
        }
    }
}

void CBtlObjManager::ChangeZoom(EZoomMode zoom)
{
    for (int32_t n = 0; n < m_nArrDataNum; ++n) {
        if (m_apRecordObj[n] != nullptr) {
            m_apRecordObj[n]->ChangeZoom(zoom);
        }
    }
    // Set after the loop: during it, GetObjScrPos and GetObjScrSize still answer for the old zoom.
    m_eZoomMode = zoom;
}

// A triangle wave from 64 up to 128 and back, over 1200 ms, or 150 ms during a flash. Without a
// flash, now = 300 gives v = 64 + 64 * 300 / 600 = 96, hence 0x40606040; in a flash the lowest
// byte follows v too.
uint32_t CBtlObjManager::dwFocusAnimeColor(uint32_t now)
{
    // The signed difference survives the wrap of the 32-bit clock: deadline 10 at now 0xFFFFFFF0
    // is still 26 ms ahead. A deadline of 0 means no flash.
    if (m_uiFlashDeadline != 0 && static_cast<int32_t>(m_uiFlashDeadline - now) <= 0) {
        m_uiFlashDeadline = 0;
    }
    const bool fast = m_uiFlashDeadline != 0;
    const uint32_t half = fast ? 75 : 600;
    const uint32_t p = now % (2 * half);
    const uint32_t v = static_cast<uint8_t>(p < half ? 64 + 64 * p / half : 128 - 64 * (p - half) / half);
    return 0x40000000u | v << 16 | v << 8 | (fast ? v : 0x40u);
}

// Slot 1 is the pointer's: UpdateObjFocus overwrites it, and pcGetFocusObj reads no other.
void CBtlObjManager::SetFocus(int32_t slot, int32_t record)
{
    if (slot >= 0 && slot < kFocusSlotNum) {
        m_anFocus[slot] = record;
    }
}

void CBtlObjManager::ClearObjFocus()
{
    for (int32_t& focus : m_anFocus) {
        focus = kNoFocus;
    }
}

CBtlBaseObj* CBtlObjManager::pcGetFocusObj() const
{
    CBtlBaseObj* object = pcGetRecordObj(m_anFocus[1]);
    // A door that is not closed gives no object, though its record stays in the slot and keeps the
    // focus colour. The type test must come first, as the cast relies on it.
    if (object != nullptr && object->eGetObjType() == BTL_OBJ_DOOR &&
        static_cast<const CBtlObjDoor*>(object)->nGetState() != CBtlObjDoor::kStateClosed) {
        return nullptr;
    }
    return object;
}

// Only marks the record; the dark colour appears with the next UpdateSpriteColor, where a listed
// object or the focus pulse overrides it.
void CBtlObjManager::SetDarkened(int32_t n, bool darkened)
{
    if (n >= 0 && n < kArrDataMax) {
        m_abDarkened[n] = darkened;
    }
}

void CBtlObjManager::GetObjScrPos(uint32_t n, CNPOINT& out) const
{
    // An index beyond the table falls back to record 0. The limit is the table's capacity, not the
    // number of records loaded.
    const SBtlArrData& r = m_aArrData[n < static_cast<uint32_t>(kArrDataMax) ? n : 0];
    const bool zoom1 = m_eZoomMode != 0;
    const CNPOINT offset = g_pBtlMapManager != nullptr ? g_pBtlMapManager->ptGetScreenOffset() : CNPOINT();
    out = CNPOINT((zoom1 ? r.nGet<SBtlArrData::kX1>() : r.nGet<SBtlArrData::kX0>()) + offset.x,
                  (zoom1 ? r.nGet<SBtlArrData::kY1>() : r.nGet<SBtlArrData::kY0>()) + offset.y);
}

void CBtlObjManager::GetObjScrSize(uint32_t n, CNPOINT& out) const
{
    const SBtlArrData& r = m_aArrData[n < static_cast<uint32_t>(kArrDataMax) ? n : 0];
    const bool zoom1 = m_eZoomMode != 0;
    out = CNPOINT(zoom1 ? r.nGet<SBtlArrData::kWidth1>() : r.nGet<SBtlArrData::kWidth0>(),
                  zoom1 ? r.nGet<SBtlArrData::kHeight1>() : r.nGet<SBtlArrData::kHeight0>());
}

int32_t CBtlObjManager::GetSPFortEndurance() const
{
    int32_t total = 0;
    for (const CBtlObjFort* fort : m_apForts) {
        total += fort != nullptr && fort->isSpecial() ? fort->nGetEndurance() : 0;
    }
    return total;
}

// Category c runs from kBounds[c] up to, but not including, kBounds[c + 1]: category 3 holds kinds
// 8 and 9, category 13 only 42. A kind of 95 or more is in none.
bool CBtlObjManager::isCategory(uint32_t kind, uint32_t category)
{
    static constexpr uint32_t kBounds[kCategoryNum + 1] = {0,  2,  5,  8,  10, 12, 18, 22, 25, 28, 31, 34,
                                                           38, 42, 43, 44, 48, 55, 61, 83, 87, 91, 95};
    return category < kCategoryNum && kind >= kBounds[category] && kind < kBounds[category + 1];
}

// Not reversible: 14 and 22 both give 1.
int32_t CBtlObjManager::GetBarrierID(uint32_t n)
{
    switch (n) {
    case 14:
        return 1;
    case 15:
        return 3;
    case 18:
        return 0;
    case 21:
        return 2;
    case 22:
        return 1;
    default:
        return -1;
    }
}

CBtlObjHeadQuarters* CBtlObjManager::pcGetHeadQuartersBySide(int32_t side) const
{
    return side >= 0 && side < kHeadQuartersNum ? m_apHeadQuartersBySide[side] : nullptr;
}

CBtlObjHeadQuarters* CBtlObjManager::pcGetHeadQuarters(int32_t n) const
{
    return n >= 0 && n < kHeadQuartersNum ? m_apHeadQuarters[n] : nullptr;
}

CBtlObjFort* CBtlObjManager::pcGetFort(int32_t n) const { return n >= 0 && n < kFortNum ? m_apForts[n] : nullptr; }

int32_t CBtlObjManager::nGetFortSide(int32_t n) const
{
    const CBtlObjFort* fort = pcGetFort(n);
    return fort != nullptr ? fort->eGetBattleSide() : kFortSideNone;
}

// A missing fort gives 0, just as a fallen one does; nGetFortSide can tell them apart by
// kFortSideNone.
int32_t CBtlObjManager::nGetFortDurability(int32_t n) const
{
    const CBtlObjFort* fort = pcGetFort(n);
    return fort != nullptr ? fort->nGetEndurance() : 0;
}

int32_t CBtlObjManager::nGetFortDoorDamage(int32_t n) const
{
    const CBtlObjFort* fort = pcGetFort(n);
    return fort != nullptr ? fort->nGetDoorDamage() : 0;
}

CBtlObjDoor* CBtlObjManager::pcGetGate(int32_t n) const { return n >= 0 && n < kGateNum ? m_apGates[n] : nullptr; }

// Changes the table only; the camp's own side, which decides whom it shoots at, is set by its
// ChangeBattleSide.
void CBtlObjManager::SetHeadQuartersBySide(int32_t side, CBtlObjHeadQuarters* object)
{
    if (side >= 0 && side < kHeadQuartersNum) {
        m_apHeadQuartersBySide[side] = object;
    }
}

void CBtlObjManager::SetFort(int32_t n, CBtlObjFort* object)
{
    if (n >= 0 && n < kFortNum) {
        m_apForts[n] = object;
    }
}

// Uses the camps' table by number, so camps without an entry by side are reached as well.
void CBtlObjManager::EndFires()
{
    for (CBtlObjHeadQuarters* camp : m_apHeadQuarters) {
        if (camp != nullptr) {
            camp->EndFires();
        }
    }
    for (CBtlObjDoor* gate : m_apGates) {
        if (gate != nullptr) {
            gate->EndFires();
        }
    }
}

void CBtlObjManager::SetGate(int32_t n, CBtlObjDoor* object)
{
    if (n < 0 || n >= kGateNum) {
        return;
    }
    m_apGates[n] = object;
    // Counted afresh as the highest filled index plus one, not as the number of gates: gates at 0
    // and 3 give 4, and clearing 3 brings it down to 1. Loops up to m_nGateNum may therefore meet
    // null entries.
    m_nGateNum = 0;
    for (int32_t i = 0; i < kGateNum; ++i) {
        m_nGateNum = m_apGates[i] != nullptr ? i + 1 : m_nGateNum;
    }
}
