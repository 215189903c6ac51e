// One animated effect: a sprite that shows the key rectangles of one picture over time around a
// centre point, with fades, a drift, rotation through four corner points, scale, tint, Z value and a
// positional parent, advanced once per frame; its configuration and control records.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/effect_archive_format.h"
#include "ui/framework/quor_sprite.h"

class CQuorSurface;

// Effect kinds: 0 to 117 are loaded from archives, 118 is no kind, 119 an effect on a caller's own
// picture and configuration.
enum EEffect : int32_t {
    EFFECT_KIND_NUM = 118,
    EFFECT_NONE = 118,
    EFFECT_OWN = 119,
};

// Battle colour indices of SetBtlColor (0 to 4).
enum EBTL_COLOR : int32_t {};

// The settings shared by every effect of one kind.
struct SEffectConfig {
    // Flag bits: sprite priority 1,056 (else 4,096 with kFlagPriorityHigh, else 768 with Z test);
    // fixed on the screen; draw types 4, 8 or 14 (else 2); Z value lowered by 4,096; scale kept when
    // the battle map zooms.
    static constexpr uint32_t kFlagPriorityMiddle = 0x01;
    static constexpr uint32_t kFlagPriorityHigh = 0x02;
    static constexpr uint32_t kFlagScreenFixed = 0x04;
    static constexpr uint32_t kFlagDrawType4 = 0x08;
    static constexpr uint32_t kFlagDrawType8 = 0x10;
    static constexpr uint32_t kFlagDrawType14 = 0x20;
    static constexpr uint32_t kFlagZLowered = 0x40;
    static constexpr uint32_t kFlagKeepScale = 0x80;

    uint32_t uiKeyCount;
    float fFrameRate;  // keys per second; 0.0 counts as 1.0
    float fScale;      // size factor of the drawn frame
    uint32_t dwFlags;
    SEffectKey* pKeys;
};

// Optional per-effect motion and fades: velocity in pixels per second, the time after which the drift
// stops, the fade-in time and the time the fade-out starts (milliseconds).
struct SEffectControl {
    int32_t nVelocityX;
    int32_t nVelocityY;
    int32_t nMoveTime;
    int32_t nFadeInTime;
    int32_t nFadeOutStart;
};

class CEffectAnime {
public:
    static constexpr uint32_t kPriorityLow = 768;
    static constexpr uint32_t kPriorityMiddle = 1056;
    static constexpr uint32_t kPriorityHigh = 4096;
    static constexpr uint32_t kZLowering = 4096;

    // Everything 0 or null, kind 118, angle 0.0, an empty sprite.
    CEffectAnime();
    // Destroys the sprite.
    virtual ~CEffectAnime();
    CEffectAnime(const CEffectAnime&) = delete;
    CEffectAnime& operator=(const CEffectAnime&) = delete;

    // Only while neither surface nor configuration is bound: the sprite at priority 4,096, area 0,
    // draw type 2, hidden, alpha 255, Z write off; not active.
    void InitCEffectAnime();
    // Binds the picture and configuration (deriving priority, Z test, draw type and duration from a
    // new configuration) and, with activate, starts the effect at time 0; then places it, turns the
    // rotation off and registers the sprite with the active sprite screen. Without activate a running
    // effect keeps its time, kind, loop, centre and Z value. False, with nothing changed, for a
    // surface without image, a null configuration, or one without keys.
    bool bActive(CQuorSurface* surface, SEffectConfig* config, EEffect kind, uint32_t z, int32_t loop,
                 int32_t activate, SEffectControl* control);
    // One-time binding for an effect used outside the manager; false when a surface or configuration is
    // bound already or either is null. The sprite is created, hidden and registered; not active.
    bool bCreate(CQuorSurface* surface, SEffectConfig* config);
    // Advances and places the effect; the key index shown, -1 when not active or just stopped because
    // its parent stopped, the key count when it has just ended.
    int32_t Update(int32_t elapsedMs, const CNPOINT& scroll);
    // Stops: not active, no control or parent, no rotation, sprite hidden (still registered).
    void Inactive();
    // Stops, destroys the sprite and forgets surface and configuration.
    void Destroy();
    // Moves the sprite to the sprite manager of the active sprite screen.
    void ReAddToManager();

    bool bIsVisible() const { return m_Sprite.isVisible(); }
    void SetVisible(int32_t visible) { m_Sprite.SetVisible(visible); }
    void SetAlpha(uint8_t alpha) { m_Sprite.SetAlpha(alpha); }
    void SetColor(uint32_t colour) { m_Sprite.SetColour(colour); }
    // 0 and 1: 0x40253E40, 2 and 3: 0x40401C16, 4: 0x403C3C3C; other indices change nothing.
    void SetBtlColor(EBTL_COLOR colour);
    // Z value z, or z - 4,096 (0 when z <= 4,096) for a configuration with the lowered-Z flag.
    void SetZAlpha(uint32_t z);
    void ChangePriority(uint32_t priority) { m_Sprite.ChangePriority(priority); }
    void SetCenterPos(const CNPOINT& centre) { m_ptCentre = centre; }
    void SetPositionalParent(CEffectAnime* parent) { m_pParent = parent; }
    // Drawing through four rotated corner points, and the angle in radians (clockwise on the screen).
    void SetRotate(int32_t rotate) { m_isRotate = rotate; }
    void SetAngle(float radians) { m_fAngle = radians; }

    int32_t nGetTime() const { return m_nTime; }
    // Plays again from its start (a queue restarts what it holds).
    void ResetTime() { m_nTime = 0; }
    int32_t nGetDuration() const { return m_nDuration; }
    const CNPOINT& ptGetCenter() const { return m_ptCentre; }
    bool isActive() const { return m_isActive != 0; }
    bool isStarted() const { return m_isStarted != 0; }
    EEffect eGetKind() const { return m_eKind; }
    int32_t isLoop() const { return m_isLoop; }
    // A looping effect set not to loop plays to the end of its cycle.
    void SetLoop(int32_t loop) { m_isLoop = loop; }
    int32_t isRotate() const { return m_isRotate; }
    float fGetAngle() const { return m_fAngle; }
    CQuorSurface* pGetSurface() const { return m_pSurface; }
    SEffectConfig* pGetConfig() const { return m_pConfig; }
    SEffectControl* pGetControl() const { return m_pControl; }
    const CQuorSprite& rGetSprite() const { return m_Sprite; }
    CQuorSprite& rGetSprite() { return m_Sprite; }

private:
    // Priority, Z test, draw type and duration from the bound configuration's flags and keys.
    void ApplyConfig();

    int32_t m_nTime;
    int32_t m_nDuration;
    CNPOINT m_ptCentre;
    int32_t m_isLoop;
    int32_t m_isActive;
    int32_t m_isStarted;
    EEffect m_eKind;
    CEffectAnime* m_pParent;
    int32_t m_isRotate;
    float m_fAngle;
    CQuorSprite m_Sprite;
    CQuorSurface* m_pSurface;
    SEffectConfig* m_pConfig;
    SEffectControl* m_pControl;
};
