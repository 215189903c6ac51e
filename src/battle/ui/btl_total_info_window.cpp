// The overall-information window: creation from its parts, names, gauges and numbers, the per-frame
// values with the clock's blink and the reserves' flash, and the speed picture.
#include "battle/ui/btl_total_info_window.h"

#include <algorithm>

#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window_util.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"

namespace btl_total_info_window_cpp {

constexpr int32_t kPartGroup = 260;
constexpr int32_t kFirstPart = 4629;
constexpr int32_t kLastPart = 4631;
constexpr int32_t kPartGaugePlayers = 2451;
constexpr int32_t kPartGaugeOthers = 2453;
constexpr int32_t kPartSpeed[3] = {2394, 2393, 2395};
// One above the base window's 1280, so the contents lie over the background from the start, just
// as ChangePriority keeps them at p + 1.
constexpr uint32_t kPriority = 1281;
constexpr uint32_t kNeutral = 0x40404040u;
constexpr int32_t kNameWidth = 180;
constexpr int32_t kNameHeight = 20;
constexpr int32_t kGaugeLength = 214;
constexpr DRAW_TYPE kBlend = static_cast<DRAW_TYPE>(2);
// "%s軍"
constexpr const char* kArmyFormat = "%s\x8c\x52";
constexpr int32_t kNameLimit = 16;

CBtlSceneManager* pScene() { return g_pBtlSceneManager; }

// The side whose first force has battle colour 0 (side 0 without a scene).
int32_t nColourZeroSide()
{
    const CBtlSceneManager* scene = pScene();
    // Side 1 is chosen only when its first force has colour 0; every other case falls back to side
    // 0, so the result is always a valid side index.
    return scene != nullptr && static_cast<int32_t>(scene->eGetBattleColor(1, 0)) == 0 ? 1 : 0;
}

}  // namespace btl_total_info_window_cpp

using namespace btl_total_info_window_cpp;

void SInfoCycle::Update(int32_t step)
{
    // The sum is worked out in 32 bits so that a large step cannot overflow the 16-bit value
    // before it is limited. Overshoot is dropped at the ends: at 490 of 500, a step of 16 gives
    // 500, not 494, and the next call falls.
    int32_t v = sValue;
    if (nRising != 0) {
        v += step;
        if (v >= sMax) {
            v = sMax;
            nRising = 0;
        }
    } else {
        v -= step;
        if (v <= 0) {
            v = 0;
            nRising = 1;
        }
    }
    sValue = static_cast<int16_t>(std::clamp<int32_t>(v, 0, sMax));
}

CBtlTotalInfoWindow::~CBtlTotalInfoWindow() { CBtlTotalInfoWindow::Destroy(); }

