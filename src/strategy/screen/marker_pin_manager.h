// The marker pins of the city view: one plate-shaped button over each house of the shown city, with
// the house's design name and level, the turns its construction still runs and, while an officer works
// there, his face and the turns of his work; and the masked face drawing the force map shares.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"

class CHouse;
class CQuorButton;
class CQuorSurface;
class CView;

namespace ovra {
class IMemoryAllocator;
}

// Draws a 32 x 32 face through the mask of UI part 166 of maskParts into dst at pos: the mask is
// copied into a work surface, the face drawn over it keeping only where the mask is, and the result
// blended into dst. Nothing when the work surface cannot be had, or without a face or a mask.
void DrawWithMask(CQuorSurface* dst, const CNPOINT& pos, CQuorSurface* face, const CREGION& faceRegion,
                  const CQuorSurface* maskParts, const CREGION& maskRegion, unsigned char unused);

class CMarkerPinManager {
public:
    static constexpr int32_t kPinMax = 12;
    // Pin i is button 31 + i.
    static constexpr uint32_t kPinIdFirst = 31;
    // A pin's surface holds four frames of 120 x 56 side by side.
    static constexpr int32_t kFrameWidth = 120;
    static constexpr int32_t kFrameHeight = 56;
    static constexpr int32_t kFrameNum = 4;
    static constexpr uint32_t kFocusColour = 0x40808040u;
    static constexpr uint32_t kNormalColour = 0x40404040u;

    // The pictures a pin can show.
    enum EPinDrawing : int32_t {
        PIN_VACANT = 0,     // a vacant plot or a house under construction: plate and name strip
        PIN_NO_PERSON = 1,  // a standing house without a worker: plate, name, level, construction counter
        PIN_WORKING = 2,    // a standing house with a worker: as above with the face and the work figures
    };

    // The elements of a pin's frame.
    enum EPinElement : int32_t {
        PIN_ELEM_FRAME = 0,
        PIN_ELEM_BASE = 1,
        PIN_ELEM_HAIBI = 2,
        PIN_ELEM_FACE = 3,
        PIN_ELEM_NAME = 4,
        PIN_ELEM_LEVEL = 5,
        PIN_ELEM_WORK_ICON = 6,
        PIN_ELEM_COUNTER_ICON = 7,
        PIN_ELEM_WORK_TENS = 8,
        PIN_ELEM_WORK_ONES = 9,
        PIN_ELEM_COUNTER_TENS = 10,
        PIN_ELEM_COUNTER_ONES = 11,
        PIN_ELEM_NUM = 12,
    };

    // What a drawing reads of its house.
    struct SPinHouse {
        int32_t nKind = -1;         // the design kind, -1 without one
        int32_t nDesignLevel = 0;   // 1..5
        int32_t nCounter = 0;       // turns of construction or extension still to run
    };

    // One element of a pin's frame as drawn: its part (the face: -1, drawn through the mask), the
    // destination region inside the frame and the shift of the part's source region (names, levels,
    // digits).
    struct SPinPiece {
        int32_t nElement = 0;
        int32_t nPart = -1;
        CREGION rcDest{};
        CNPOINT ptSourceShift{};
    };

    // The element's region inside a frame and its part.
    static CREGION rgElement(int32_t element);
    static int32_t nElementPart(int32_t element, const SPinHouse& house);
    // The base plate: kinds 3, 5 and 6 give 163 (164 at design level 5), others 161 (162).
    static int32_t GetToushiBaseID(const SPinHouse& house);
    // The officer base: 178 at design level 5, else 177.
    static int32_t GetHaibiBaseID(const SPinHouse& house);
    // The name strip's source row: 0, 18, 36, 54, 72, 108, 126, 162 for kinds 0..7, 180 without one.
    static int32_t nDesignNameRow(int32_t kind);
    // The level figure's source row: (level - 1) x 20 for 1..5, level 1's for any other.
    static int32_t nLevelRow(int32_t level);
    // The pieces a drawing puts into one frame, in drawing order, for a house and the work figures
    // (-1: none); the count written (at most PIN_ELEM_NUM).
    static int32_t nPlanPin(EPinDrawing drawing, const SPinHouse& house, int32_t figures, SPinPiece (&out)[PIN_ELEM_NUM]);

