// The 23 battle cut-ins, one class per kind, each played by the cut-in manager through the base's
// operations: the whole presentations (opening, plan, tactic, officers' fates, rout, results, end
// reason, gate) and the small steps (camera, effect, arrow, message, advice, sound, pictures, wait).
#pragma once

#include <cstdint>

#include "battle/presentation/btl_direction_base.h"
#include "core/lowlib/geometry.h"

class CBtlSEObject;
class CEffectAnime;
class CNoticeWindow;
class CQuorSprite;
class CQuorSurface;

// Kind 0: the commander's opening presentation; its end shows the battle UI. The presentation comes
// with the opening's own issue: until then the play ends at its first update.
class CBtlDirectionOpening : public CBtlDirectionBase {
public:
    // The still (0) and the three copies of the caption (1 to 3).
    static constexpr int32_t kSpriteNum = 4;

    bool bCreate(ovra::IMemoryAllocator* allocator) override;
    void Destroy() override;
    bool bUpdate(const uint32_t& frameMs) override;
    void Execute(SBtlDirectionData& data) override;
    void Action() override;
    bool isSkippable() const override { return true; }
    const CQuorSprite* pcGetSprite(int32_t n) const { return n >= 0 && n < kSpriteNum ? m_apSprite[n] : nullptr; }

private:
    void CreateSprites();
    void FreeSprites();
    void UpdateSteps(uint32_t t);

    CUnitFormation* m_pUnit = nullptr;
    int32_t m_nSide = -1;
    int32_t m_nFace = -1;
    CQuorSprite* m_apSprite[kSpriteNum] = {};
    CREGION m_arcRegion[kSpriteNum];
    CQuorSurface* m_pStill = nullptr;
};

// Kind 1: a side's secret plan takes effect with its strength (the movie through the plan and gate
// movie window).
class CBtlDirectionHisaku : public CBtlDirectionBase {
public:
    // The tuning value that divides the intelligence bonus.
    static constexpr int32_t kParamDivisor = 203;

    bool bCreate(ovra::IMemoryAllocator* allocator) override;
    bool bUpdate(const uint32_t& frameMs) override;
    void Execute(SBtlDirectionData& data) override;
    bool bEnable() override { return m_bEnabled; }
    void Action() override;
    // The plan's strength for the side: the record's base strength, with the intelligence of the
    // side's officers with skill 18 (and offline those with the campaign ability) when it is above 0.
    static int32_t nGetStrength(int32_t side, int32_t plan);

private:
    int32_t m_nSide = 0;
    int32_t m_nPlan = -1;
    bool m_bEnabled = false;
    char m_szName[20] = {};
};

// Kind 2: a unit's tactic: the field darkens, the officer's face and plate come in, a band opens into
// the picture of the tactic's kind with its scrolling light, the name and explanation fade in, the
// voice sounds, the band closes, and when an affected unit is on screen the effect plays on the
// affected units for a second before the tactic is applied; the instant form gives the voice, the
// effect and a banner at once.
class CBtlDirectionSenpou : public CBtlDirectionBase {
public:
    static constexpr int32_t kGroup = 127;
    static constexpr int32_t kBandW = 1280;
    static constexpr int32_t kBandH = 448;
    static constexpr uint32_t kBandPriority = 0x30000;
    static constexpr uint32_t kApplyEffectMs = 1'000;

    bool bCreate(ovra::IMemoryAllocator* allocator) override;
    void Destroy() override;
    bool bUpdate(const uint32_t& frameMs) override;
    void Execute(SBtlDirectionData& data) override;
    bool bEnable() override { return m_bExecutable; }
    void Action() override;
    void InstantAction() override;
    bool isSkippable() const override { return true; }

    // The face's travel at t ms; the band's region (opening or closing) at t; the texts' alpha at t.
    static int32_t nGetLoopOffset(uint32_t t);
    static void GetExpandShrinkRegion(CREGION& region, int32_t expand, uint32_t t);
    static uint8_t byGetFadeInAlpha(uint32_t t);

