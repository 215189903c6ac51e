// The battle object manager: the stage's object arrangement file and its records, the field objects
// made from them (two headquarters, six forts, four gates) in the one set of tables that the units,
// the path finder, the battle AI and the scene read, their tick and zoom, and the city view's depth
// bias. One manager for the program, made at start-up.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "core/lowlib/raw_field.h"
#include "ui/framework/quor_sprite.h"

class CBtlBaseObj;
class CBtlObjDoor;
class CBtlObjFort;
class CBtlObjHeadQuarters;
class CFocusableObjList;
enum EG1T : int32_t;
enum EZoomMode : int32_t;

namespace ovra {
class IInputStream;
class IMemoryAllocator;
}  // namespace ovra

// One record of a map's object arrangement (64 bytes, big-endian): the pictures' part numbers, the
// object kind, its top-left square, and its picture's place and size at both zoom modes (the zoom-1
// fields are derived when the file is read).
struct SBtlArrData : TRawRecord<64> {
    static constexpr SRawField kDepthPart = RawU32(0);
    static constexpr SRawField kKind = RawU32(4);
    static constexpr SRawField kSquareX = RawI32(8);  // the object's top-left cell: column
    static constexpr SRawField kSquareY = RawI32(12);  // and row
    static constexpr SRawField kX0 = RawI32(16);
    static constexpr SRawField kY0 = RawI32(20);
    static constexpr SRawField kX1 = RawI32(24);
    static constexpr SRawField kY1 = RawI32(28);
    static constexpr SRawField kWidth0 = RawU32(32);
    static constexpr SRawField kWidth1 = RawU32(36);
    static constexpr SRawField kHeight0 = RawU32(40);
    static constexpr SRawField kHeight1 = RawU32(44);
    static constexpr SRawField kColorPart = RawU32(48);
};
static_assert(sizeof(SBtlArrData) == 64);

class CBtlObjManager {
public:
    // At most this many arrangement records.
    static constexpr int32_t kArrDataMax = 480;
    // The arrangement file: "70QV", version "2001", the record count, the records.
    static constexpr uint32_t kArrMagic = 0x37305156u;
    static constexpr uint32_t kArrVersion = 0x32303031u;
    static constexpr uint32_t kArrHeaderBytes = 12;
    static constexpr uint32_t kArrRecordBytes = 64;
    // The headquarters directions per map row (two words a row) and the fort effect kinds per stage (six
    // words a row).
    static constexpr uint32_t kHeadQuartersDirFileID = 669;
    static constexpr uint32_t kFortKindFileID = 673;
    static constexpr uint32_t kVsMapRowBase = 27;
    // The stage whose headquarters sides are swapped.
    static constexpr uint32_t kSwappedStage = 36;
    static constexpr int32_t kCategoryNum = 22;
    static constexpr int32_t kNoFocus = -1;

    // Battle mode, zoom 0, no stage, no record, the focus slots empty, the normal colours.
    CBtlObjManager();
    virtual ~CBtlObjManager();
    CBtlObjManager(const CBtlObjManager&) = delete;
    CBtlObjManager& operator=(const CBtlObjManager&) = delete;

    // Once at start-up; true.
    bool Init();

    // ---- the arrangement ----
    // Resource ids of a stage's arrangement file (city stages: by the city's map).
    static uint32_t GetArrDataFileID(uint32_t stage);
    // The six fort kinds of a stage from the fort-kinds resource; false (kinds unchanged) when it cannot
    // be read.
    static bool bReadStageFortKinds(uint32_t stage, int32_t kinds[6]);
    // Reads an arrangement file of size bytes from a stream into records (kArrDataMax of them) and count:
    // false, nothing written, for a file shorter than its header or its records, or with another magic
    // or version; a count above 480 (unsigned) reads as no records.
    static bool bReadArrData(ovra::IInputStream* stream, uint32_t size, SBtlArrData* records, int32_t& count);
    // Reads the arrangement of a stage (city: a city map) into the records and derives each record's
    // zoom-1 geometry (battle) or its place on the city map (city); false when the file cannot be read or
    // is refused, the records held before kept.
    bool ReadArrData(uint32_t stage, int32_t city, int32_t flag);
    // The records held: their count (0..480) and record n, null outside the count.
    int32_t nGetArrDataNum() const { return m_nArrDataNum; }
    const SBtlArrData* pcGetArrData(int32_t n) const;
    // The sprite of record n: null outside the records and while none is made for it.
    CQuorSprite* pcGetRecordSprite(uint32_t n) const;
    // The field object record n belongs to; null for scenery and outside the records.
    CBtlBaseObj* pcGetRecordObj(int32_t n) const;

