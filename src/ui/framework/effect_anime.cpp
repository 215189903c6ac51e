// Effect animation: binding a picture and configuration, starting, the per-frame step (loop or end,
// scroll, fades, key choice, drift, placement with or without rotation), stopping and destruction.
#include "ui/framework/effect_anime.h"

#include <algorithm>
#include <iterator>

#include "core/lowlib/float_convert.h"
#include "core/system/pd_math.h"
#include "ui/framework/quor_surface.h"

namespace {

// Drives one sprite from a bound picture, a configuration and an optional control record. bCreate
// or bActive binds them, ApplyConfig turns the flags into sprite settings, and Update moves the
// time on, picks a key from it and writes the source region and placement into the sprite. The
// records are held as plain pointers and read again while the effect runs, so they must outlive
// the binding. Inactive hides the sprite but keeps picture and configuration bound for a quick
// restart; Destroy drops them too.
constexpr uint32_t kStartColour = 0x40404040u;
constexpr uint8_t kOpaque = 255;

// The duration of a configuration in milliseconds: trunc(keys x 1,000 / rate), a rate of 0.0 taken
// as 1.0.
int32_t nDurationOf(const SEffectConfig& config)
{
    // The replacement avoids a division by zero. As an example, 12 keys at 8 per second last
    // 12,000 / 8 = 1,500 ms, or 125 ms a key.
    const float rate = config.fFrameRate == 0.0f ? 1.0f : config.fFrameRate;
    return nTruncF(static_cast<float>(config.uiKeyCount) * 1000.0f / rate);
}

// The bits are tested in a fixed order and the first one set decides: flags 0x18 (types 4 and 8
// together) give draw type 4.
DRAW_TYPE eDrawTypeOf(uint32_t flags)
{
    if ((flags & SEffectConfig::kFlagDrawType4) != 0) {
        return static_cast<DRAW_TYPE>(4);
    }
    if ((flags & SEffectConfig::kFlagDrawType8) != 0) {
        return static_cast<DRAW_TYPE>(8);
    }
    if ((flags & SEffectConfig::kFlagDrawType14) != 0) {
        return static_cast<DRAW_TYPE>(14);
    }
    return static_cast<DRAW_TYPE>(CQuorSprite::kDrawTypePlain);
}

// The middle flag wins over the high one: flags 0x03 give 1,056, not 4,096.
uint32_t uiPriorityOf(uint32_t flags)
{
    if ((flags & SEffectConfig::kFlagPriorityMiddle) != 0) {
        return CEffectAnime::kPriorityMiddle;
    }
    return (flags & SEffectConfig::kFlagPriorityHigh) != 0 ? CEffectAnime::kPriorityHigh : CEffectAnime::kPriorityLow;
}

// Update relies on this check: it clamps the key index to 0..count - 1 and reads pKeys without
// testing either again.
bool isUsableConfig(const SEffectConfig* config)
{
    return config != nullptr && config->uiKeyCount != 0 && config->pKeys != nullptr;
}

}  // namespace

CEffectAnime::CEffectAnime()
    : m_nTime(0),
      m_nDuration(0),
      m_isLoop(0),
      m_isActive(0),
      m_isStarted(0),
      m_eKind(EFFECT_NONE),
      m_pParent(nullptr),
      m_isRotate(0),
      m_fAngle(0.0f),
      m_pSurface(nullptr),
      m_pConfig(nullptr),
      m_pControl(nullptr)
{
}

CEffectAnime::~CEffectAnime() { m_Sprite.Destroy(); }

void CEffectAnime::InitCEffectAnime()
{
    // A bound effect is left alone, so this has an effect only on a new slot or after Destroy.
    if (m_pSurface != nullptr || m_pConfig != nullptr) {
        return;
    }
    m_Sprite.Initialize(kPriorityHigh, CREGION(0, 0, 0, 0), nullptr,
                        static_cast<DRAW_TYPE>(CQuorSprite::kDrawTypePlain));
    m_isActive = 0;
    m_Sprite.rGetDrawParameter().isZWrite = 0;
    m_Sprite.SetVisible(0);
    m_Sprite.SetAlpha(kOpaque);
}

