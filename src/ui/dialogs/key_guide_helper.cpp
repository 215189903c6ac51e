// The guides' own surface, and the key-guide sprite: its four ways of drawing a guide and its
// visibility under the master switch.
#include "ui/dialogs/key_guide_helper.h"

#include "text/mes_win.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace key_guide_helper_cpp {

// The list guide's text widths and gap.
constexpr int32_t kListGuideWidth = 60;
constexpr int32_t kListGuideGap = 8;
constexpr int32_t kCentreY = 8;

}  // namespace key_guide_helper_cpp

CGuideSprite::~CGuideSprite() { ReleaseShownSurface(this, m_pSurface); }

bool CGuideSprite::bInitSurface(const CNPOINT& position, uint32_t priority, const CNPOINT& size, CField* parent,
                                ovra::IMemoryAllocator* allocator, bool textBit)
{
    m_pAllocator = allocator;
    ReleaseShownSurface(this, m_pSurface);
    m_pSurface = pNewWidgetSurface(allocator);
    // Both failures, no surface object and no image, take the same release, so a half-made surface
    // is never left in the member.
    if (m_pSurface == nullptr || !m_pSurface->bCreateEmptyImage(size.x, size.y, pWidgetAllocator(allocator),
                                                                ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        ReleaseShownSurface(this, m_pSurface);
        return false;
    }
    m_pSurface->DrawFillClear(0);
    if (textBit) {
        m_pSurface->SetFlag(CQuorSurface::kFlagTextAlpha);
    }
    Initialize(priority, CREGION(position.x, position.y, size.x, size.y), parent, static_cast<DRAW_TYPE>(2));
    SetSurface(m_pSurface);
    // The source region has the same size as the area on screen, so the guide is shown unscaled.
    SetSrcRegion(CREGION(0, 0, size.x, size.y));
    return true;
}

void CGuideSprite::Terminate()
{
    // The surface goes while the sprite is still initialised, because the release works on both
    // the sprite and its surface.
    ReleaseShownSurface(this, m_pSurface);
    CQuorSprite::Terminate();
}

bool CGuideSprite::bBegin()
{
    if (m_pSurface == nullptr) {
        return false;
    }
    m_pSurface->DrawFillClear(0);
    return true;
}

// Copies the texts, since the guide may be drawn long after the caller's strings are gone. The
// flag beside each copy keeps a null text apart from an empty one, and pszText hands the null back
// when drawing.
CKeyGuideHelper::SGuide CKeyGuideHelper::Guide(EForm form, const char* text0, const char* text1, const char* text2)
{
    SGuide guide;
    guide.eForm = form;
    const char* texts[3] = {text0, text1, text2};
    for (int32_t i = 0; i < 3; ++i) {
        guide.abText[i] = texts[i] != nullptr;
        guide.astrText[i] = texts[i] != nullptr ? texts[i] : "";
    }
    return guide;
}

void CKeyGuideHelper::SetText(const char* text1, int32_t width1, const char* text2, int32_t width2, int32_t gap)
{
    SGuide guide = Guide(EForm::PAIR, text1, text2, nullptr);
    guide.nWidth1 = width1;
    guide.nWidth2 = width2;
    guide.nGap = gap;
    // Taken at the time of the request, so a guide that waits is drawn with the flag its owner had
    // set then, even if it changes later.
    guide.nWithoutPlate = m_nWithoutPlate;
    Request(guide);
}

void CKeyGuideHelper::SetText(const char* left, const char* right, const char* centre)
{
    Request(Guide(EForm::THREE, left, right, centre));
}

void CKeyGuideHelper::SetText(const char* text, int32_t /*unused*/, CREGION region)
{
    SGuide guide = Guide(EForm::REGION, text, nullptr, nullptr);
    guide.rcRegion = region;
    Request(guide);
}

// The joined text is updated before the surface is checked, so it follows the last request even
// when nothing can be drawn. Without a surface the guide itself is dropped, not kept for a later
// bInitialize.
void CKeyGuideHelper::Request(const SGuide& guide)
{
    m_strText.clear();
    for (int32_t i = 0; i < 3; ++i) {
        m_strText += guide.abText[i] ? guide.astrText[i] : std::string();
    }
    if (m_pSurface == nullptr) {
        return;
    }
    if (!mes_win_watch::isUnseen()) {
        // The waiting guide is drawn although the next call clears it at once: drawing leaves the
        // surface's text bit off, and the new guide's picture depends on that bit. Skipping it
        // would draw the new texts with the bit still set.
        DrawPendingGuide();
        DrawGuide(guide);
        return;
    }
    // Every guide's texts are drawn with the surface's text bit off: the guide this one replaces
    // would have left it so.
    if (isGuidePending()) {
        m_pSurface->ResetFlag(CQuorSurface::kFlagTextAlpha);
    }
    // Only the newest guide is kept; three requests in a row while unseen cost one drawing.
    m_Pending = guide;
}

void CKeyGuideHelper::DrawPendingGuide() const
{
    if (!isGuidePending()) {
        return;
    }
    const SGuide guide = m_Pending;
    // Emptied before drawing, so a guide is drawn once however many passes or callers ask for it.
    // The method is const because pGetOwnSurface is, hence the mutable member.
    m_Pending = SGuide{};
    DrawGuide(guide);
}

void CKeyGuideHelper::DrawGuide(const SGuide& guide) const
{
    if (m_pSurface == nullptr) {
        return;
    }
    m_pSurface->DrawFillClear(0);
    const int32_t width = m_pSurface->nGetWidth();
    const CREGION whole(0, 0, width, m_pSurface->nGetHeight());
    switch (guide.eForm) {
    case EForm::PAIR:
        if (guide.nWithoutPlate != 0) {
            LayoutHelper::DrawKeyGuideNotBase(m_pSurface, m_pAllocator, whole, guide.pszText(0), guide.nWidth1,
                                              guide.pszText(1), guide.nWidth2, guide.nGap);
        } else {
            LayoutHelper::DrawKeyGuide(m_pSurface, m_pAllocator, whole, guide.pszText(0), guide.nWidth1,
                                       guide.pszText(1), guide.nWidth2, guide.nGap);
        }
        break;
    case EForm::THREE:
        // The pair layout with widths 0 and the full surface width and no gap fills the surface
        // exactly, which puts the first text at the left edge and ends the second at the right
        // edge.
        LayoutHelper::DrawKeyGuide(m_pSurface, m_pAllocator, whole, guide.pszText(0), 0, guide.pszText(1), width, 0);
        // An empty region serves as an anchor point for the centring: on a surface 320 wide the
        // text is centred on x = 160.
        LayoutHelper::DrawKeyGuideStr(m_pSurface, CREGION(width / 2, key_guide_helper_cpp::kCentreY, 0, 0),
                                      guide.pszText(2), TEXT_LOCATE_CENTER);
        break;
    case EForm::REGION:
        LayoutHelper::DrawKeyGuideBase(m_pSurface, m_pAllocator, whole);
        LayoutHelper::DrawKeyGuideStr2(m_pSurface, guide.rcRegion, guide.pszText(0));
        break;
    case EForm::NONE:
        break;
    }
}

// Whichever of the two passes comes first draws the waiting guide before the base class uses the
// surface; the other then finds nothing pending.
void CKeyGuideHelper::ManagedDrawToOffScreen()
{
    DrawPendingGuide();
    CGuideSprite::ManagedDrawToOffScreen();
}

void CKeyGuideHelper::PrepareDrawToOffScreen()
{
    DrawPendingGuide();
    CGuideSprite::PrepareDrawToOffScreen();
}

void CKeyGuideHelper::SetText(E_LISTTYPE type)
{
    EDialogText text;
    switch (type) {
    case LISTTYPE_NORMAL:
    case LISTTYPE_LIST_SOVEREIGN:
        text = DIALOG_TEXT_LIST_GUIDE;
        break;
    case LISTTYPE_MIDDLEMAP:
    case LISTTYPE_SOVEREIGN_MAP:
        text = DIALOG_TEXT_MAP_GUIDE;
        break;
    default:
        // Leaves before the pair form is reached, so the joined text and a waiting guide also stay
        // as they were.
        return;
    }
    // Goes through the pair form with no second text, so the without-plate flag applies here too.
    SetText(strDialogText(text), key_guide_helper_cpp::kListGuideWidth, nullptr, 0, key_guide_helper_cpp::kListGuideGap);
}

void CKeyGuideHelper::SetVisible(int32_t visible)
{
    m_nRequest = visible != 0 ? 1 : 0;
    // While the master is off, a request to show is only remembered; a request to hide still
    // reaches the sprite.
    if (m_nMaster == 0 && visible != 0) {
        return;
    }
    CQuorSprite::SetVisible(m_nRequest);
}

void CKeyGuideHelper::SetVisibleMaster(int32_t visible)
{
    m_nMaster = visible != 0 ? 1 : 0;
    // Calls the base class directly so that the remembered request survives. After SetVisible(1)
    // and SetVisibleMaster(0) the guide is hidden, and SetVisibleMaster(1) brings it back without
    // a new request.
    CQuorSprite::SetVisible(m_nMaster != 0 ? m_nRequest : 0);
}
