// The duel screen the duel rules drive round by round: the full-screen window with both hands of
// cards, the special cards, the balance gauge between the two officers, their portraits and profiles,
// the kind lamps and the choice timer; the player's card play by pad and touch, each round's outcome
// (cards thrown, turned up and settled, the gauge moved), the opening and the teardown, the duel
// movie's segments; and the short presentation of a duel fought without the screen.
#pragma once

#include <cstdint>

#include "battle/field/unit_formation.h"
#include "battle/presentation/btl_single_combat_choice.h"
#include "for_cafe/video/movie_player.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window.h"
#include "ui/widgets/bar.h"
#include "ui/widgets/quor_button.h"

class CEffectAnime;
class CQuorSurface;
class CSingleCombatCard;
class CUnitSrc;

namespace ovra {
class IMemoryAllocator;
}  // namespace ovra

// A card of a hand: a switch button whose face is its kind's picture, with the strength printed over it
// by an overlay sprite that follows the button's state.
class CQuorCardButton : public CQuorButton {
public:
    CQuorCardButton() = default;
    ~CQuorCardButton() override;

    // The button as CQuorButton makes it, then the overlay on surface at the button's priority + 5;
    // hidden.
    void Create(CQuorSurface* overlay, uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    void SetAlpha(uint8_t alpha) override;
    void ChangePriority(uint32_t priority) override;
    void SetImageState(EButtonState state) override;
    // The strength surface of each of the six states; the overlay shows the state's.
    void SetStrengthSurface(CQuorSurface* s0, CQuorSurface* s1, CQuorSurface* s2, CQuorSurface* s3, CQuorSurface* s4,
                            CQuorSurface* s5);
    void MakeStrengthSurface(EButtonState state, CQuorSurface* surface);
    void SetUseStrength(int32_t use);
    // The button's area; the overlay scaled with the button's width and height.
    void SetArea(const CREGION& area) override;
    using CQuorButton::SetArea;

    int32_t isUseStrength() const { return m_nUseStrength; }
    const CQuorSprite& rGetOverlay() const { return m_Overlay; }
    CQuorSurface* pcGetStrengthSurface(EButtonState state) const { return m_apStrength[state]; }

private:
    void UpdateOverlayVisible();

    int32_t m_nUseStrength = 0;
    CQuorSprite m_Overlay;
    CQuorSurface* m_apStrength[BTN_STATE_COUNT] = {};
    CREGION m_arcStrength[BTN_STATE_COUNT];
};

class CBtlSingleCombatUI : public CWindow {
public:
    static constexpr int32_t kSides = 2;
    static constexpr int32_t kSlots = 5;
    static constexpr int32_t kKinds = 3;
    static constexpr int32_t kScreenSprites = 19;
    static constexpr int32_t kStrengthSurfaces = 35;
    static constexpr int32_t kStrengthColours = 3;
    static constexpr int32_t kResultNumbers = 181;
    // The window's id and the ids of the card and special-card buttons.
    static constexpr uint32_t kWindowId = 0x7ffff;
    static constexpr uint32_t kPlayerCardId = 0x1000;
    static constexpr uint32_t kOtherCardId = 0x2000;
    static constexpr uint32_t kSpecialId = 0x20111205;
    static constexpr uint32_t kDecideEventId = 0x808080;
    // The card buttons' resting y; a chosen card stands 10 pixels higher.
    static constexpr int32_t kCardY = 527;
    static constexpr int32_t kCardRaise = 10;
    // The movie waits give up after this much of pumped frames.
    static constexpr uint32_t kMovieWaitMs = 10000;

    CBtlSingleCombatUI();
    ~CBtlSingleCombatUI() override;

    // ---- construction and layout ----
    // Builds the screen: 1, or 0 when the window's surface cannot be had.
    int32_t Create(int32_t playerSide, const CUnitSrc* mine, const CUnitSrc* other, int32_t automatic, int32_t myWar,
                   int32_t otherWar, CField* parent, ovra::IMemoryAllocator* allocator);
    void CreateSurface();
    void CreateResultSurface();
    void CreateButtons();
    void CreateParts();
    void CreateGauge();
    void UpdateBushouProfile(int32_t side);
    void UpdateRound();
    void UpdateDecideCard(const CSingleCombatChoice& choice, int32_t side, int32_t unused, int32_t reset);
    void SetCardSurface(CQuorCardButton* button, int32_t kind, int32_t strength);
    void UpdateWinLossSprite(const CSingleCombatCard* card, int32_t flag, int32_t special);
    int32_t eGetWinLossParts(const CSingleCombatCard* mine, const CSingleCombatCard* theirs, int32_t special, int32_t flag);
    void DisableInput();
    static int32_t nGetCurrentSpecialPower(const CSingleCombatChoice& choice);
    static int32_t nGetSurfaceIndexFromStrength(int32_t strength);