// Needs m_pConfig set. It runs only when a configuration is newly bound, so later changes to the
// flags, key count or rate of the same record are not picked up here, while fScale is read by each
// placing Update and takes effect at the next one.
void CEffectAnime::ApplyConfig()
{
    const uint32_t flags = m_pConfig->dwFlags;
    m_Sprite.ChangePriority(uiPriorityOf(flags));
    CQuorSurface::SDrawParameter& draw = m_Sprite.rGetDrawParameter();
    // Only the low priority, with neither priority flag set, is depth tested.
    draw.isZTest = (flags & (SEffectConfig::kFlagPriorityMiddle | SEffectConfig::kFlagPriorityHigh)) == 0 ? 1 : 0;
    draw.eDrawType = eDrawTypeOf(flags);
    m_nDuration = nDurationOf(*m_pConfig);
}

bool CEffectAnime::bActive(CQuorSurface* surface, SEffectConfig* config, EEffect kind, uint32_t z, int32_t loop,
                           int32_t activate, SEffectControl* control)
{
    // A loop needs a key to show and every step reads one: a configuration without keys is refused.
    if (surface == nullptr || !surface->isImage() || !isUsableConfig(config)) {
        return false;
    }
    // Replaced even without activate, so passing null to a running effect ends its fades and
    // drift.
    m_pControl = control;
    if (surface != m_pSurface) {
        m_pSurface = surface;
        m_Sprite.SetSurface(surface);
    }
    if (config != m_pConfig) {
        m_pConfig = config;
        ApplyConfig();
    }
    if (activate != 0) {
        m_eKind = kind;
        // A start clears the parent, so SetPositionalParent has to be called after bActive.
        m_pParent = nullptr;
        m_isLoop = loop;
        m_nTime = 0;
        m_isActive = 1;
        m_isStarted = 1;
        m_Sprite.SetColour(kStartColour);
        m_Sprite.SetAlpha(kOpaque);
        m_Sprite.SetVisible(1);
        // Must follow the binding above, because the lowered-Z flag is read from m_pConfig.
        SetZAlpha(z);
    }
    // Zero time and zero scroll place the sprite without advancing it. The centre is still the one
    // the slot held before, as bActive takes none; a caller sets its own afterwards.
    Update(0, CNPOINT(0, 0));
    m_isRotate = 0;
    m_fAngle = 0.0f;
    ReAddToManager();
    return true;
}

bool CEffectAnime::bCreate(CQuorSurface* surface, SEffectConfig* config)
{
    if (m_pSurface != nullptr || m_pConfig != nullptr || surface == nullptr || config == nullptr) {
        return false;
    }
    // The pointers are stored only once the sprite exists, so after a failure the effect is still
    // unbound and bCreate can be tried again.
    if (!m_Sprite.bCreate(surface, uiPriorityOf(config->dwFlags), nullptr,
                          static_cast<DRAW_TYPE>(CQuorSprite::kDrawTypePlain))) {
        return false;
    }
    m_pSurface = surface;
    m_pConfig = config;
    // Replaces the plain draw type given to the sprite above with the one the flags select.
    ApplyConfig();
    m_Sprite.SetAlpha(kOpaque);
    m_Sprite.rGetDrawParameter().isZWrite = 0;
    m_Sprite.SetVisible(0);
    m_Sprite.bAddToManager();
    m_isActive = 0;
    m_isRotate = 0;
    m_fAngle = 0.0f;
    return true;
}

