// The guides' own surface, and the key-guide sprite: its four ways of drawing a guide and its
// visibility under the master switch.
#include "ui/dialogs/key_guide_helper.h"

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
    SetSrcRegion(CREGION(0, 0, size.x, size.y));
    return true;
}

void CGuideSprite::Terminate()
{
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

void CKeyGuideHelper::SetText(const char* text1, int32_t width1, const char* text2, int32_t width2, int32_t gap)
{
    if (!bBegin()) {
        return;
    }
    const CREGION whole(0, 0, m_pSurface->nGetWidth(), m_pSurface->nGetHeight());
    if (m_nWithoutPlate != 0) {
        LayoutHelper::DrawKeyGuideNotBase(m_pSurface, m_pAllocator, whole, text1, width1, text2, width2, gap);
    } else {
        LayoutHelper::DrawKeyGuide(m_pSurface, m_pAllocator, whole, text1, width1, text2, width2, gap);
    }
}

void CKeyGuideHelper::SetText(const char* left, const char* right, const char* centre)
{
    if (!bBegin()) {
        return;
    }
    const int32_t width = m_pSurface->nGetWidth();
    const CREGION whole(0, 0, width, m_pSurface->nGetHeight());
    LayoutHelper::DrawKeyGuide(m_pSurface, m_pAllocator, whole, left, 0, right, width, 0);
    LayoutHelper::DrawKeyGuideStr(m_pSurface, CREGION(width / 2, key_guide_helper_cpp::kCentreY, 0, 0), centre,
                                  TEXT_LOCATE_CENTER);
}

void CKeyGuideHelper::SetText(const char* text, int32_t /*unused*/, CREGION region)
{
    if (!bBegin()) {
        return;
    }
    LayoutHelper::DrawKeyGuideBase(m_pSurface, m_pAllocator, CREGION(0, 0, m_pSurface->nGetWidth(), m_pSurface->nGetHeight()));
    LayoutHelper::DrawKeyGuideStr2(m_pSurface, region, text);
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
        return;
    }
    SetText(strDialogText(text), key_guide_helper_cpp::kListGuideWidth, nullptr, 0, key_guide_helper_cpp::kListGuideGap);
}

void CKeyGuideHelper::SetVisible(int32_t visible)
{
    m_nRequest = visible != 0 ? 1 : 0;
    if (m_nMaster == 0 && visible != 0) {
        return;
    }
    CQuorSprite::SetVisible(m_nRequest);
}

void CKeyGuideHelper::SetVisibleMaster(int32_t visible)
{
    m_nMaster = visible != 0 ? 1 : 0;
    CQuorSprite::SetVisible(m_nMaster != 0 ? m_nRequest : 0);
}
