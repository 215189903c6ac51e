// The command-point gauge: its making and release, its pips, number, speed signs and flow strip, and
// the rise and fall fanfares.
#include "battle/ui/saihai_gauge.h"

#include "battle/ui/btl_command_window_util.h"
#include "ui/framework/own_render_pass.h"
#include "ui/framework/quor_surface.h"

namespace {

constexpr int32_t kGaugePartBase = 2312;
constexpr int32_t kGaugePartPip = 2483;
constexpr int32_t kGaugePartSigns = 2532;
constexpr int32_t kGaugePartSpecial = 2533;
// The sheet for speeds 1 and 2, which also gives the flow strip's own surface its size;
// UpdateSpeedAnime picks 2314 and 2315 for higher speeds.
constexpr int32_t kGaugePartFlow = 2313;
constexpr int32_t kGaugePartLight = 2316;
constexpr int32_t kGaugePartFanfare = 2430;
// The pips' parts through a fanfare's first 800 ms, by 100 ms step after the first 500 ms.
constexpr int32_t kGaugePipUp[4] = {2488, 2489, 2490, 2491};
constexpr int32_t kGaugePipDown[4] = {2484, 2485, 2486, 2487};
constexpr uint32_t kGaugeNumberPriority = 1283;
constexpr uint32_t kGaugeSignPriority = 1281;
constexpr DRAW_TYPE kGaugeType2 = static_cast<DRAW_TYPE>(2);
constexpr DRAW_TYPE kGaugeType8 = static_cast<DRAW_TYPE>(8);

// The fanfare sprites' top-left by side flag (0 clear, 1 set), rise (0) or fall (1) and row.
constexpr CNPOINT kGaugeFanfareAt[2][2][2] = {
    {{{86, 76}, {90, 73}}, {{86, 64}, {90, 70}}},
    {{{103, 115}, {107, 112}}, {{103, 103}, {107, 109}}},
};

// Puts part on sprite (surface and source); false when the part is not loaded.
bool bGaugeSetPart(CQuorSprite& sprite, int32_t part)
{
    // On failure the sprite keeps its former surface and source, so callers record the new part
    // number only after true and try again on their next call.
    CREGION source;
    CQuorSurface* surface = btl_bar::pUIPart(part, source);
    if (surface == nullptr) {
        return false;
    }
    sprite.SetSurface(surface);
    sprite.SetSrcRegion(source);
    return true;
}

// A sprite of part at pos under parent, registered; an empty sprite when the part is not loaded.
void GaugeMakeSprite(CQuorSprite& sprite, int32_t part, const CNPOINT& pos, uint32_t priority, CField* parent, int32_t visible)
{
    CREGION source;
    CQuorSurface* surface = btl_bar::pUIPart(part, source);
    if (surface == nullptr || !sprite.bCreate(surface, priority, parent, kGaugeType2)) {
        return;
    }
    sprite.SetSrcRegion(source);
    // The area takes the source's width and height, so the part is drawn at its own size.
    sprite.SetArea(CREGION(pos.x, pos.y, source.width, source.height));
    sprite.SetVisible(visible);
    sprite.bAddToManager();
}

}  // namespace

// The side flag and allocator must be stored before CreateSprite, which reads both. The result is
// true even when some parts are not loaded; those sprites simply stay empty.
bool CSaihaiGauge::bCreate(const SSaihaiGaugeInfo& info, CField* parent, ovra::IMemoryAllocator* allocator)
{
    m_pAllocator = allocator;
    m_uiSideFlag = info.uiSideFlag;
    m_ptPos = info.ptPos;
    m_Number.bCreate(static_cast<ESPRITE_NUMBER_TYPE>(2), -4, 2, allocator, kGaugeNumberPriority,
                     info.ptPos + CNPOINT(302, 1), parent, SPRITE_NUMBER_ALIGN_RIGHT);
    m_Number.Update(0);
    CreateSprite(info, parent);
    m_uiCreated = 1;
    m_nPoints = 0;
    m_nSpeed = 0;
    m_uiFrameCount = 0;
    m_nFanfareState = kFanfareNone;
    m_uiFanfareTimer = 0;
    return true;
}