bool CBtlTotalInfoWindow::bCreate(const CNPOINT& position, const int32_t* playerReserve, const int32_t* otherReserve,
                                  const int32_t* playerTotal, const int32_t* otherTotal, const int32_t* remainingMs,
                                  ovra::IMemoryAllocator* allocator, int32_t gaugeMax)
{
    // The pointers are kept and read again on each Update, so the values behind them must outlive
    // the window. The two totals are also read during creation.
    if (playerReserve == nullptr || otherReserve == nullptr || playerTotal == nullptr || otherTotal == nullptr ||
        remainingMs == nullptr || allocator == nullptr) {
        return false;
    }
    const CREGION region(0, 0, kWidth, kHeight);
    if (!CBtlMoveWindow::bCreate(region, allocator)) {
        return false;
    }
    // Set before the remaining parts are made, so that after a failure further down Destroy still
    // releases what already exists.
    m_bCreated = true;
    m_pBackground = pComposeBackground(kPartGroup, kFirstPart, kLastPart, region, position, 0, allocator);
    // The names: the colour-0 side's below, the other above.
    const CNPOINT nameAt[2] = {CNPOINT(119, 66), CNPOINT(119, 24)};
    for (int32_t k = 0; k < 2; ++k) {
        m_apNameSurface[k] = btl_bar::pNewImage(kNameWidth, kNameHeight, allocator);
        if (m_apNameSurface[k] == nullptr || !m_aName[k].bCreate(m_apNameSurface[k], kPriority, this, kBlend)) {
            return false;
        }
        m_apNameSurface[k]->SetFlag(CQuorSurface::kFlagTextAlpha);
        m_aName[k].SetArea(CREGION(nameAt[k].x, nameAt[k].y, kNameWidth, kNameHeight));
        m_aName[k].SetVisible(1);
        m_aName[k].bAddToManager();
    }
    const CBtlSceneManager* scene = pScene();
    const CBtlSceneManager::SInitParam* param = scene != nullptr ? scene->pcGetInitParam() : nullptr;
    const int32_t zero = nColourZeroSide();
    // The names are placed by battle colour while the totals and reserves are placed by argument
    // order. The caller's player values must therefore belong to the colour-0 side for a row to
    // agree with its name.
    for (int32_t side = 0; side < 2; ++side) {
        // The name table holds ten entries per side, so side 1's first name is at index 10.
        const char* name = param != nullptr ? param->aszGunzeiName[side * 10] : "";
        DrawName(side == zero ? 0 : 1, name);
    }
    m_apTotal[0] = playerTotal;
    m_apTotal[1] = otherTotal;
    // Taken once and then fixed: with totals of 30000 and 45000 the maximum is 45000 for both
    // gauges, so their lengths can be compared and shrink as troops are lost.
    m_nGaugeMax = gaugeMax != 0 ? gaugeMax : std::max(*playerTotal, *otherTotal);
    // The gauges, the speed picture and the numbers.
    const int32_t gaugeY[2] = {49, 7};
    const int32_t gaugePart[2] = {kPartGaugePlayers, kPartGaugeOthers};
    for (int32_t k = 0; k < 2; ++k) {
        CREGION part;
        btl_bar::pUIPart(gaugePart[k], part);
        SBarWithNumberParam p{};
        p.eBarPart = static_cast<ESurfaceParts>(gaugePart[k]);
        p.uiBarWidth = static_cast<uint32_t>(std::max(0, part.width));
        p.uiFullLength = kGaugeLength;
        // At least 1, so that two empty armies do not give the gauge a maximum of zero.
        p.nMaximum = std::max(1, m_nGaugeMax);
        p.uiBarX = 190;
        p.uiBarY = static_cast<uint32_t>(gaugeY[k]);
        p.eNumberType = static_cast<ESPRITE_NUMBER_TYPE>(7);
        p.nNumberSpacing = 0;
        p.nNumberX = 272;
        p.nNumberY = gaugeY[k];
        p.uiNumberDigits = 6;
        p.pParent = this;
        p.rcRegion = CREGION(0, 0, kGaugeLength, 16);
        p.eBasePart = static_cast<ESurfaceParts>(-1);
        p.uiPriority = kPriority;
        p.pAllocator = allocator;
        m_aGauge[k].bCreate(p);
    }
    CREGION speed;
    // A missing speed part is borne: the window is still created, just without the picture.
    if (CQuorSurface* sheet = btl_bar::pUIPart(kPartSpeed[0], speed); sheet != nullptr && m_Speed.bCreate(sheet, kPriority, this, kBlend)) {
        m_Speed.SetSrcRegion(speed);
        m_Speed.SetArea(CREGION(16, 7, speed.width, speed.height));
        m_Speed.bAddToManager();
        m_Speed.SetVisible(1);
    }
    const auto align = [](int32_t a) { return static_cast<ESPRITE_NUMBER_ALIGNMENT>(a); };
    m_aReserve[0].bCreate(static_cast<ESPRITE_NUMBER_TYPE>(7), 0, 6, allocator, kPriority, CNPOINT(324, 69), this, align(1));
    m_aReserve[1].bCreate(static_cast<ESPRITE_NUMBER_TYPE>(7), 0, 6, allocator, kPriority, CNPOINT(324, 27), this, align(1));
    // The clock lies one priority above the other contents, matching the p + 2 it gets in
    // ChangePriority.
    m_Clock.bCreate(static_cast<ESPRITE_NUMBER_TYPE>(8), -8, 3, allocator, kPriority + 1, CNPOINT(24, 37), this, align(2));
    for (SInfoCycle& cycle : m_aFlash) {
        cycle = SInfoCycle{};
        cycle.sMax = kFlashMax;
    }
    // The value pointers are in place before UpdateButtonState, which runs SetVisible and through
    // it Update, so the first picture already shows the real numbers and speed.
    m_apReserve[0] = playerReserve;
    m_apReserve[1] = otherReserve;
    m_pRemaining = remainingMs;
    UpdateButtonState();
    return true;
}

