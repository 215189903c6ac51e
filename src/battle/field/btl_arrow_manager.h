// The battle's arrows: the projectiles of soldiers, forts and headquarters and the route arrows of
// orders, each flying from a start to an end over a fixed time along a ground line with a height arc,
// drawn as a trail of sixteen small sprites cut from one texture, with effects in flight, along its
// path and at its end. Two rings of arrows made once per battle: 512 projectiles and 64 route arrows.
// A map war starts no arrow, so its rings make their trails' sprites only when an arrow first flies.
#pragma once

#include <cstdint>

#include "battle/field/btl_types.h"
#include "core/lowlib/geometry.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"

class CEffectAnime;

namespace ovra {
class IMemoryAllocator;
}

// The arrow kinds of the shooters (rows of the kind table).
enum EArrowInfo : int32_t {};
// The trail's look: 0..3.
enum EArrowType : int32_t {};
// A row of the effect table.
enum EArrowEffectInfo : int32_t {};

// An arrow's effects: in flight, at the end, along its path (kNoEffect none), a word not read, flags
// and the end sound (-1 none).
struct SArrowEffectInfo {
    static constexpr int32_t kNoEffect = 119;
    // The flight effect follows the head; no trail; passed on when the flight effect starts.
    static constexpr int32_t kFlagFollow = 1;
    static constexpr int32_t kFlagNoTrail = 2;
    static constexpr int32_t kFlagPassOn = 4;
    int32_t nFlight;
    int32_t nEnd;
    int32_t nPath;
    int32_t nUnread;
    int32_t nFlags;
    int32_t nEndSound;
};

class CBtlArrow {
public:
    static constexpr int32_t kSegmentNum = 16;
    static constexpr int32_t kDirectionNum = 8;
    static constexpr uint32_t kPriority = 512;

    CBtlArrow() = default;
    ~CBtlArrow() { Destroy(); }
    CBtlArrow(const CBtlArrow&) = delete;
    CBtlArrow& operator=(const CBtlArrow&) = delete;

    // Takes the texture and makes the trail's sprites on it (hidden), now or, with later set, at the first
    // flight; false when one cannot be made.
    bool bInitialize(CQuorSurface* texture, bool later = false);
    // Whether the trail's sprites are made.
    bool isTrailMade() const { return m_bTrailMade; }
    // Starts a flight (positions in millimetres); false for speed 0 or no effect row, and when start and
    // end lie closer than the speed (only the end effect is shown then).
    bool bCreate(const CNPOINT& from, const CNPOINT& to, int32_t height, int32_t speed, int32_t gravity,
                 EBTL_COLOR colour, const SArrowEffectInfo* effect, EArrowType type);
    // The frame's flight: step milliseconds on, the screen moved by shift.
    void Update(const uint32_t& step, const CNPOINT& shift);
    // The end effect and sound, when the head is on the screen.
    void CreateEndEffect();
    // Ends the effect that flies with the head, if any; the trail flies on.
    void EndFlightEffect();
    void Inactive();
    bool isActive() const { return m_bActive; }
    void Destroy();

    int32_t nGetTime() const { return m_nTime; }
    int32_t nGetDuration() const { return m_nDuration; }
    const CNPOINT& ptGetHead() const { return m_ptHead; }
    // Where the flight started and where it ends (millimetres).
    const CNPOINT& ptGetStart() const { return m_ptStart; }
    const CNPOINT& ptGetEnd() const { return m_ptEnd; }
    // The drawing type of its kind (EArrowType).
    int32_t nGetType() const { return m_nType; }
    // The effect row it last flew with (null before its first flight).
    const SArrowEffectInfo* pcGetEffectInfo() const { return m_pEffect; }
    const CQuorSprite& rGetSegment(int32_t k) const { return m_aSegment[k]; }

private:
    bool bMakeTrail();
    void DrawTrail(const CNPOINT& smoothed, int32_t drawTime, const CNPOINT& direction);

    CNPOINT m_ptPoint;
    CNPOINT m_ptPrevPoint;
    CNPOINT m_ptStart;
    CNPOINT m_ptEnd;
    CNPOINT m_ptHead;
    CNPOINT m_aDirection[kDirectionNum];
    int32_t m_nType = 0;
    bool m_bActive = false;
    bool m_bFresh = false;
    bool m_bTrailMade = false;
    int32_t m_nTime = 0;
    int32_t m_nPrevTime = 0;
    int32_t m_nDuration = 1;
    int32_t m_nHeight = 0;
    int32_t m_nVSpeed = 0;
    int32_t m_nGravity = 0;
    int32_t m_nDirection = 0;
    const SArrowEffectInfo* m_pEffect = nullptr;
    CEffectAnime* m_pFlight = nullptr;
    CQuorSprite m_aSegment[kSegmentNum];
    CQuorSurface* m_pTexture = nullptr;
};