    CMarkerPinManager() = default;
    ~CMarkerPinManager();
    CMarkerPinManager(const CMarkerPinManager&) = delete;
    CMarkerPinManager& operator=(const CMarkerPinManager&) = delete;

    // Makes count pins (cut to 0..12), each a 480 x 56 surface and a button over its frames; takes UI-part
    // groups 0 and 280. False when an allocation fails (what was made stays for Destroy).
    bool Create(uint32_t priority, int32_t count, ovra::IMemoryAllocator* allocator);
    void Destroy();
    // Every pin a child of parent (once, however often asked) / none.
    void AddView(CView* parent);
    void DelView(CView* parent);
    // Adds child to parent's children unless it is among them already.
    static void AddViewOnce(CView* parent, CView* child);

    void SetPinHouse(int32_t slot, EHouse house);
    void SetPinVisible(int32_t slot, int32_t visible);
    void ChangePinPriority(int32_t slot, uint32_t priority);
    void SetPinPos(int32_t slot, int32_t x, int32_t y);
    CNPOINT ptGetPinPos(int32_t slot) const;
    void SetPinFocusColor(int32_t slot, int32_t focused);
    void EnablePinHaibiBtn(int32_t slot, int32_t enable);
    void EnablePinToushiBtn(int32_t, int32_t) {}
    void UpdateAll(const CNPOINT&, int32_t) {}

    // The drawings (the flags a, b and c do not change the picture).
    void SetPinVacant(int32_t slot);
    void SetPinBuilding(int32_t slot);
    void SetPinWeaponNoPerson(int32_t slot, int32_t a, int32_t b, int32_t c);
    void SetPinTechNoPerson(int32_t slot, int32_t a, int32_t b, int32_t c);
    void SetPinNoPerson(int32_t slot, int32_t a, int32_t b, int32_t c);
    void SetPinWorking(int32_t slot, int32_t a, int32_t b, int32_t c, EPerson worker, int32_t figures);

    int32_t nGetCount() const { return m_nCount; }
    int32_t nGetFocusSlot() const { return m_nFocusSlot; }
    void SetFocusSlot(int32_t slot) { m_nFocusSlot = slot; }
    EHouse eGetPinHouse(int32_t slot) const { return isSlot(slot) ? m_aeHouse[slot] : static_cast<EHouse>(-1); }
    CQuorButton* pcGetPin(int32_t slot) const { return isSlot(slot) ? m_apPin[slot] : nullptr; }
    CQuorSurface* pcGetPinSurface(int32_t slot) const { return isSlot(slot) ? m_apSurface[slot] : nullptr; }
    // The pieces the slot's last drawing put into each frame (0 before any).
    int32_t nGetLastPlan(int32_t slot, const SPinPiece*& pieces) const;

private:
    bool isSlot(int32_t slot) const { return slot >= 0 && slot < m_nCount; }
    // The house of a slot when its pin has one that exists.
    const CHouse* pcPinHouse(int32_t slot) const;
    void Draw(int32_t slot, EPinDrawing drawing, EPerson worker, int32_t figures);

    CQuorButton* m_apPin[kPinMax] = {};
    CQuorSurface* m_apSurface[kPinMax] = {};
    CNPOINT m_aptPos[kPinMax] = {};
    EHouse m_aeHouse[kPinMax] = {static_cast<EHouse>(-1), static_cast<EHouse>(-1), static_cast<EHouse>(-1),
                                 static_cast<EHouse>(-1), static_cast<EHouse>(-1), static_cast<EHouse>(-1),
                                 static_cast<EHouse>(-1), static_cast<EHouse>(-1), static_cast<EHouse>(-1),
                                 static_cast<EHouse>(-1), static_cast<EHouse>(-1), static_cast<EHouse>(-1)};
    SPinPiece m_aaPlan[kPinMax][PIN_ELEM_NUM] = {};
    int32_t m_anPlanCount[kPinMax] = {};
    int32_t m_nCount = 0;
    int32_t m_nFocusSlot = -1;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    bool m_abGroupLoaded[2] = {};
};