void CSaihaiGauge::CreateSprite(const SSaihaiGaugeInfo& info, CField* parent)
{
    const CNPOINT p = info.ptPos;
    const uint32_t prio = info.uiPriority;
    GaugeMakeSprite(m_Base, kGaugePartBase, p, prio + 1, parent, 1);
    for (int32_t k = 0; k < kPipNum; ++k) {
        // Pips stand in groups of three, 23 apart within a group and 76 from group to group: pip 4
        // is the second of the second group, at x 76 + 23 + 4 = 103 from the gauge.
        GaugeMakeSprite(m_aPip[k], kGaugePartPip, p + CNPOINT(76 * (k / 3) + 23 * (k % 3) + 4, 2), prio + 2, parent, 0);
        m_anPipPart[k] = kGaugePartPip;
    }
    // The signs show one half of their part: the right half for side flag 0, the left one when set.
    const auto half = [&](CQuorSprite& sprite, int32_t part, const CNPOINT& at) {
        GaugeMakeSprite(sprite, part, at, kGaugeSignPriority, parent, 0);
        const CREGION source = sprite.rcGetSrcRegion();
        const int32_t w = source.width / 2;
        // Source and area are both cut to half the width, since changing only one would stretch or
        // squeeze the picture.
        sprite.SetSrcRegion(CREGION(source.x + (m_uiSideFlag == 0 ? w : 0), source.y, w, source.height));
        sprite.SetArea(CREGION(at.x, at.y, w, source.height));
    };
    for (int32_t k = 0; k < kSignNum; ++k) {
        half(m_aSign[k], kGaugePartSigns, p + CNPOINT(9 * k - 56, 3));
    }
    // This sits on about the same spot as sign 0 (x -61 against -56); ShowSigns shows at most one
    // of the two.
    half(m_Special, kGaugePartSpecial, p + CNPOINT(-61, 3));
    CREGION flow;
    if (CQuorSurface* sheet = btl_bar::pUIPart(kGaugePartFlow, flow);
        sheet != nullptr && m_Flow.bInitialize(CNPOINT(90, p.y - 1), prio + 3, CNPOINT(flow.width, flow.height), parent,
                                               nullptr, nullptr, nullptr, 0, 0, m_pAllocator, 0)) {
        // The sheet is copied into a surface the strip owns because UpdateSpeedAnime clears and
        // redraws that surface on each update with a positive speed.
        m_Flow.pGetOwnSurface()->DrawSurfaceCopy(sheet, flow, CNPOINT(0, 0), 1);
        m_Flow.SetVisible(0);
        m_Flow.bAddToManager();
    }
    for (int32_t i = 0; i < kFanfareNum; ++i) {
        // Two rows of four, 81 apart, at places from the table alone, not offset by info.ptPos.
        // For side flag 0, sprite 6 is row 1, column 2: (90 + 162, 73) = (252, 73).
        const CNPOINT at = kGaugeFanfareAt[m_uiSideFlag != 0 ? 1 : 0][0][i / 4] + CNPOINT(81 * (i % 4), 0);
        GaugeMakeSprite(m_aFanfare[i], kGaugePartFanfare, at, prio + 10, parent, 0);
        // No part number is -1, so the first ShowFanfare with a real part always sets the picture.
        m_anFanfarePart[i] = -1;
    }
}

void CSaihaiGauge::Destroy()
{
    for (CQuorSprite& pip : m_aPip) {
        pip.Destroy();
    }
    m_Base.Destroy();
    m_Number.Destroy();
    m_Special.Destroy();
    for (CQuorSprite& sign : m_aSign) {
        sign.Destroy();
    }
    m_Flow.Terminate();
    for (CQuorSprite& fanfare : m_aFanfare) {
        fanfare.Destroy();
    }
    m_uiCreated = 0;
}