    // ---- the battle's objects ----
    // Loads a stage's arrangement and makes its objects from objects (when withSprites first the
    // stage's pictures and one sprite a record); true.
    bool CreateBtlObj(EZoomMode zoom, uint32_t stage, uint32_t priority, ovra::IMemoryAllocator* objects,
                      ovra::IMemoryAllocator* surfaces, int32_t withSprites, int32_t flag);
    // Makes the field objects of the records (battle mode only), their sides, wait points and fort
    // effects, and the gates' collision table.
    void CreateBtlBaseObj();
    // Destroys the field objects and empties every table.
    void DestroyBtlBaseObj();
    // ---- the records' pictures ----
    // The texture groups of a stage's pictures: colour and depth (city stages share one pair).
    static EG1T GetColorG1TID(uint32_t stage);
    static EG1T GetZG1TID(uint32_t stage);
    bool isSurfaceLoaded() const { return m_bSurfacesLoaded; }
    // Loads the stage's colour and depth groups with point filtering; true (a group that cannot load
    // leaves its records without pictures).
    bool CreateObjSurface(ovra::IMemoryAllocator* surfaces, int32_t flag);
    // One hidden sprite a record on its colour part, drawn against its depth part, at the manager's
    // priority, added to the sprite manager; a record whose part has no picture gets none. True.
    virtual bool CreateObjSprites(EZoomMode zoom);
    void DestroyObjSprites();
    // Unloads the groups CreateObjSurface loaded, the sprites on them first.
    void DestroyObjSurface();
    // All three; no stage and no record afterwards.
    void DestroyBtlObj();
    // The frame: each record's sprite placed and sized for the zoom mode on the scrolled map (the
    // zoom-1 geometry derived again first in battle mode), then with withFocus the pointer's focus.
    void Update(const CNPOINT& pointer, int32_t withFocus);
    // Every made object's tick, in creation order.
    void UpdateBtlObjs();
    // The camps' and forts' shots of a tick (the units' tick runs them): side 0's headquarters, side
    // 1's, then the forts in index order.
    void UpdateBattles();
    // Tells every record's object the zoom mode and asks it to lay its pictures out again.
    void ChangeZoom(EZoomMode zoom);
    EZoomMode eGetZoomMode() const { return m_eZoomMode; }
    uint32_t uiGetStageID() const { return m_uiStageID; }
    bool isCityMode() const { return m_bCityMode; }
    int32_t nGetObjNum() const { return m_nObjNum; }
    CBtlBaseObj* pcGetObj(int32_t n) const { return n >= 0 && n < m_nObjNum ? m_apObj[n] : nullptr; }
    // Tests: lists objects the caller owns in the walk order, and forgets them again (never destroyed
    // here); only while no arrangement is loaded.
    void ListOwnedObjForTest(CBtlBaseObj* object)
    {
        if (m_nObjNum < kArrDataMax) {
            m_apObj[m_nObjNum++] = object;
        }
    }
    void ForgetOwnedObjForTest() { m_nObjNum = 0; }

    // ---- focus and screen places ----
    // Sprite colour words: an unfocused record (city stages 50..52 their own), a focused one, a darkened one.
    static constexpr uint32_t kNormalColor = 0x40404040u;
    static constexpr uint32_t kCityNormalColor = 0x403A3D3Cu;
    static constexpr uint32_t kFocusColor = 0x40808040u;
    static constexpr uint32_t kDarkColor = 0x40202030u;
    static constexpr int32_t kFocusSlotNum = 3;
    // The pulse of a focused record at system time now (milliseconds): 64..128 and back over 1,200 ms in
    // red and green, or over 150 ms in all three channels while the flash deadline lies ahead; a
    // deadline that has passed is forgotten.
    uint32_t dwFocusAnimeColor(uint32_t now);
    // The flash deadline (system milliseconds; 0 none): the scene sets it when it selects units in a fort.
    void SetFlashDeadline(uint32_t deadline) { m_uiFlashDeadline = deadline; }
    uint32_t uiGetFlashDeadline() const { return m_uiFlashDeadline; }
    // Focus slot 0..2: a record, or kNoFocus. Slot 1 is the pointer's; the city view sets the others.
    int32_t GetObjFocus() const { return m_anFocus[0]; }
    int32_t nGetFocus(int32_t slot) const { return slot >= 0 && slot < kFocusSlotNum ? m_anFocus[slot] : kNoFocus; }
    void SetFocus(int32_t slot, int32_t record);
    void ClearObjFocus();
    // The object of the pointer's focus: null without one, for scenery, and for a gate that is not closed.
    CBtlBaseObj* pcGetFocusObj() const;
    // Whether record n is drawn darkened.
    void SetDarkened(int32_t n, bool darkened);

