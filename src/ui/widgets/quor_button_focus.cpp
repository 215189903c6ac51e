// The standard button's highlight: the per-frame update that shows and pulses the focus sprite (or the
// cursor frame), the state animation it drives, and the focus handlers.
#include <cmath>

#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace {

// The frame drawn for a state value outside the tables.
constexpr ESurfaceParts kCursorFallbackFirst = static_cast<ESurfaceParts>(351);
constexpr ESurfaceParts kCursorFallbackLast = static_cast<ESurfaceParts>(359);

bool isFocusState(EButtonState state)
{
    return state == BTN_STATE_FOCUS || state == BTN_STATE_PUSH_FOCUS || state == BTN_STATE_OFF_FOCUS;
}

}  // namespace

CImageSprite* CQuorButton::pcChosenFocusSprite() const
{
    if (m_nCursorMode != 0) {
        return m_apcFocusSprite[BTN_FOCUS_NORMAL];
    }
    if (!isPushable()) {
        return m_apcFocusSprite[BTN_FOCUS_OFF];
    }
    return m_apcFocusSprite[isPush() ? BTN_FOCUS_PUSH : BTN_FOCUS_NORMAL];
}

void CQuorButton::WrapFocusTime()
{
    // The pulse repeats every second; an animated state's frames every count seconds' worth of
    // pulse frames come back to its first frame with the pulse. Taking whole such periods off keeps
    // both where they were.
    const EButtonState state = eGetState();
    float period = fGetFocusPulsePeriod();
    if (m_aeAnimeFirst[state] != kNoPart && m_anAnimeFrames[state] > 1) {
        period = static_cast<float>(m_anAnimeFrames[state]);
    }
    if (m_fFocusTime >= period) {
        m_fFocusTime = std::fmod(m_fFocusTime, period);
    }
}

void CQuorButton::Update(float seconds)
{
    // The frame the focus arrived in: OnSetFocus has drawn the highlight already, and this frame's own
    // update leaves it as it stands (hiding it here would blank it for that frame).
    if (m_nSkipFocusUpdate != 0 && isVisible() && isEnable()) {
        m_nSkipFocusUpdate = 0;
        ButtonAnime(seconds);
        CView::Update(seconds);
        return;
    }
    const CNPOINT pointer = g_WindowSystem.ptGetMousePos();
    HideFocusSprites();
    if (!isVisible() || !isEnable()) {
        CView::Update(seconds);
        return;
    }
    ButtonAnime(seconds);
    if ((m_dwFlags & kFlagNoFocusAnime) != 0 || m_nSkipFocusUpdate != 0 || (m_nNoFocusAnimeOff != 0 && !isPushable())) {
        CView::Update(seconds);
        m_nSkipFocusUpdate = 0;
        return;
    }
    if ((!m_bFocusSpritesOwed && pcChosenFocusSprite() == nullptr) || isOverlap(pointer)) {
        CView::Update(seconds);
        return;
    }
    const EButtonState state = m_nCursorMode != 0 ? eGetBtnStateForCursor() : eGetState();
    if (m_nCursorMode == 0 && !isFocusState(state)) {
        CView::Update(seconds);
        return;
    }
    // The highlight shows: the sprites left to be made are made (it stays hidden when they cannot be).
    MakeOwedFocusSprites();
    CImageSprite* sprite = pcChosenFocusSprite();
    if (sprite == nullptr) {
        CView::Update(seconds);
        return;
    }
    m_fFocusTime += seconds;
    if (m_nCursorMode != 0) {
        if (state != m_eLastCursorState) {
            DrawCursor(sprite->pGetOwnSurface(), CREGION(0, 0, m_rcCursorFrame.width, m_rcCursorFrame.height), state);
            m_eLastCursorState = state;
        }
        if (!isFocusState(state)) {
            m_fFocusTime = 0.0f;
        }
    }
    WrapFocusTime();
    int32_t cycle = kPulseFrames;
    const int32_t frame = nGetFocusPulseStep(m_fFocusTime, &cycle);
    const CQuorSprite* base = pcGetBaseSprite();
    const int32_t alpha = base != nullptr ? base->byGetAlpha() : m_byOwnAlpha;
    const int32_t minimum = m_byFocusAlphaMin + (m_nCursorMode != 0 ? kCursorAlphaRaise : 0);
    LayoutHelper::SetFocusAnimeAlphaAndColor(sprite, frame, cycle, alpha, minimum, m_byFocusLevelHigh,
                                             m_byFocusLevelLow);
    DrawPendingFocusAnime();
    sprite->SetVisible(1);
    CView::Update(seconds);
}

int32_t CQuorButton::nGetFocusPulseStep(float time, int32_t* cycle) const
{
    *cycle = kPulseFrames;
    return static_cast<int32_t>(time * static_cast<float>(kPulseFrames)) % kPulseFrames;
}

void CQuorButton::ButtonAnime(float /*seconds*/)
{
    const EButtonState state = eGetState();
    const ESurfaceParts first = m_aeAnimeFirst[state];
    const int32_t count = m_anAnimeFrames[state];
    if (first == kNoPart || count < 1) {
        return;
    }
    const int32_t index = static_cast<int32_t>(m_fFocusTime * static_cast<float>(kPulseFrames)) % count;
    CPartsMgr* parts = pGetPartsMgr();
    m_apcStateSurface[state] =
        parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(first + index), &m_arcStateRegion[state]) : nullptr;
    DrawView();
}

void CQuorButton::DrawCursor(CQuorSurface* surface, const CREGION& region, EButtonState state)
{
    if (surface == nullptr || region.width < 1 || region.height < 1) {
        return;
    }
    // The frame is drawn over whatever highlight image this surface was still to receive.
    for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
        if (m_apcFocusSprite[kind] != nullptr && m_apcFocusSprite[kind]->pcGetOwnSurfaceMade() == surface) {
            m_aPendingFocus[kind].bPending = false;
        }
    }
    surface->DrawFillClear(0);
    ESurfaceParts first = kCursorFallbackFirst;
    ESurfaceParts last = kCursorFallbackLast;
    if (isState(state)) {
        first = m_aeCursorFirst[state];
        last = m_aeCursorLast[state];
        if (first == kNoPart || last == kNoPart) {
            return;
        }
    }
    LayoutHelper::bCreateFromParts(first, last, surface, region, 1, pGetAllocator(), static_cast<DRAW_TYPE>(0), 0);
}

void CQuorButton::OnSetFocus()
{
    CButton::OnSetFocus();
    if (m_nFocusSuppressed != 0 || !isEnable()) {
        return;
    }
    DrawView();
    m_fFocusTime = 0.0f;
    if (!isVisible() || (m_dwFlags & kFlagNoFocusAnime) != 0) {
        return;
    }
    // The highlight shows in the frame the focus arrives; that frame's own update leaves it alone.
    Update(0.0f);
    m_nSkipFocusUpdate = 1;
}

void CQuorButton::OnKillFocus()
{
    CButton::OnKillFocus();
    DrawView();
    if (isVisible()) {
        HideFocusSprites();
    }
}

void CQuorButton::HideFocusSprites()
{
    ForEachOwnSprite(false, [](CImageSprite* sprite) { sprite->SetVisible(0); });
}