void CBtlTotalInfoWindow::DrawName(int32_t k, const char* armyName)
{
    // Index 0 is the colour-0 side's surface and 1 the other's; the mask keeps any index within
    // the two.
    CQuorSurface* surface = m_apNameSurface[k & 1];
    if (surface == nullptr) {
        return;
    }
    char* shown = m_aszName[k & 1];
    CBtlSceneManager::GetShortGunzeiName(shown, sizeof(m_aszName[0]), kArmyFormat, armyName != nullptr ? armyName : "",
                                         kNameLimit);
    // The surface keeps its earlier text, so without clearing it a name redrawn by SetEnemyName
    // would lie over the old one.
    surface->DrawFillClear(0);
    CTextArea area(surface);
    area.SetFontType(static_cast<EFontType>(0));
    area.SetFontColor(static_cast<EFontColor>(0));
    area.SetArea(CREGION(0, 0, kNameWidth, kNameHeight));
    // Centred on x 90, half of the 180-wide surface.
    area.DrawFormatTextXY(TEXT_LOCATE_CENTER, 90, 0, "%s", shown);
}

void CBtlTotalInfoWindow::SetEnemyName(const char* name)
{
    if (name != nullptr) {
        DrawName(1, name);
    }
}

void CBtlTotalInfoWindow::Destroy()
{
    // Makes a second call harmless, as when the destructor follows an explicit Destroy.
    if (!m_bCreated) {
        return;
    }
    m_aReserve[0].Destroy();
    m_aReserve[1].Destroy();
    m_Clock.Destroy();
    m_Speed.bRemoveFromManager();
    m_Speed.Destroy();
    for (int32_t k = 0; k < 2; ++k) {
        m_aGauge[k].Destroy();
        // Each name sprite goes before the surface it shows is released; the base sprite is
        // likewise detached from the background before that picture is given back.
        m_aName[k].bRemoveFromManager();
        m_aName[k].Destroy();
        btl_bar::ReleaseImage(m_apNameSurface[k]);
    }
    SetBaseSpriteSurface(nullptr);
    btl_bar::ReleaseImage(m_pBackground);
    m_bCreated = false;
    CBtlMoveWindow::Destroy();
}

void CBtlTotalInfoWindow::ChangePriority(uint32_t p)
{
    // The clock uses p + 2 at most, far below the 256 between two windows' priorities, so the
    // contents of one window never rise into the next.
    CView::ChangePriority(p);
    m_aName[0].ChangePriority(p + 1);
    m_aName[1].ChangePriority(p + 1);
    m_Speed.ChangePriority(p + 1);
    m_aGauge[0].ChangePriority(p + 1);
    m_aGauge[1].ChangePriority(p + 1);
    m_aReserve[0].ChangePriority(p + 1);
    m_aReserve[1].ChangePriority(p + 1);
    m_Clock.ChangePriority(p + 2);
}

void CBtlTotalInfoWindow::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    if (!m_bCreated) {
        return;
    }
    const CBtlSceneManager* scene = pScene();
    // Limited to 0..2 because it indexes the three speed parts; no scene counts as speed 0.
    const int32_t speed = std::clamp(scene != nullptr ? scene->nGetBattleSpeed() : 0, 0, 2);
    CREGION source;
    if (btl_bar::pUIPart(kPartSpeed[speed], source) != nullptr) {
        // Only the source region changes while the sprite keeps the sheet it was created with, so
        // all three speed parts must lie on the same sheet.
        m_Speed.SetSrcRegion(source);
    }
    m_Speed.SetVisible(visible);
    for (CSpriteNumber* number : {&m_aReserve[0], &m_aReserve[1], &m_Clock}) {
        number->SetVisibleFlag(visible);
    }
    m_aName[0].SetVisible(visible);
    m_aName[1].SetVisible(visible);
    m_aGauge[0].SetVisible(visible);
    m_aGauge[1].SetVisible(visible);
    // Refreshes the values at once instead of leaving the old ones until the next frame.
    Update();
}