    // ---- hit tests and colours (points relative to the map's screen offset unless said) ----
    // Whether record n's picture has a visible pixel at (x, y): within its rectangle for the zoom mode
    // (edges inclusive), mapped back into its source picture; false outside the records, for a depth
    // part not below the record count, and for a record without a picture.
    bool bHitTest(uint32_t n, int32_t x, int32_t y);
    // The first shown record from 0 up whose picture is hit at the screen point; -1 when none.
    int32_t HitTestAll(int32_t x, int32_t y);
    // Whether record n's sprite rectangle on screen and region overlap (edges inclusive).
    bool bHitTestRegion(uint32_t n, const CREGION& region) const;
    // Adds to list (value -1) the object of every shown record with a visible pixel on a 16-pixel
    // lattice of region (map-bitmap pixels).
    void HitTestAllRegion(CFocusableObjList* list, const CREGION& region);
    // The pointer's focus slot: the record hit at the screen point, with the pulsing colour.
    void UpdateObjFocus(const CNPOINT& pointer);
    // Every record's colour: focused, normal or darkened, marked when list holds its object, and the
    // pulse for the focused ones.
    void UpdateSpriteColor(CFocusableObjList* list);
    // Record n's sprite in the pulse of the system time.
    void SetFocusAnimeColor(int32_t n);
    // Record n's sprite (n below kArrDataMax) for a change: DestroyObjSprites will destroy it.
    CQuorSprite& rTouchSprite(int32_t n)
    {
        m_nSpritesTouched = n >= m_nSpritesTouched ? n + 1 : m_nSpritesTouched;
        return m_aSprites[n];
    }
    uint32_t dwGetNormalColor() const { return m_dwNormalColor; }
    // The screen place and size of record n at the current zoom (record 0 for n of 480 or more).
    void GetObjScrPos(uint32_t n, CNPOINT& out) const;
    void GetObjScrSize(uint32_t n, CNPOINT& out) const;

    // ---- queries ----
    // The endurance of the special forts (effect kinds 0..5) together.
    int32_t GetSPFortEndurance() const;
    // Whether kind lies in category 0..21 of the record kinds.
    static bool isCategory(uint32_t kind, uint32_t category);
    // The formation and tactic-formation object kinds the deployment offers.
    static int32_t nGetJinNum() { return 3; }
    static int32_t nGetHeihouJinNum() { return 4; }
    // The barrier gate of map row n - 1 (n 14, 15, 18, 21, 22); -1 for any other.
    static int32_t GetBarrierID(uint32_t n);

    // The field objects: the headquarters of side 0 and side 1, forts 0..5 and gates 0..3 (null where
    // there is none, and outside the tables); the gate count is one past the last gate set.
    static constexpr int32_t kHeadQuartersNum = 2;
    static constexpr int32_t kFortNum = 6;
    static constexpr int32_t kGateNum = 4;
    CBtlObjHeadQuarters* pcGetHeadQuartersBySide(int32_t side) const;
    CBtlObjHeadQuarters* pcGetHeadQuarters(int32_t n) const;
    CBtlObjFort* pcGetFort(int32_t n) const;
    CBtlObjDoor* pcGetGate(int32_t n) const;
    // Fort slot n as the battle's per-tick rules count it: its side (0, 1, or kFortSideNone for a fort of
    // neither side), endurance and the door-damage word it gives units; a slot without a fort reads
    // kFortSideNone, 0 and 0.
    static constexpr int32_t kFortSideNone = 2;
    int32_t nGetFortSide(int32_t n) const;
    int32_t nGetFortDurability(int32_t n) const;
    int32_t nGetFortDoorDamage(int32_t n) const;
    int32_t nGetGateNum() const { return m_nGateNum; }
    // Puts an object into its table (null takes it out); nothing outside the tables. The objects made by
    // CreateBtlBaseObj are put there the same way; tests place their own.
    void SetHeadQuartersBySide(int32_t side, CBtlObjHeadQuarters* object);
    void SetFort(int32_t n, CBtlObjFort* object);
    void SetGate(int32_t n, CBtlObjDoor* object);
    // Ends the fires of both headquarters and every gate.
    void EndFires();

    // The city view's depth bias: subtracted from each building's cell depth when the city view makes
    // its sprites; set once at start-up.
    int32_t nGetCityDepthBias() const { return m_nCityDepthBias; }
    void SetCityDepthBias(int32_t bias) { m_nCityDepthBias = bias; }