// The number and the signs start at fixed priorities of their own; from this call on they are
// placed relative to q like the rest.
void CSaihaiGauge::ChangePriority(uint32_t q)
{
    m_Base.ChangePriority(q + 1);
    for (CQuorSprite& pip : m_aPip) {
        pip.ChangePriority(q + 2);
    }
    m_Number.ChangePriority(q + 2);
    for (CQuorSprite& sign : m_aSign) {
        sign.ChangePriority(q + 1);
    }
    m_Special.ChangePriority(q + 1);
    m_Flow.ChangePriority(q + 2);
    for (CQuorSprite& fanfare : m_aFanfare) {
        fanfare.ChangePriority(q + 5);
    }
}

void CSaihaiGauge::ShowSigns(int32_t visible, int32_t speed)
{
    for (int32_t k = 0; k < kSignNum; ++k) {
        m_aSign[k].SetVisible(visible != 0 && k < speed ? 1 : 0);
    }
    // The special sign stands in for sign 0, overriding what the loop gave it. At speed 3 the
    // signs are 0, 1 and 2, or the special one with 1 and 2; a speed of 0 or less shows none.
    if (m_uiSpecial != 0) {
        m_Special.SetVisible(visible != 0 && speed >= 1 ? 1 : 0);
        m_aSign[0].SetVisible(0);
    } else {
        m_aSign[0].SetVisible(visible != 0 && speed > 0 ? 1 : 0);
        m_Special.SetVisible(0);
    }
}

void CSaihaiGauge::SetVisible(int32_t v)
{
    m_Base.SetVisible(v);
    for (int32_t k = 0; k < kPipNum; ++k) {
        m_aPip[k].SetVisible(v != 0 && k < m_nPoints ? 1 : 0);
    }
    m_Number.SetVisibleFlag(v);
    m_Number.Update(m_nPoints);
    ShowSigns(v, m_nSpeed);
    m_Flow.SetVisible(v != 0 && m_nSpeed > 0 ? 1 : 0);
    // Hiding these does not stop a running fanfare: its state and timer stay, and the next Update
    // shows the current frames again if the gauge is visible.
    for (CQuorSprite& fanfare : m_aFanfare) {
        fanfare.SetVisible(0);
    }
    m_nVisible = v;
}

void CSaihaiGauge::SetCurrentPoint(uint32_t n)
{
    // The count is kept signed, so a value above 0x7FFFFFFF is capped; otherwise it would turn
    // negative and light no pips. Counts above kPipNum light every pip, and the number still gives
    // the full count.
    m_nPoints = static_cast<int32_t>(n > 0x7FFFFFFFu ? 0x7FFFFFFFu : n);
    for (int32_t k = 0; k < kPipNum; ++k) {
        m_aPip[k].SetVisible(m_nVisible != 0 && k < m_nPoints ? 1 : 0);
    }
    m_Number.Update(m_nPoints);
}

void CSaihaiGauge::SetSpeed(uint32_t speed, int32_t animate)
{
    // The cast lets a negative speed passed as unsigned come back as negative: 0xFFFFFFFF becomes
    // -1.
    const int32_t next = static_cast<int32_t>(speed);
    if (animate != 0) {
        // The comparison needs the old speed, so m_nSpeed is replaced only at the end, and
        // ShowSigns is handed the new value directly. An unchanged speed takes the fall branch.
        m_nFanfareState = m_nSpeed < next ? kFanfareUp : kFanfareDown;
        ShowSigns(m_nVisible, next);
        ResetSpeedChangeAnime(m_nFanfareState == kFanfareUp ? 1 : 0);
    }
    m_nSpeed = next;
}

void CSaihaiGauge::Update(uint32_t t)
{
    ++m_uiFrameCount;
    UpdateSpeedAnime(t);
    if (m_nFanfareState == kFanfareUp || m_nFanfareState == kFanfareDown) {
        UpdateSpeedChangeAnimeAll(t);
    }
}