    CQuorSprite* pcGetBandSprite() const { return m_pBand; }
    bool isEffectDone() const { return m_bEffectDone; }
    bool isPlayerSide() const { return m_bPlayerSide; }
    uint8_t byGetTextAlpha() const { return m_byTextAlpha; }

private:
    void CreateSprites();
    void FreeSprites();
    bool CreateOriginalBaseSurface();
    void MovePersonSprite(uint32_t limit);
    void PlaceBand(const CREGION& region);
    bool bUpdateSurface();
    void DrawTmpSurface(CQuorSurface* surface, int32_t direction);
    void DrawTmpSurfaceString(CQuorSurface* surface, int32_t direction);
    void DrawTextWithAlpha(CQuorSurface* surface, const CREGION& box, const char* text, int32_t font);
    void CreateApplyEffect();
    // Whether some unit of the tactic's range stands on the screen.
    bool bRangeOnScreen() const;
    bool bUpdateSteps();
    bool bUpdateEnd();

    CUnitFormation* m_pUnit = nullptr;
    const class CTactics* m_pTactics = nullptr;
    bool m_bExecutable = false;
    bool m_bPlayerSide = false;
    bool m_bEffectDone = true;
    bool m_bApplying = false;
    int32_t m_nKind = 0;
    CQuorSurface* m_pWork = nullptr;
    CQuorSurface* m_pStill = nullptr;
    CQuorSprite* m_pBand = nullptr;
    CQuorSprite* m_pTop = nullptr;
    CQuorSurface* m_pTopSurface = nullptr;
    uint8_t m_byTextAlpha = 0;
};

// Kinds 3, 9 and 10: a unit's officer withdraws, is killed or is captured: a still slides in from
// the right, the officer's face fades in with his voice, the kind's own steps, the caption; at the end
// the fate's bit on the unit. The skeleton is shared; each kind builds, animates and frees its own
// pictures.
class CBtlDirectionOfficer : public CBtlDirectionBase {
public:
    struct SKind {
        uint32_t uiStateBit;
        int32_t nVoice;
        int32_t nCaptionSound;
        uint32_t uiTotalMs;
        int32_t nGroup;
    };
    // The sound as the still starts to slide in.
    static constexpr int32_t kSlideSound = 133;

    explicit CBtlDirectionOfficer(const SKind& kind) : m_Kind(kind) {}
    bool bCreate(ovra::IMemoryAllocator* allocator) override;
    void Destroy() override;
    bool bUpdate(const uint32_t& frameMs) override;
    void Execute(SBtlDirectionData& data) override;
    void Action() override;
    void InstantAction() override;
    bool isSkippable() const override { return true; }
    int32_t nGetUnitSlot() const { return m_nSlot; }

protected:
    // The kind's pictures made (the group is loaded first) and freed (the group unloaded after).
    virtual void CreateSprites(CUnitFormation* unit) = 0;
    virtual void DestroySprites() = 0;
    // The kind's steps between the sprites' making and the hold; true while they run.
    virtual void UpdateSteps(uint32_t t) = 0;
    // The caption in place: its sound, then the hold.
    void CaptionInPlace();
    // The still slides in from the screen's right edge to x cx between t0 and t1 (shown with the
    // slide's sound on the step's first frame, which it answers true); next state at t1.
    bool SlideIn(CQuorSprite* still, int32_t cx, int32_t y, uint32_t t0, uint32_t t1, uint32_t t, int32_t next);
    // The face and plate fade in at the still's y between t0 and t1; next state at t1.
    void PortraitIn(int32_t stillY, uint32_t t0, uint32_t t1, uint32_t t, int32_t next);
    // The officer's voice of the kind at the step's start; next state at t1.
    void VoiceStep(uint32_t t1, uint32_t t, int32_t next);
    // The face and plate at the still's y, alpha 0, shown.
    void ShowPortrait(int32_t stillY);
    CUnitFormation* pcUnit() const;

    SKind m_Kind;
    int32_t m_nSlot = -1;
    CQuorSurface* m_pStill = nullptr;
};

class CBtlDirectionDeath : public CBtlDirectionOfficer {
public:
    CBtlDirectionDeath();
    CImageSprite* pcGetCanvas() const { return m_pCanvas; }
    CQuorSprite* pcGetCaption() const { return m_pCaption; }

private:
    void CreateSprites(CUnitFormation* unit) override;
    void DestroySprites() override;
    void UpdateSteps(uint32_t t) override;
    // The frame and the still scrolled down by dy onto the canvas.
    void DrawStill(int32_t dy);