    // ---- card play ----
    void BeforeBattle(const CSingleCombatCardUnit* myHand, const CSingleCombatCardUnit* otherHand,
                      const int32_t* mySpecial, const int32_t* otherSpecial);
    // Copies the player's choice out; whether it is final.
    bool bGetResult(CSingleCombatChoice& choice);
    void UpdateUI(uint32_t elapsedMs);
    void AfterBattle();
    // The effects and lamps advanced by the time since the last call (not after a pause over 300 ms);
    // with advance one frame pumped.
    int32_t Render(int32_t advance);
    void UpdateCardButton(const CSingleCombatCardUnit* myHand, const CSingleCombatCardUnit* otherHand, int32_t arm);
    void UpdatePadInfo();
    void UpdateSpcCardButton(const int32_t* mySpecial, const int32_t* otherSpecial);
    void UpdateSpcCardButtonImage();
    void UpdateUseCardKind(int32_t stopOnly);
    void UpdateLoopAnimationSpriteSize();
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_l1_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    // True once when the left pointer button has just been released.
    bool isClickLeftTrigger();

    // ---- a round's outcome ----
    void ShowResult(const CSingleCombatChoice& myChoice, const CSingleCombatChoice& otherChoice, int32_t myLife,
                    int32_t otherLife, int32_t myGain, int32_t otherGain);
    void ThrowCard();
    void ThrowCard2();
    void TurnUpCard(const CSingleCombatChoice& mine, const CSingleCombatChoice& other);
    void WinLossCard(int32_t winner, int32_t special1);
    void DamageGauge(int32_t playerLife, int32_t otherLife);

    // ---- opening and teardown ----
    // The opening; whether the computer plays the player's cards.
    int32_t bStartSingleCombat();
    void ShowBeforeStartUI();
    void Tutorial();
    void CutInBushou();
    void ShowAfterStartUI();
    void Destroy() override;

    // ---- the duel movie ----
    int32_t eGetMoviePattern(const CSingleCombatChoice& mine, const CSingleCombatChoice& other, int32_t myGain,
                             int32_t otherGain);
    void PlayAttackMovie(const CSingleCombatChoice& mine, const CSingleCombatChoice& other, int32_t myGain,
                         int32_t otherGain);
    void PlayDefenceMovie(const CSingleCombatChoice& mine, const CSingleCombatChoice& other, int32_t myGain,
                          int32_t otherGain);
    // The duel's close: the loser in sepia, the fall and the ending (crushing: the crushing endings).
    void EndSingleCombat(const int32_t* lives, int32_t crushing);
    void ChangeSepiaLoserSurface(const int32_t* lives);
    void PlayCropperMovie(const int32_t* lives);
    void PlayWinLossMovie(const int32_t* lives, int32_t crushing);
    // The intro movie of two officers by their sexes (51 both male .. 54 both female).
    static int32_t nGetMovieId(bool playerMale, bool otherMale);
    // The attack and defence segments of a movie pattern.
    static int32_t nAttackPhase(int32_t pattern);
    static int32_t nDefencePhase(int32_t pattern);

    // The short presentation of a duel fought without the screen: the two units by side, the result,
    // side A shown left and side B right, the recorded rounds (the life each round's winner gained and
    // the winner side, 2 for a level round). A blocking loop over the frame pump timed by the system
    // clock; a click (this screen's isClickLeftTrigger) cuts it short; everything it makes is released
    // before it returns. It runs on a screen built for it alone and never shown.
    void ShowDirectionSimpleSingleCombat(CUnitFormation* const units[2], CSingleCombatResult result,
                                                int32_t sideA, int32_t sideB, ovra::IMemoryAllocator* allocator,
                                                int32_t roundCount, const int32_t* roundAmounts,
                                                const int32_t* roundWinners);