void CEffectAnime::SetBtlColor(EBTL_COLOR colour)
{
    static constexpr uint32_t kColours[] = {0x40253E40u, 0x40253E40u, 0x40401C16u, 0x40401C16u, 0x403C3C3Cu};
    // The unsigned cast turns a negative index into a huge one, so a single comparison rejects
    // both ends.
    if (static_cast<uint32_t>(colour) < std::size(kColours)) {
        m_Sprite.SetColour(kColours[colour]);
    }
}

void CEffectAnime::SetZAlpha(uint32_t z)
{
    uint32_t value = z;
    if (m_pConfig != nullptr && (m_pConfig->dwFlags & SEffectConfig::kFlagZLowered) != 0) {
        // Comparing first keeps the unsigned subtraction from wrapping: z 5,000 gives 904, z 4,000
        // gives 0.
        value = z > kZLowering ? z - kZLowering : 0;
    }
    m_Sprite.rGetDrawParameter().dwZValue = value;
}

void CEffectAnime::Inactive()
{
    // m_isStarted and the kind are left as they were, so isStarted stays true after a stop.
    m_isActive = 0;
    m_pControl = nullptr;
    m_pParent = nullptr;
    m_isRotate = 0;
    m_fAngle = 0.0f;
    m_Sprite.SetVisible(0);
}

void CEffectAnime::Destroy()
{
    m_isActive = 0;
    m_pControl = nullptr;
    m_pParent = nullptr;
    m_Sprite.Destroy();
    // With the pointers cleared, the next bActive applies its configuration even when the new
    // record lies at the old address.
    m_pSurface = nullptr;
    m_pConfig = nullptr;
    m_isRotate = 0;
    m_fAngle = 0.0f;
}

void CEffectAnime::ReAddToManager()
{
    m_Sprite.bRemoveFromManager();
    m_Sprite.bAddToManager();
}