    CImageSprite* m_pCanvas = nullptr;
    CQuorSprite* m_pSpear = nullptr;
    CQuorSprite* m_apSmoke[3] = {};
    CQuorSprite* m_pCaption = nullptr;
    CREGION m_rcFrame;
    CREGION m_rcSpear;
};

class CBtlDirectionArrest : public CBtlDirectionOfficer {
public:
    CBtlDirectionArrest();
    CQuorSprite* pcGetStillSprite() const { return m_pStillSprite; }
    CQuorSprite* pcGetCaption() const { return m_pCaption; }

private:
    void CreateSprites(CUnitFormation* unit) override;
    void DestroySprites() override;
    void UpdateSteps(uint32_t t) override;

    CQuorSprite* m_pStillSprite = nullptr;
    CQuorSprite* m_pCaption = nullptr;
};

class CBtlDirectionTettai : public CBtlDirectionOfficer {
public:
    CBtlDirectionTettai();
    CImageSprite* pcGetCanvas() const { return m_pCanvas; }
    CQuorSprite* pcGetCaption(int32_t half) const { return m_apCaption[half & 1]; }
    // The x of a caption half d pixels from the screen's centre; -1 for another half.
    int32_t nGetCaptionPosX(int32_t half, int32_t d) const;

private:
    void CreateSprites(CUnitFormation* unit) override;
    void DestroySprites() override;
    void UpdateSteps(uint32_t t) override;
    void DrawSlideStill(int32_t offset);

    CImageSprite* m_pCanvas = nullptr;
    CQuorSprite* m_apCaption[2] = {};
    CREGION m_rcFrame;
};

// Kind 4: a unit's rout: an effect at the unit, the sound and voice when it is the last request, and
// the loss of the siege arms (types 3 and 4).
class CBtlDirectionKaisou : public CBtlDirectionBase {
public:
    bool bUpdate(const uint32_t& frameMs) override;
    void Execute(SBtlDirectionData& data) override;
    void Action() override;
    void InstantAction() override;

private:
    CUnitFormation* m_pUnit = nullptr;
};

// Kinds 5, 6 and 7: the battle's result; each sets its bit in the scene's state while it plays and
// turns it into the battle-over bit at its end.
class CBtlDirectionResult : public CBtlDirectionBase {
public:
    // The scene's state bits: win, lose, draw, and the battle over.
    static constexpr uint32_t kStateWin = 0x1000;
    static constexpr uint32_t kStateLose = 0x2000;
    static constexpr uint32_t kStateDraw = 0x4000;
    static constexpr uint32_t kStateOver = 0x8000;

    explicit CBtlDirectionResult(uint32_t stateBit) : m_uiStateBit(stateBit) {}
    void Destroy() override;
    void Execute(SBtlDirectionData& data) override;
    void Action() override;
    // The scene's end of the cut-in only: the battle UI stays hidden.
    void EndDirection() override;

    CQuorSprite* pcGetStill() const { return m_pStill; }
    CQuorSprite* pcGetCaption() const { return m_pCaption; }

    // A result's pictures: its group, still archive and caption part.
    struct SResultArt {
        int32_t nGroup;
        uint32_t uiStill;
        int32_t nCaption;
    };
    struct STimeline;

protected:
    // The lose's and the draw's timeline.
    bool bUpdateTimeline(const STimeline& line, uint32_t frameMs);
    // The first frame: the group, the still and the caption sprites (the win's caption with a
    // surface of its own).
    void CreateSprites(int32_t group, int32_t still, int32_t caption, bool ownCaption);
    void DestroySprites();
    void SetStillAndCaptionAlpha(int32_t alpha);
    // The end step: the pictures freed, one frame rendered, the result applied; false.
    bool bEnd();

    uint32_t m_uiStateBit;
    int32_t m_nGroup = -1;
    CQuorSprite* m_pStill = nullptr;
    CQuorSurface* m_pStillSurface = nullptr;
    CQuorSprite* m_pCaption = nullptr;
    // The win's caption, painted stroke by stroke on a surface of its own (also m_pCaption).
    CImageSprite* m_pCaptionImage = nullptr;
};