    // ---- what the screen holds (tests read it) ----
    int32_t isAutomatic() const { return m_nAutoUI; }
    int32_t isInputActive() const { return m_nInputActive; }
    int32_t nGetRoundIndex() const { return m_nRoundIndex; }
    const CSingleCombatChoice& rGetCurrentChoice() const { return m_Choice; }
    CQuorCardButton& rGetCardButton(int32_t side, int32_t slot) { return m_aaCard[side & 1][slot % kSlots]; }
    CQuorButton& rGetSpecialButton(int32_t side, int32_t special) { return m_aaSpecial[side & 1][special & 1]; }
    const CQuorSprite& rGetScreenSprite(int32_t i) const { return m_aSprite[i % kScreenSprites]; }
    const CQuorSprite& rGetBandEdge(int32_t i) const { return m_aBandEdge[i & 1]; }
    const CQuorSprite& rGetResultNumber(int32_t side) const { return m_aResultNumber[side & 1]; }
    const CQuorSprite& rGetWinLoss(int32_t slot) const { return m_aWinLoss[slot % kSlots]; }
    const CBar& rGetGauge(int32_t i) const { return m_aGauge[i % 3]; }
    const CQuorSprite& rGetLamp(int32_t side, int32_t kind) const { return m_aaLamp[side & 1][kind % kKinds]; }
    const CQuorSprite& rGetGlow(int32_t side, int32_t kind) const { return m_aaGlow[side & 1][kind % kKinds]; }
    int32_t isKindLoopActive(int32_t side) const { return m_anLoopActive[side & 1]; }
    CSingleCombatMovieCallback* pcGetMovie() const { return m_pMovie; }
    void SetMovie(CSingleCombatMovieCallback* movie) { m_pMovie = movie; }
    CQuorSurface* pcGetStrengthSurface(int32_t index, int32_t colour) const
    {
        return index >= 0 && index < kStrengthSurfaces ? m_aapStrength[index][colour % kStrengthColours] : nullptr;
    }
    CQuorSurface* pcGetResultNumber(int32_t n) const { return n >= 0 && n < kResultNumbers ? m_apResult[n] : nullptr; }
    int32_t nGetPlayerSide() const { return m_nPlayerSideUI; }

protected:
    // The kinds each side has played (the rules set them).
    int32_t m_aanKindUsed[kSides][kKinds] = {};

private:
    struct SLamp;
    // The side's index in the layout: 0 the player's, 1 the other's.
    int32_t nLayoutOf(int32_t side) const { return side == m_nPlayerSideUI ? 0 : 1; }
    CQuorSurface* pcOwnSurface(int32_t w, int32_t h);
    void FreeOwnSurface(CQuorSurface*& surface);
    // The officer of a side's unit source, and its face number (-1 without a source).
    class CPerson* pcOfficer(int32_t side) const;
    int32_t nFace(int32_t side) const;
    // A player card's hand record for a kind (the card table's record).
    static const CSingleCombatCard* pcCardOf(int32_t kind);
    // The player's non-empty cards redrawn at the choice's special power.
    void RedrawPlayerCards();
    void LowerPlayerCards();
    // Waits for a movie phase to near its end; false (the movie link cleared) after kMovieWaitMs.
    bool bWaitPhase(uint32_t phase);
    void StartEffectAt(int32_t effect, const CNPOINT& centre, uint32_t priority);
    void DestroyGauge();
    void DestroyParts();
    void DestroyButtons();
    void DestroyResultSurface();
    void DestroySurface();

    ovra::IMemoryAllocator* m_pUIAllocator = nullptr;
    CQuorSurface* m_aapKind[kKinds][3] = {};
    CQuorSurface* m_aapStrength[kStrengthSurfaces][kStrengthColours] = {};
    CQuorCardButton m_aaCard[kSides][kSlots];
    CQuorSprite m_aResultNumber[kSides];
    CQuorSurface* m_apResult[kResultNumbers] = {};
    CQuorSurface* m_apPlayed[kKinds] = {};
    int32_t m_nDecided = 0;
    CQuorButton m_aaSpecial[kSides][2];
    CQuorSprite m_aSprite[kScreenSprites];
    CQuorSurface* m_apSpriteSurface[kScreenSprites] = {};
    CQuorSprite m_aBandEdge[2];
    CSingleCombatChoice m_Choice;
    int32_t m_nRoundIndex = 0;
    CBar m_aGauge[3];
    CSingleCombatCardUnit m_aaHand[kSides][kSlots];
    int32_t m_nFocusKind = -1;
    int32_t m_nInputActive = 0;
    CQuorSprite m_aWinLoss[kSlots];
    const CUnitSrc* m_apSource[kSides] = {};
    int32_t m_anWar[kSides] = {};
    int32_t m_nPlayerSideUI = 2;
    int32_t m_nOtherSideUI = 2;
    int32_t m_nAutoUI = 1;
    int32_t m_nOnlinePvP = 0;
    CMoviePlayer m_MoviePlayer;
    CSingleCombatMovieCallback* m_pMovie = nullptr;
    CQuorSprite m_aaLamp[kSides][kKinds];
    CQuorSprite m_aaGlow[kSides][kKinds];
    CEffectAnime* m_apLoopEffect[kSides] = {};
    int32_t m_anLoopActive[kSides] = {};
    uint32_t m_auiLoopStart[kSides] = {};
    int32_t m_nLoopSound = -1;
    CQuorSprite m_aPointer[2];
    CQuorSprite m_aTick[16];
    CQuorSprite m_aCover[2];
    int32_t m_nPointerLatch = 0;
    int32_t m_nBuilt = 0;
    CQuorSurface* m_pBaseSurface = nullptr;
    uint32_t m_uiLastRender = 0;
};
