// The clash shown while a battle is fought out on the map (map war): the two commanders' portraits
// facing each other on a band with their troop counts, the "VS" emblem and the battle's name; their
// lunges while the battle runs; the loser grayed under a damage effect and the win or lose cut-in
// once it is decided. The presentation pumps its own frames.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "ui/framework/view.h"

class CCity;
class CField;
class CQuorSprite;
namespace ovra {
class IMemoryAllocator;
}

class CMapWarEffects : public CView {
public:
    // The seven sprites.
    enum SPR_ID : int32_t {
        SPR_BACK_BELT = 0,
        SPR_VS = 1,
        SPR_BTL_NAME = 2,
        SPR_FACE_L = 3,
        SPR_FACE_R = 4,
        SPR_HEIRYOKU_L = 5,
        SPR_HEIRYOKU_R = 6,
        SPR_NUM = 7,
    };
    static constexpr int32_t kEntranceMs = 1000;
    static constexpr int32_t kOutcomeMinMs = 1000;
    static constexpr int32_t kCadenceMs = 3000;
    static constexpr int32_t kPatternLengthMs[3] = {2400, 1800, 2200};

    CMapWarEffects();
    ~CMapWarEffects() override;
    CMapWarEffects(const CMapWarEffects&) = delete;
    CMapWarEffects& operator=(const CMapWarEffects&) = delete;

    // The clash of commander 0 (the attacker) against commander 1 on the stage's city, the player on
    // playerSide (0, 1, or -1 neither). False without allocator, commanders or city, or when a
    // sprite, surface or drawing cannot be made (what was made is left for Destroy). Recorded
    // ("CMapWarEffects::bCreate": commander 0, commander 1, stage, side).
    bool bCreate(EPerson commander0, int32_t troops0, int32_t extra0, EPerson commander1, int32_t troops1,
                 int32_t extra1, int32_t stage, int32_t playerSide, CField* parent, uint32_t priority,
                 ovra::IMemoryAllocator* allocator);
    // One step with the decided side (0 or 1; anything else while the battle runs) and both sides'
    // troops: the entrance in the first second, then an exchange frame; once decided, the outcome's
    // frames until its cut-ins are done and a second has passed. True while it goes on.
    bool bUpdate(int32_t winner, int32_t troops0, int32_t extra0, int32_t troops1, int32_t extra1);
    // Takes the presentation down and frees its sprites and part groups. Recorded
    // ("CMapWarEffects::Destroy": the steps run).
    void Destroy() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void UpdateHeiryoku(int32_t troops0, int32_t extra0, int32_t troops1, int32_t extra1);

    // A sprite's standard corner on the screen; (0, 0) for an id of 7 or more.
    static CNPOINT ptGetStdSprPos(int32_t id);
    // Whether a side is drawn on the left: the player's side, or side 0 without one.
    bool isLeftSide(int32_t side) const;

    bool bDrawBackBelt(const CNPOINT& size);
    bool bDrawVSStill(int32_t level);
    bool bDrawBtlNameStill(const CCity* city);
    bool bDrawFaceSpr(int32_t side, int32_t dx);
    bool bDrawHeiryokuSpr(int32_t side);

    bool isCreated() const { return m_bActive; }
    // ---- what tests read ----
    CQuorSprite* pcGetSprite(int32_t id) const { return id >= 0 && id < SPR_NUM ? m_apSprite[id] : nullptr; }
    int32_t nGetElapsed() const { return m_nElapsed; }
    int32_t nGetPattern() const { return m_nPattern; }
    int32_t nGetPatternStart() const { return m_nPatternStart; }
    int32_t nGetSoundIndex() const { return m_nSoundIndex; }
    uint32_t uiGetSteps() const { return m_uiSteps; }

    // The end reason the battle scene stores when a side retreats during map war (-1 none; shown as
    // a cut-in when below 7).
    int32_t nEndReason = -1;

private:
    void Step1();
    void Step2();
    bool bStep3(int32_t winner);
    void ShotDamageEffect(int32_t side);
    void PlaceAllAtStandard();
    CQuorSurface* pcSurface(int32_t id) const;
    void SetMapWarFlag(int32_t on) const;

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    bool m_bActive = false;
    CQuorSprite* m_apSprite[SPR_NUM] = {};
    uint32_t m_uiStartTime = 0;
    uint32_t m_uiLastTime = 0;
    int32_t m_nElapsed = 0;
    int32_t m_nStep = 0;
    uint32_t m_uiOutcomeStart = 0;
    int32_t m_nOutcomeLast = 0;
    int32_t m_nPlayerSide = -1;
    EPerson m_aeCommander[2] = {static_cast<EPerson>(-1), static_cast<EPerson>(-1)};
    int32_t m_anTroops[2] = {};
    int32_t m_anExtra[2] = {};
    int32_t m_nPattern = -1;
    int32_t m_nPatternStart = 0;
    int32_t m_nSoundIndex = -1;
    int32_t m_nSoundCountdown = 0;
    int32_t m_nGrayLevel = -1;
    uint32_t m_uiSteps = 0;
};