class CBtlDirectionWin : public CBtlDirectionResult {
public:
    static constexpr int32_t kStrokeNum = 24;

    CBtlDirectionWin() : CBtlDirectionResult(kStateWin) {}
    bool bUpdate(const uint32_t& frameMs) override;
    void Execute(SBtlDirectionData& data) override;
    int32_t nGetStrokes() const { return m_nStroke; }

private:
    CUnitFormation* m_pUnit = nullptr;
    int32_t m_nFace = -1;
    int32_t m_nStroke = 0;
};

class CBtlDirectionLose : public CBtlDirectionResult {
public:
    CBtlDirectionLose() : CBtlDirectionResult(kStateLose) {}
    bool bUpdate(const uint32_t& frameMs) override;
};

class CBtlDirectionDraw : public CBtlDirectionResult {
public:
    CBtlDirectionDraw() : CBtlDirectionResult(kStateDraw) {}
    bool bUpdate(const uint32_t& frameMs) override;
};

// Kind 8: the picture of why the battle ended, held while its sound plays (5,000 ms at most); its
// end runs the scripted battle event's end effects.
class CBtlDirectionEndReason : public CBtlDirectionBase {
public:
    static constexpr uint32_t kTimeLimitMs = 5000;
    // The picture of each reason.
    static int32_t nGetPart(int32_t reason);

    bool bCreate(ovra::IMemoryAllocator* allocator) override;
    void Destroy() override;
    bool bUpdate(const uint32_t& frameMs) override;
    void Execute(SBtlDirectionData& data) override;
    void Action() override;
    void EndDirection() override;
    CQuorSprite* pcGetSprite() const { return m_pSprite; }

private:
    void Release();

    CQuorSprite* m_pSprite = nullptr;
    uint32_t m_uiTimeLimit = 0;
    int32_t m_nReason = 0;
    CBtlSEObject* m_pSound = nullptr;
    bool m_bPartsLoaded = false;
};

// Kind 11: the gate-broken movie.
class CBtlDirectionGateBroken : public CBtlDirectionBase {
public:
    bool bUpdate(const uint32_t& frameMs) override;
    void Execute(SBtlDirectionData& data) override;
    void Action() override {}

private:
    int32_t m_nSide = 0;
};

// Kinds 12 to 22, the steps. Their presentations come with the steps' own issue: until then each
// play ends at its first update, but for the wait, which holds its milliseconds, and the camera
// move, which holds its time.
class CBtlDirectionStep : public CBtlDirectionBase {
public:
    bool bUpdate(const uint32_t& frameMs) override;
    void Action() override {}
};

class CBtlDirectionCameraMove : public CBtlDirectionBase {
public:
    bool bUpdate(const uint32_t& frameMs) override;
    void Execute(SBtlDirectionData& data) override;
    // The camera lock off.
    void Action() override;
    void EndDirection() override;

private:
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    uint32_t m_uiDuration = 0;
};

class CBtlDirection2DSE : public CBtlDirectionStep {
public:
    void Execute(SBtlDirectionData& data) override;
};

// Kind 14: an effect at a battle point (or a screen point), held for a time or until it ends.
class CBtlDirectionEffect : public CBtlDirectionBase {
public:
    bool bCreate(ovra::IMemoryAllocator* allocator) override;
    bool bUpdate(const uint32_t& frameMs) override;
    void Execute(SBtlDirectionData& data) override;
    void Action() override {}
    const CEffectAnime* pcGetAnime(int32_t n) const { return n >= 0 && n < 2 ? m_apAnime[n] : nullptr; }
    int32_t nGetEffectKind(int32_t n) const { return n >= 0 && n < 2 ? m_anStarted[n] : -1; }

protected:
    // Stops the animations still playing, the camera lock off, Action; false.
    bool bEnd();
    // Whether the step goes on: until the animations end, or for its duration.
    bool bRunning() const;
    // A point of the battle (millimetres) or of the screen as a screen point and its depth.
    static CNPOINT ptScreenOf(const CNPOINT& point, bool screen, int32_t* depth);
    CEffectAnime* pcStart(int32_t kind, const CNPOINT& at, int32_t depth);