    // ---- the city view ----
    // The city view's preload: the first city map's arrangement and the city texture groups, no objects.
    void PreLoadForCity(ovra::IMemoryAllocator* objects, ovra::IMemoryAllocator* surfaces);
    // Frees the city texture groups; no stage, no records.
    void UnLoadForCity();
    // Shows a city: zoom mode 1, its arrangement and one sprite a building, the city's normal colour;
    // the sprites' creation result.
    bool EnterCity(uint32_t stage, uint32_t priority, ovra::IMemoryAllocator* allocator);
    // Destroys the buildings and their sprites; no stage, no records, the normal colour back.
    void LeaveCity();
    // Re-points record n's sprite at colour part `part` (below 40) of the colour group, its place kept,
    // and at its own depth part.
    void RedrawHouseSprite(uint32_t n, uint32_t part);

private:
    template <class T>
    T* pMake();
    // Empties the manager of an earlier stage's objects and sprites, takes the stage's zoom, priority
    // and object allocator, and reads its arrangement.
    void LoadStage(EZoomMode zoom, uint32_t stage, uint32_t priority, ovra::IMemoryAllocator* objects, int32_t flag);
    void DeriveGeometry();
    void CreateHeadQuarters(int32_t record, int32_t& slot, int32_t& count);
    void CreateFort(int32_t record, int32_t& slot, int32_t& count, uint32_t mapRow);
    void CreateGate(int32_t record, int32_t& count, uint32_t mapRow);
    void SetHeadQuartersSides(uint32_t mapRow);
    void SetFortKinds();
    void Link(int32_t record, CBtlBaseObj* object);
    // The rectangle of record n on screen at the current zoom mode (record 0 for n of 480 or more).
    CREGION rcGetScreenRect(uint32_t n) const;
    // Points sprite n at colour part colour and depth part depth of the loaded groups; false when the
    // colour part has no picture.
    bool bSetSpriteParts(uint32_t n, uint32_t colour, uint32_t depth);
    bool isFocused(int32_t n) const;

    // The map's width the city records are placed by (the layout's own without a map manager).
    static int64_t nCityLayoutScale();
    // The city records just read and placed, kept with what they were made from; a later read of the
    // same city file from the same opening of the bundles at the same width passes the file's reads
    // (their wait passes and cached pieces as a read's) and takes the kept records (false: nothing
    // kept for it, or a read came short, nothing changed).
    void KeepCityArrData();
    bool bPassKeptCityArrData(uint32_t stage);
    struct SKeptCityArr {
        uint32_t uiOpening = 0;  // 0: nothing kept
        uint32_t uiStage = 0;
        int64_t nScale = 0;
        int32_t nCount = 0;
        SBtlArrData aRecords[kArrDataMax];
    };

    bool m_bCityMode = false;
    EZoomMode m_eZoomMode;
    uint32_t m_uiStageID = 0xFFFFFFFFu;
    uint32_t m_uiPriority = 0;
    SBtlArrData m_aArrData[kArrDataMax];
    int32_t m_nArrDataNum = 0;
    SKeptCityArr m_KeptCityArr;
    int32_t m_nCityDepthBias = 0;
    CBtlBaseObj* m_apObj[kArrDataMax] = {};
    int32_t m_nObjNum = 0;
    CBtlBaseObj* m_apRecordObj[kArrDataMax] = {};
    CBtlObjHeadQuarters* m_apHeadQuarters[kHeadQuartersNum] = {};
    CBtlObjHeadQuarters* m_apHeadQuartersBySide[kHeadQuartersNum] = {};
    CBtlObjFort* m_apForts[kFortNum] = {};
    CBtlObjDoor* m_apGates[kGateNum] = {};
    int32_t m_nGateNum = 0;
    int32_t m_anFocus[kFocusSlotNum] = {kNoFocus, kNoFocus, kNoFocus};
    uint32_t m_uiFlashDeadline = 0;
    bool m_abDarkened[kArrDataMax] = {};
    CQuorSprite m_aSprites[kArrDataMax];
    // The sprites from 0 up to this one may have been changed since DestroyObjSprites: the ones after
    // it are as destroyed ones.
    int32_t m_nSpritesTouched = 0;
    uint32_t m_dwNormalColor = kNormalColor;
    bool m_bSurfacesLoaded = false;
    // The groups CreateObjSurface loaded (EG1T_COUNT: none).
    int32_t m_nColorGroup;
    int32_t m_nDepthGroup;
    // The headquarters' direction numbers of side 0 and side 1 (the forts' wait points follow side 1's).
    int32_t m_anHeadQuartersDir[kHeadQuartersNum] = {};
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// The one battle object manager of the program, made by start-up; null until then.
extern CBtlObjManager* g_pBtlObjManager;