int32_t CEffectAnime::Update(int32_t elapsedMs, const CNPOINT& scroll)
{
    // A child notices its parent's stop only in its own step: in the same frame if the parent was
    // stepped first, otherwise in the next.
    if (m_pParent != nullptr && !m_pParent->isActive()) {
        Inactive();
        return -1;
    }
    if (m_isActive == 0 || m_pConfig == nullptr || m_pSurface == nullptr) {
        return -1;
    }
    const SEffectConfig& config = *m_pConfig;
    m_nTime = static_cast<int32_t>(static_cast<uint32_t>(m_nTime) + static_cast<uint32_t>(elapsedMs));  // wraps
    if (m_nTime >= m_nDuration) {
        if (m_isLoop == 0) {
            Inactive();
            // The key count is one past the last index, so a caller can tell the end from a shown
            // key.
            return static_cast<int32_t>(config.uiKeyCount);
        }
        // The excess is dropped: with a duration of 1,500, 1,490 + 33 restarts at 0, not at 23.
        m_nTime = 0;
    }
    // Scrolling accumulates in the centre. With a parent the centre is an offset from the parent's
    // centre, which scrolls by itself, so moving both would count the scroll twice.
    if ((config.dwFlags & SEffectConfig::kFlagScreenFixed) == 0 && m_pParent == nullptr) {
        m_ptCentre = m_ptCentre - scroll;
    }
    const int64_t time = m_nTime;
    CNPOINT drift;
    if (m_pControl != nullptr) {
        const SEffectControl& c = *m_pControl;
        int64_t alpha = 255;
        // Fade-in goes first where the two overlap. With a fade-in of 200 ms, time 50 gives 50 *
        // 255 / 200 = 63; with a fade-out from 1,000 of 1,500 ms, time 1,250 gives 127. A fade-out
        // start of 0 without fade-in fades over the whole length.
        if (c.nFadeInTime != 0 && time < c.nFadeInTime) {
            alpha = time * 255 / std::max(c.nFadeInTime, 1);
        } else if (time >= c.nFadeOutStart) {
            alpha = (int64_t{m_nDuration} - time) * 255 / std::max<int64_t>(int64_t{m_nDuration} - c.nFadeOutStart, 1);
        }
        m_Sprite.SetAlpha(static_cast<uint8_t>(alpha & 0xFF));
        // The drift is worked out from the start time at each step, so no rounding builds up: 30
        // pixels per second with a move time of 500 stays at 15 pixels from then on.
        const int64_t moved = std::min<int64_t>(time, c.nMoveTime);
        drift = CNPOINT(static_cast<int32_t>(c.nVelocityX * moved / 1000), static_cast<int32_t>(c.nVelocityY * moved / 1000));
    }
    // The key shown: the float quotient may reach the count at the very end (and a negative time gives
    // a negative one), so the index is kept inside the table.
    const float duration = m_nDuration == 0 ? 1.0f : static_cast<float>(m_nDuration);
    const int32_t count = static_cast<int32_t>(config.uiKeyCount);
    // For 12 keys over 1,500 ms, time 700 gives 12 * 700 / 1,500 = 5.6, so key 5.
    const int32_t index = std::clamp(nTruncF(static_cast<float>(config.uiKeyCount) * static_cast<float>(m_nTime) / duration),
                                     0, count - 1);
    const SEffectKey& key = config.pKeys[index];
    const float width = static_cast<float>(m_pSurface->nGetWidth());
    const float height = static_cast<float>(m_pSurface->nGetHeight());
    const CREGION source(nNearestF(key.fU * width), nNearestF(key.fV * height), nNearestF(key.fW * width),
                         nNearestF(key.fH * height));
    CNPOINT base = m_ptCentre + drift;
    if (m_pParent != nullptr) {
        // Only the parent's centre is added, not its drift or its own parent's position.
        base = base + m_pParent->ptGetCenter();
    }
    CQuorSurface::SDrawParameter& draw = m_Sprite.rGetDrawParameter();
    if (m_isRotate != 0) {
        const float s = config.fScale;
        const float drawnW = key.fW * width * s;
        const float drawnH = key.fH * height * s;
        const float ax = key.fAnchorX * width * s;
        const float ay = key.fAnchorY * height * s;
        const float cosA = ovra::S_PD_MATH::CosF(m_fAngle);
        const float sinA = ovra::S_PD_MATH::SinF(m_fAngle);
        const float bx = static_cast<float>(base.x);
        const float by = static_cast<float>(base.y);
        const auto corner = [&](float x, float y) {
            // Turns an offset from the anchor about the base point. At a quarter turn (10, 0)
            // becomes (0, 10), which is below the base since y grows downwards.
            return SSurfacePoint{bx + x * cosA - y * sinA, by + x * sinA + y * cosA};
        };
        // The order is top-left, top-right, bottom-left, bottom-right, as the two triangles of a
        // four-corner quad expect.
        draw.aCorners[0] = corner(-ax, -ay);
        draw.aCorners[1] = corner(drawnW - ax, -ay);
        draw.aCorners[2] = corner(-ax, drawnH - ay);
        draw.aCorners[3] = corner(drawnW - ax, drawnH - ay);
        draw.eAccessMode = static_cast<DRAW_ACCESS_MODE>(CQuorSurface::kAccessCorners);
    } else {
        // The anchor is taken at full size: only the width and height follow the scale.
        const CREGION area(base.x - nNearestF(key.fAnchorX * width), base.y - nNearestF(key.fAnchorY * height),
                           nNearestF(static_cast<float>(source.width) * config.fScale),
                           nNearestF(static_cast<float>(source.height) * config.fScale));
        if (!(area == m_Sprite.rcGetArea())) {
            m_Sprite.SetArea(area);
        }
        // Set at each placement, so switching the rotation on or off shows at the next Update.
        draw.eAccessMode = static_cast<DRAW_ACCESS_MODE>(0);
    }
    if (!(source == m_Sprite.rcGetSrcRegion())) {
        m_Sprite.SetSrcRegion(source);
    }
    return index;
}