    int32_t m_nEffect = 119;
    CNPOINT m_ptPoint;
    int32_t m_nScreen = 0;
    int32_t m_nLoop = 0;
    int32_t m_nWaitEnd = 0;
    uint32_t m_uiDuration = 0;
    CEffectAnime* m_apAnime[2] = {};
    int32_t m_anStarted[2] = {-1, -1};
};

// Kind 15: arrows pointing at up to two spots, the arrow's direction by the screen cell it falls in.
class CBtlDirectionEffectArrow : public CBtlDirectionEffect {
public:
    bool bUpdate(const uint32_t& frameMs) override;
    void Execute(SBtlDirectionData& data) override;
    void EndDirection() override;
    // The arrow effect of a screen point (the 3 x 3 cells row by row); -1 outside the screen.
    static int32_t nArrowEffect(const CNPOINT& screen);

private:
    CNPOINT m_aptPoint[2];
    uint8_t m_byScreenBits = 0;
};

// Kind 16: a narration in the message window, read before the step ends.
class CBtlDirectionMsg : public CBtlDirectionBase {
public:
    bool bUpdate(const uint32_t& frameMs) override;
    void Execute(SBtlDirectionData& data) override;
    void Action() override {}

protected:
    int32_t m_nMessage = -1;
};

// Kind 17: the tutorial adviser's message, with its still picture, addressing the player's ruler or
// the player's first army.
class CBtlDirectionMsgAdvice : public CBtlDirectionMsg {
public:
    bool bUpdate(const uint32_t& frameMs) override;
    void Execute(SBtlDirectionData& data) override;
    // The form of address for other forms than 0: the army name cut to 9 bytes on a whole character
    // with "…" when it is 10 bytes or longer, then "殿".
    static void MakeAddress(char* out, uint32_t size, const char* army);
    // The adviser says the message at once: form 0 names the adviser and the player's officer, other
    // forms address the player's first army; stillId is the still picture shown, -1 none.
    static void Speak(int32_t message, int32_t form, int32_t stillId);

private:
    int32_t m_nForm = 0;
    int32_t m_nStill = -1;
};

// Kind 19: a centred UI part that fades in, holds with its sound and fades out.
class CBtlDirectionImage : public CBtlDirectionBase {
public:
    bool bCreate(ovra::IMemoryAllocator* allocator) override;
    bool bUpdate(const uint32_t& frameMs) override;
    void Execute(SBtlDirectionData& data) override;
    void Action() override {}
    const CQuorSprite* pcGetSprite() const { return m_pSprite; }

protected:
    CQuorSprite* m_pSprite = nullptr;
    CBtlSEObject* m_pSound = nullptr;
    int32_t m_nPart = -1;
    int32_t m_nSound = -1;
    uint32_t m_uiFadeIn = 0;
    uint32_t m_uiHold = 0;
    uint32_t m_uiFadeOut = 0;
};

// Kind 21: the picture announcing that the battle resumes, the field's effects moving behind it.
class CBtlDirectionResumption : public CBtlDirectionImage {
public:
    bool bUpdate(const uint32_t& frameMs) override;
    void Execute(SBtlDirectionData& data) override;
};

// Kind 20: a still picture on a darkened screen with a notice window, held until the player confirms.
class CBtlDirectionImage2 : public CBtlDirectionBase {
public:
    bool bCreate(ovra::IMemoryAllocator* allocator) override;
    bool bUpdate(const uint32_t& frameMs) override;
    void Execute(SBtlDirectionData& data) override;
    void Action() override {}
    const CQuorSprite* pcGetSprite() const { return m_pSprite; }
    CNoticeWindow* pcGetNotice() const { return m_pNotice; }

private:
    void Release();

    CQuorSprite* m_pSprite = nullptr;
    CNoticeWindow* m_pNotice = nullptr;
    CQuorSurface* m_pStill = nullptr;
    int32_t m_nStill = -1;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
};

class CBtlDirectionWait : public CBtlDirectionBase {
public:
    bool bUpdate(const uint32_t& frameMs) override;
    void Execute(SBtlDirectionData& data) override;
    void Action() override;

private:
    uint32_t m_uiDuration = 0;
};
