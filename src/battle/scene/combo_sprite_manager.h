// The battle's two-line banners: a combo banner when a relationship combo fires, a duel banner when a
// duel ends, and message banners for the messenger's reports and the scripted conversations. Fifteen
// slots of two lines (0..4 the chosen combos, 5 the duel, 6..14 a ring of message slots) and a queue
// that shows one banner at a time, sliding its lines in, holding them and fading them out, paused while
// a cut-in plays or waits.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/quor_sprite.h"

class CQuorSurface;
class CUnitFormation;
struct CSingleCombatResult;
namespace ovra {
class IMemoryAllocator;
}

// One banner line: an officer's face (his record's face number), a plate and a text, 410 x 40 (a combo line has a second, bright
// drawing it shows while lit).
class CComboSprite : public CQuorSprite {
public:
    static constexpr int32_t kWidth = 410;
    static constexpr int32_t kHeight = 40;
    // The line drawn from scratch: face, plate and text (the face bright on the bright drawing).
    bool bInitialize(const CNPOINT& point, uint32_t priority, ovra::IMemoryAllocator* allocator, int32_t withBright);
    bool bSetPersonAndMes(int32_t officer, int32_t colour, const char* text);
    // Shows the bright drawing (when there is one and on is set) or the plain one.
    void ChangeBlight(int32_t on);
    // Both drawings given back.
    void Terminate();

    int32_t nCombo = -1;
    CUnitFormation* pUnit = nullptr;
    uint32_t uiSlidesRight = 0;
    uint32_t uiDuelLine = 0;
    uint32_t uiMessageLine = 0;
    uint32_t uiHasBright = 0;
    uint32_t uiGoodCombo = 0;
    CNPOINT ptRest;

private:
    bool bDraw(CQuorSurface* image, int32_t officer, int32_t colour, const char* text, int32_t bright);

    CQuorSurface* m_pImage = nullptr;
    CQuorSurface* m_pBright = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

class CComboSpriteManager {
public:
    static constexpr int32_t kSlotNum = 15;
    static constexpr int32_t kComboSlots = 5;
    static constexpr int32_t kDuelSlot = 5;
    static constexpr int32_t kFirstMessageSlot = 6;
    // The banner's frames: line 2 starts at 30, the fade at 204, the end at 234.
    static constexpr int32_t kLine2Frame = 30;
    static constexpr int32_t kFadeFrame = 204;
    static constexpr int32_t kEndFrame = 234;
    // Where the first line rests.
    static constexpr int32_t kAnchorX = 46;
    static constexpr int32_t kAnchorY = 130;
    // The officer whose face the messenger's reports and the duels' banners show.
    static constexpr int32_t kMessengerOfficer = 1351;

    void Init(ovra::IMemoryAllocator* allocator = nullptr);
    void Destroy();
    // The queue: appended, put at the head, taken from the head (-1 empty). A full queue (15 waiting)
    // refuses the slot and writes a line to the error log; the banner on screen is never touched.
    bool PushQueue(int32_t slot);
    bool PushQueueInterrupt(int32_t slot);
    int32_t PopQueue();
    void SetVisible(int32_t visible);
    // After the battle UI is laid out again: every combo line back where the slide puts it, the
    // lines of the banner on screen by its frame, those of waiting banners at their start half a
    // screen to the right of their rest; other lines keep their places.
    void ResetSpritePos();

    // The banners' builders; false when refused or when a line cannot be made.
    bool bSetCombo(int32_t slot, CUnitFormation* first, CUnitFormation* second, int32_t strategist, int32_t combo);
    bool bSetSingleCombatDirection(const CSingleCombatResult& result, int32_t drawn, int32_t loserOnly);
    bool bSetInfoFromMessenger(int32_t kind);
    bool bSetEventMessage(CUnitFormation* unitA, int32_t messageA, CUnitFormation* unitB, int32_t messageB);
    bool bSetMessangerMessage(int32_t message);
    // One frame.
    void Update();
    // The two lines' texts of a combo banner: by relation, a unique combo's own, and a special unique
    // combo's rarer pair when the draw over both sides' reserves is at most 20.
    static void GetComboTexts(int32_t combo, uint32_t texts[2]);
    // The battle colour of the unit's army group (0 or 1 on the player's side, 2 or 3 on the other); 0
    // without a unit or a scene.
    static int32_t nUnitColour(const CUnitFormation* unit);

    int32_t nGetCurrent() const { return m_nCurrent; }
    bool isOnScreen() const { return m_uiOnScreen != 0; }
    int32_t nGetFrame() const { return m_nFrame; }
    int32_t nGetQueued() const { return m_nQueued; }
    int32_t nGetQueueAt(int32_t n) const { return n >= 0 && n < kSlotNum ? m_anQueue[n] : -1; }
    const CComboSprite* pcGetLine(int32_t slot, int32_t line) const
    {
        return slot >= 0 && slot < kSlotNum && (line == 0 || line == 1) ? m_apSlot[slot][line] : nullptr;
    }
    bool isSlotShown(int32_t slot) const { return slot >= 0 && slot < kSlotNum && m_auiShown[slot] != 0; }
    // The sound the duel winner's line started while it still plays, else -1.
    int32_t nGetDuelVoice() const { return m_nDuelVoice; }

private:
    // A line of slot made at point (null when memory or drawing fails).
    CComboSprite* pcMakeLine(int32_t slot, int32_t line, const CNPOINT& point, int32_t withBright);
    void FreeLine(int32_t slot, int32_t line);
    void FreeSlot(int32_t slot);
    // The next message slot of the ring, or -1 when it is still occupied.
    int32_t nTakeMessageSlot();
    bool bMessageLine(int32_t slot, int32_t line, int32_t officer, int32_t colour, const char* text);
    static int32_t nScreenHalf();
    // The duel winner's voice by the season (or his own sound effect); the sound's answer, -1 none.
    static int32_t nPlayDuelVoice(const CUnitFormation* winner);

    CComboSprite* m_apSlot[kSlotNum][2] = {};
    uint32_t m_auiShown[kSlotNum] = {};
    int32_t m_anQueue[kSlotNum] = {};
    int32_t m_nCurrent = -1;
    uint32_t m_uiOnScreen = 0;
    int32_t m_nFrame = 0;
    int32_t m_nQueued = 0;
    int32_t m_nNextMessage = kFirstMessageSlot;
    uint32_t m_uiDuelMade = 0;
    uint32_t m_uiSingleLine = 0;
    int32_t m_nDuelVoice = -1;
    uint32_t m_uiVisible = 1;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};