void CBtlTotalInfoWindow::Update()
{
    if (!m_bCreated) {
        return;
    }
    const CBtlSceneManager* scene = pScene();
    m_aReserve[0].Update(m_apReserve[0] != nullptr ? *m_apReserve[0] : 0);
    m_aReserve[1].Update(m_apReserve[1] != nullptr ? *m_apReserve[1] : 0);
    // The clock blinks once a second while time stands still.
    if (scene != nullptr && scene->isPaused() != 0) {
        // The time base runs at a quarter of the bus clock, so this gives ticks per millisecond;
        // the minimum of 1 below prevents a division by zero.
        const int64_t ticksPerMs = static_cast<int64_t>(OSGetSystemInfo()->busClockSpeed) / 4 / 1000;
        const uint64_t now = static_cast<uint64_t>(OSGetTime() / std::max<int64_t>(1, ticksPerMs));
        int32_t r = static_cast<int32_t>(now % 1000u);
        if (r >= 500) {
            r = 1000 - r;
        }
        // The folded r runs 0 to 500 and back, so the alpha rises from 127 to 255 in half a second
        // and falls again; at r = 250 it is 64 + 127 = 191.
        m_byClockAlpha = static_cast<uint8_t>((256 * r / 1000 + 127) % 256);
    } else {
        m_byClockAlpha = 240;
    }
    m_Clock.SetAlpha(m_byClockAlpha);
    // Whole seconds, cut off rather than rounded: 59999 ms shows 59, and the last 999 ms show 0.
    m_Clock.Update(m_pRemaining != nullptr ? *m_pRemaining / 1000 : 0);
    for (int32_t k = 0; k < 2; ++k) {
        if (m_apTotal[k] != nullptr) {
            m_aGauge[k].Update(*m_apTotal[k]);
        }
        // Reset each frame, so the reserves return to the neutral colour as soon as the attack
        // ends.
        m_auiReserveColour[k] = kNeutral;
    }
    // The reserves of a side whose headquarters is attacked flash red.
    const int32_t frame = scene != nullptr ? std::max(0, scene->nGetFrameDelta()) : 0;
    const int32_t zero = nColourZeroSide();
    for (int32_t side = 0; side < 2; ++side) {
        const CBtlObjHeadQuarters* hq = g_pBtlObjManager != nullptr ? g_pBtlObjManager->pcGetHeadQuartersBySide(side) : nullptr;
        // A side not under attack keeps its cycle where it stopped, and the next attack goes on
        // from there.
        if (hq == nullptr || !hq->isUnderAttack()) {
            continue;
        }
        SInfoCycle& cycle = m_aFlash[side];
        cycle.Update(frame);
        const int32_t t = cycle.sValue;
        const int32_t T = cycle.sMax;
        // For T = 500, h is 125000 and d is at most 62500, reached at both ends. Rising, v goes
        // from 40 up to 64 at t = 250 and back to 40; falling, it goes down to 16 and back to 40.
        // The two halves therefore join without a jump.
        const int32_t h = std::max(1, T * T / 2);
        const int32_t d = (t - T / 2) * (t - T / 2);
        const uint32_t v = static_cast<uint32_t>((cycle.nRising != 0 ? 16 + 48 * (h - d) / h : 16 + 48 * d / h) & 0xFF);
        // Green and blue both take v while red stays at 0x40: v = 64 gives the neutral 0x40404040
        // and v = 16 the strongest red, 0x40401010. The cycle is kept per side, but the colour
        // goes to the row where that side's name stands.
        m_auiReserveColour[side == zero ? 0 : 1] = 0x40400000u | v << 8 | v;
    }
    m_aReserve[0].SetColor(m_auiReserveColour[0]);
    m_aReserve[1].SetColor(m_auiReserveColour[1]);
}