void CSaihaiGauge::UpdateSpeedAnime(uint32_t t)
{
    // The sum is made in 64 bits so that a large t cannot wrap before the remainder is taken. The
    // phase runs on even while no flow is shown.
    m_uiFlowPhase = static_cast<uint32_t>((uint64_t{m_uiFlowPhase} + t) % kFlowCycleMs);
    // A speed below 0 (a side that lost more forts than it was counted) shows no flow, as 0 does;
    // speeds above 6 keep the fastest pattern.
    if (m_nSpeed <= 0) {
        m_Flow.SetVisible(0);
        return;
    }
    const int32_t part = m_nSpeed <= 2 ? 2313 : m_nSpeed <= 4 ? 2314 : 2315;
    // Odd speeds cross the base once per cycle, even ones twice, so speeds 3 and 4 share sheet
    // 2314 but differ in pace. k must stay a whole number, or the strip would jump when the phase
    // wraps to 0.
    const uint32_t k = (m_nSpeed & 1) != 0 ? 1 : 2;
    m_Flow.SetVisible(m_nVisible != 0 ? 1 : 0);
    const uint32_t w = static_cast<uint32_t>(m_Base.rcGetArea().width);
    // With a base 300 wide, k = 2 and a quarter of the cycle gone, the scroll is 150; at half the
    // cycle it is 300 % 300 = 0. A zero width is kept out of the remainder.
    const uint32_t scroll = w != 0 ? static_cast<uint32_t>((uint64_t{k} * w * m_uiFlowPhase / kFlowCycleMs) % w) : 0;
    m_nFlowScroll = static_cast<int32_t>(scroll);
    CQuorSurface* surface = m_Flow.pGetOwnSurface();
    CREGION flow;
    CREGION light;
    CQuorSurface* flowSheet = btl_bar::pUIPart(part, flow);
    CQuorSurface* lightSheet = btl_bar::pUIPart(kGaugePartLight, light);
    if (surface != nullptr) {
        // One pass of the device for the three draws (each would open its own between frames).
        const COwnRenderPass pass(ovra::CCafeGraphicsDevice::GetGraphicsDevice());
        surface->DrawFillClear(1);
        if (flowSheet != nullptr) {
            surface->DrawSurfaceCopy(flowSheet, flow, CNPOINT(0, 0), 1);
        }
        if (lightSheet != nullptr) {
            // The light's source window moves with the strip, so the light seems to stand still
            // while the strip slides over it. At scroll 100 and side flag 0 the strip is at x 190
            // and reads the light from column 100 + 90 - 20 = 170.
            const int32_t shift = m_uiSideFlag == 0 ? 20 : 34;
            const CREGION whole(0, 0, surface->nGetWidth(), surface->nGetHeight());
            surface->DrawSurface(lightSheet,
                                 CREGION(light.x + static_cast<int32_t>(scroll) + 90 - shift, light.y + 2, whole.width, whole.height),
                                 whole, 255, 0x40000000u, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(0), kGaugeType8, 1);
        }
    }
    const CREGION& at = m_Flow.rcGetArea();
    m_Flow.SetArea(CREGION(90 + static_cast<int32_t>(scroll), m_Base.rcGetArea().y - 1, at.width, at.height));
}

void CSaihaiGauge::ShowPips(int32_t part, bool all)
{
    for (int32_t k = 0; k < kPipNum; ++k) {
        // The part is set only when it changes, and remembered only when it was loaded, so a part
        // missing now is tried again on the next call.
        if (m_anPipPart[k] != part && bGaugeSetPart(m_aPip[k], part)) {
            m_anPipPart[k] = part;
        }
        m_aPip[k].SetVisible(m_nVisible != 0 && (all || k < m_nPoints) ? 1 : 0);
    }
}

void CSaihaiGauge::ShowFanfare(int32_t i, int32_t part)
{
    if (part < 0) {
        // The remembered part is kept while hidden, so showing the same frame again needs no new
        // surface.
        m_aFanfare[i].SetVisible(0);
        return;
    }
    if (m_anFanfarePart[i] != part && bGaugeSetPart(m_aFanfare[i], part)) {
        m_anFanfarePart[i] = part;
    }
    m_aFanfare[i].SetVisible(m_nVisible != 0 ? 1 : 0);
}