class CBtlArrowManager {
public:
    static constexpr int32_t kRingNum = 2;
    static constexpr int32_t kRingSizes[kRingNum] = {512, 64};
    static constexpr int32_t kKindNum = 13;
    // Seven projectile rows, then the sixteen route pictures.
    static constexpr int32_t kEffectRowNum = 23;
    static constexpr int32_t kTextureSide = 64;
    static constexpr int32_t kCellSide = 4;
    // The headquarters' and the forts' arrows.
    static constexpr int32_t ARROW_HEADQUARTERS = 9;
    static constexpr int32_t ARROW_FORT = 10;

    // A kind: launch height, speed (millimetres per millisecond), gravity, type and effect row.
    struct SKind {
        int32_t nHeight;
        int32_t nSpeed;
        int32_t nGravity;
        int32_t nType;
        int32_t nEffectRow;
    };
    static const SKind& rGetKind(int32_t kind);
    static const SArrowEffectInfo* pcGetEffectRow(int32_t row);
    // The drawn size of trail segment k (0 at the head) of a type.
    static int32_t nSegmentSize(int32_t type, int32_t k);

    // Empty rings, no texture.
    CBtlArrowManager();
    ~CBtlArrowManager() { Destroy(); }
    CBtlArrowManager(const CBtlArrowManager&) = delete;
    CBtlArrowManager& operator=(const CBtlArrowManager&) = delete;

    // Makes the texture and both rings from allocator (in a map war the rings' arrows are made when
    // first reached and their trails' sprites wait for a first flight); false without one or on any
    // failure (nothing kept then).
    bool bInitialize(ovra::IMemoryAllocator* allocator);
    // Destroys the arrows, gives the rings back and forgets the allocator; nothing without one.
    void Destroy();
    bool isInitialized() const { return m_pAllocator != nullptr; }
    // Starts an arrow on a ring: refused in a map war and when every arrow of the ring flies.
    bool bCreateArrow_1(const CNPOINT& from, const CNPOINT& to, int32_t height, int32_t speed, int32_t gravity,
                        EBTL_COLOR colour, EArrowType type, EArrowEffectInfo effectRow, int32_t ring);
    // Starts an arrow of a kind on ring 0 (its effect row, or row 0 when noEffect is set).
    bool bCreateArrow_2(const CNPOINT& from, const CNPOINT& to, EArrowInfo kind, EBTL_COLOR colour, int32_t noEffect);
    // The frame: every flying arrow of ring 0 with step0 and of ring 1 with step1, with the camera shift.
    void Update(const uint32_t& step0, const uint32_t& step1);
    // Ends the effects flying with the arrows' heads (their trails fly on).
    void EndFlightEffects();
    void SetCameraShift(const CNPOINT& shift) { m_ptCameraShift = shift; }
    // The battle's zoom changes leave the arrows as they are: they follow the zoom through the field's scale.
    void ChangeZoom(int32_t /*level*/) {}
    // Arrows in flight on a ring, the arrows started on it since the rings were made, and arrow n of it
    // (null outside).
    int32_t nGetActiveNum(int32_t ring) const;
    int32_t nGetStartedNum(int32_t ring) const { return ring >= 0 && ring < kRingNum ? m_anStarted[ring] : 0; }
    CBtlArrow* pcGetArrow(int32_t ring, int32_t n) const;
    // The arrows' texture, its pixels loaded (a look reaches it as a ring does).
    const CQuorSurface& rGetTexture() const
    {
        bLoadOwedTexturePixels();
        return m_Texture;
    }

private:
    // Makes a ring's arrows once, the trails' sprites at once or (later) at their first flight; true
    // when they were made already.
    bool bMakeRing(int32_t ring, bool later) const;
    // Whether the ring's arrows have been made (in a map war, only once first reached).
    bool isRingReached(int32_t ring) const;
    // Loads the texture's pixels into its image when they are still owed; false when they cannot be.
    bool bLoadOwedTexturePixels() const;

    int32_t m_anNext[kRingNum] = {};
    int32_t m_anStarted[kRingNum] = {};
    CBtlArrow* m_apArrows[kRingNum] = {};
    // Made on first reach: the arrows of a ring nothing reached are never made nor ended.
    mutable bool m_abRingMade[kRingNum] = {};
    mutable CQuorSurface m_Texture;
    // The texture's image is made without its pixels until a ring is first reached (a map war's).
    mutable bool m_bTexturePixelsOwed = false;
    CNPOINT m_ptCameraShift;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// The one battle arrow manager of the program, made by start-up; null until then.
extern CBtlArrowManager* g_pBtlArrowManager;