void CSaihaiGauge::ResetSpeedChangeAnime(int32_t up)
{
    // Pips go back to their resting part and the real point count. The fanfare sprites are hidden
    // before they move to the places for a rise or a fall, which differ.
    ShowPips(kGaugePartPip, false);
    const int32_t fall = up != 0 ? 0 : 1;
    for (int32_t i = 0; i < kFanfareNum; ++i) {
        m_aFanfare[i].SetVisible(0);
        const CNPOINT at = kGaugeFanfareAt[m_uiSideFlag != 0 ? 1 : 0][fall][i / 4] + CNPOINT(81 * (i % 4), 0);
        m_aFanfare[i].SetAreaPos(at);
    }
}

void CSaihaiGauge::UpdateSpeedChangeAnimeZero(bool up)
{
    const uint32_t t = m_uiFanfareTimer;
    if (t > 800) {
        ShowPips(kGaugePartPip, false);
        return;
    }
    // Step 0 holds through 500 ms, then 501 to 600 gives 1, 601 to 700 gives 2 and 701 to 800
    // gives 3. The check above keeps the step inside the four-entry tables.
    const int32_t step = t <= 500 ? 0 : static_cast<int32_t>((t - 401) / 100);
    // During these steps every pip is shown, whatever the point count.
    ShowPips(up ? kGaugePipUp[step] : kGaugePipDown[step], true);
}

// Frame f (1..frames) of a window opening at start, 100 ms a frame, a boundary taking the earlier
// frame; 0 outside the window.
static int32_t nGaugeFanfareFrame(uint32_t t, uint32_t start, int32_t frames)
{
    // Both ends belong to the window: with start 500 and 6 frames, t = 500 and 600 give frame 1,
    // 601 gives 2, 1100 gives 6 and 1101 gives 0.
    if (t < start || t > start + 100u * static_cast<uint32_t>(frames)) {
        return 0;
    }
    return t == start ? 1 : static_cast<int32_t>((t - start + 99) / 100);
}

void CSaihaiGauge::UpdateSpeedChangeAnimeFirst(bool up)
{
    for (int32_t i = 0; i < 4; ++i) {
        // Each column starts 100 ms after the one to its left, so the last runs from 800 to 1400
        // ms. Frames count from 1, making the parts 2430 to 2435 for a rise and 2414 to 2419 for a
        // fall.
        const int32_t f = nGaugeFanfareFrame(m_uiFanfareTimer, 500u + 100u * static_cast<uint32_t>(i), 6);
        ShowFanfare(i, f == 0 ? -1 : (up ? 2429 : 2413) + f);
    }
}

void CSaihaiGauge::UpdateSpeedChangeAnimeSecond(bool up)
{
    for (int32_t i = 0; i < 4; ++i) {
        // The second row starts 100 ms after the first and has ten frames, parts 2436 to 2445 for
        // a rise or 2420 to 2429 for a fall; its last column ends at 1900 ms.
        const int32_t f = nGaugeFanfareFrame(m_uiFanfareTimer, 600u + 100u * static_cast<uint32_t>(i), 10);
        ShowFanfare(4 + i, f == 0 ? -1 : (up ? 2435 : 2419) + f);
    }
}

void CSaihaiGauge::UpdateSpeedChangeAnimeAll(uint32_t t)
{
    m_uiFanfareTimer += t;
    // A long frame may jump straight past the end, so the reset here must by itself restore the
    // pips and hide all fanfare sprites. The argument 1 puts them at the rise places, as at
    // creation; SetSpeed places them anew for the next change.
    if (m_uiFanfareTimer > kFanfareMs) {
        m_uiFanfareTimer = 0;
        m_nFanfareState = kFanfareNone;
        ResetSpeedChangeAnime(1);
        return;
    }
    const bool up = m_nFanfareState == kFanfareUp;
    UpdateSpeedChangeAnimeZero(up);
    UpdateSpeedChangeAnimeFirst(up);
    UpdateSpeedChangeAnimeSecond(up);
}
