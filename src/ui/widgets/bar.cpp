// The gauges: the bar's own copy of its picture and its length, the gauge with its number and base
// plate, and the fort gauge's icon.
#include "ui/widgets/bar.h"

#include "ui/framework/quor_surface.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Draws a value as a bar by copying a part picture into a surface of its own and changing the
// width of the sprite that shows it. The gauge with a number hands the same value to the bar and
// the digits, and the fort gauge lays an icon over that. Visibility, priority and destruction pass
// from the outer gauge to its pieces. A bar without its sprite ignores drawing calls, so creation
// has to succeed before updates show.
constexpr CNPOINT kFortIconPos(-19, -6);

}  // namespace

bool CBar::Create(ESurfaceParts part, uint32_t x, uint32_t y, uint32_t width, uint32_t fullLength,
                  int32_t anchorMode, int32_t maximum, uint32_t priority, CView* parent,
                  ovra::IMemoryAllocator* allocator, int32_t blend)
{
    // A bar that still has its sprite is refused as well, so Destroy has to come before a second
    // Create; otherwise the pointers to the first sprite and surface would be overwritten.
    if (width == 0 || maximum < 0 || m_pSprite != nullptr) {
        return false;
    }
    m_nMaximum = maximum;
    m_nAnchorMode = anchorMode;
    // Set before anything is made, because Destroy on the failure path below gives the sprite back
    // through m_pAllocator.
    m_pAllocator = allocator;
    m_uiX = x;
    m_uiY = y;
    m_uiWidth = width;
    m_uiFullLength = fullLength;
    CQuorSurface* partSurface = pGetPartsMgr() != nullptr ? pGetPartsMgr()->pGetParts(part, &m_rcPart) : nullptr;
    if (partSurface == nullptr) {
        m_rcPart = CREGION();
    }
    m_uiHeight = static_cast<uint32_t>(m_rcPart.height);
    // Smoothing starts from the full bar: with a maximum of 200, a first Update to 100 at rate 0.5
    // shows 150.
    m_fShown = static_cast<float>(maximum);

    m_pSprite = pNewWidgetObject<CQuorSprite>(allocator);
    m_pSurface = CQuorSurface::pNewFromAllocator(allocator);
    if (m_pSprite == nullptr || m_pSurface == nullptr ||
        !m_pSurface->bCreateEmptyImage(static_cast<int32_t>(width), static_cast<int32_t>(m_uiHeight), allocator,
                                       ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        // Either the sprite or the surface may exist here; Destroy tests each pointer by itself
        // and takes down what was made.
        Destroy();
        return false;
    }
    const CREGION whole(0, 0, static_cast<int32_t>(width), static_cast<int32_t>(m_uiHeight));
    m_pSurface->DrawSurfaceCopy(partSurface, m_rcPart, whole, 0);
    m_pSprite->bCreate(m_pSurface, priority, parent, static_cast<DRAW_TYPE>(blend != 0 ? 2 : 0));
    m_pSprite->SetVisible(1);
    m_pSprite->rGetDrawParameter().isZTest = 1;
    m_pSprite->rGetDrawParameter().isZWrite = 1;
    m_pSprite->SetSrcRegion(whole);
    m_pSprite->SetAreaSize(CNPOINT(whole.width, whole.height));
    m_pSprite->bAddToManager();
    m_nValue = 0;
    m_nCreated = 1;
    m_nVisible = 1;
    return true;
}

int32_t CBar::nGetDotCount(int32_t value) const
{
    if (m_nMaximum <= 0) {
        return 0;
    }
    // A value below 0 would be divided as a huge unsigned number: the bar then has no length.
    const uint64_t held = value > 0 ? static_cast<uint64_t>(value) : 0;
    // The product is formed in 64 bits: 50000000 x 200 would not fit in 32. The division rounds
    // down, so a value of 1 out of 300 over 100 pixels gives 0. A value above the maximum gives
    // more than the full length.
    return static_cast<int32_t>(held * m_uiFullLength / static_cast<uint64_t>(m_nMaximum));
}

void CBar::Update(int32_t value, uint32_t /*reserved*/, float rate)
{
    m_nValue = value;
    if (m_pSprite == nullptr) {
        return;
    }
    // Moves the shown value by a share of the distance: from 100 towards 200 at rate 0.25 it
    // becomes 125. The fraction is kept in m_fShown between calls and dropped only for the length,
    // so small steps still add up.
    m_fShown = m_fShown * (1.0f - rate) + static_cast<float>(value) * rate;
    const int32_t length = nGetDotCount(static_cast<int32_t>(m_fShown));
    const CREGION area(0, 0, length, static_cast<int32_t>(m_uiHeight));
    if (m_pSprite->rcGetArea() != area) {
        m_pSprite->SetArea(area);
    }
    // The area set above has its corner at (0, 0), so the anchor position has to be applied after
    // it.
    SetNormalPos(0, m_nAnchorMode);
}

void CBar::SetNormalPos(int32_t index, int32_t anchorMode)
{
    if (m_pSprite == nullptr) {
        return;
    }
    const int32_t width = static_cast<int32_t>(m_uiWidth);
    // Worked in signed numbers so that a place left of 0 comes out negative. With x = 100, width =
    // 30 and index 1, a non-zero mode gives 130 and mode 0 gives 40.
    const int32_t x = anchorMode != 0 ? static_cast<int32_t>(m_uiX) + index * width
                                      : static_cast<int32_t>(m_uiX) - (index + 1) * width;
    m_pSprite->SetAreaPos(x, static_cast<int32_t>(m_uiY));
}

void CBar::SetVisible(int32_t visible)
{
    if (m_pSprite == nullptr) {
        return;
    }
    m_pSprite->SetVisible(visible);
    m_nVisible = visible;
}

void CBar::SetAlpha(uint8_t alpha)
{
    if (m_pSprite != nullptr) {
        m_pSprite->SetAlpha(alpha);
    }
}

void CBar::ChangePriority(uint32_t priority)
{
    if (m_pSprite != nullptr) {
        m_pSprite->ChangePriority(priority);
    }
}

void CBar::SetZAlpha(uint32_t z)
{
    if (m_pSprite != nullptr) {
        m_pSprite->rGetDrawParameter().dwZValue = z;
    }
}

void CBar::Destroy()
{
    if (m_pSprite != nullptr) {
        // The sprite draws from the surface, so it goes first, and it has to be given back before
        // m_pAllocator is cleared below.
        m_pSprite->Destroy();
        DeleteWidgetObject(m_pSprite, m_pAllocator);
    }
    m_nCreated = 0;
    m_pAllocator = nullptr;
    if (m_pSurface != nullptr) {
        m_pSurface->Clear();
        m_pSurface = nullptr;
    }
}

// ---- the gauge with its number ----

CBarWithNumber::~CBarWithNumber() { CBarWithNumber::Destroy(); }

bool CBarWithNumber::bCreate(const SBarWithNumberParam& param)
{
    if (param.pAllocator == nullptr) {
        return false;
    }
    m_Param = param;
    CView::Create(param.uiId, param.uiPriority, param.rcRegion, param.pParent, param.pAllocator);
    m_uiWidth = static_cast<uint32_t>(param.rcRegion.width);
    m_uiHeight = static_cast<uint32_t>(param.rcRegion.height);
    if (param.eBasePart != static_cast<ESurfaceParts>(-1)) {
        CreateBaseSprite(CREGION(0, 0, param.rcRegion.width, param.rcRegion.height));
        ChangeBaseParts(param.eBasePart);
        if (pcGetBaseSprite() != nullptr) {
            pcGetBaseSprite()->ChangePriority(param.uiPriority);
        }
        CView::bAddToManager();
    }
    // The result is not looked at: a bar that could not be made has no sprite and ignores later
    // calls, while the number still follows the value.
    m_Bar.Create(param.eBarPart, param.uiBarX, param.uiBarY, param.uiBarWidth, param.uiFullLength, 1,
                 param.nMaximum, param.uiPriority + 1, this, param.pAllocator, 1);
    // On false the view and the bar made so far stay until Destroy, which the destructor also
    // runs.
    if (!m_Number.bCreate(param.eNumberType, param.nNumberSpacing, param.uiNumberDigits, param.pAllocator,
                          param.uiPriority + 1, CNPOINT(param.nNumberX, param.nNumberY), this,
                          SPRITE_NUMBER_ALIGN_CENTRE)) {
        return false;
    }
    m_nLastValue = 0;
    return true;
}

void CBarWithNumber::ChangeBaseParts(ESurfaceParts part)
{
    CREGION region;
    CQuorSurface* surface = pGetPartsMgr() != nullptr ? pGetPartsMgr()->pGetParts(part, &region) : nullptr;
    SetBaseSpriteSurface(surface);
    // The corner comes from the part but the size from the view: a part at (64, 128) under a view
    // of 180 by 32 is read as (64, 128, 180, 32), whatever the part's own size.
    SetBaseSpriteSurfaceRegion(
        CREGION(region.x, region.y, static_cast<int32_t>(m_uiWidth), static_cast<int32_t>(m_uiHeight)));
}

void CBarWithNumber::Update(int32_t value)
{
    m_Number.Update(value);
    // Rate 1.0 drops the old shown value entirely, so the bar and the digits agree after each
    // call.
    m_Bar.Update(value, 0, 1.0f);
    m_nLastValue = value;
}

void CBarWithNumber::SetVisible(int32_t visible)
{
    if (m_Number.isCreated()) {
        m_Number.SetVisibleFlag(visible);
        // The digits are run again with the last value once their flag has changed, which is why
        // Update has to record m_nLastValue.
        m_Number.Update(m_nLastValue);
    }
    if (m_Bar.isCreated()) {
        m_Bar.SetVisible(visible);
    }
    CView::SetVisible(visible);
}

void CBarWithNumber::ChangePriority(uint32_t priority)
{
    CView::ChangePriority(priority);
    // The same step of one as in bCreate, so the bar and the number keep their place relative to
    // the base plate.
    m_Bar.ChangePriority(priority + 1);
    m_Number.ChangePriority(priority + 1);
}

void CBarWithNumber::Destroy()
{
    // The bar and the number were made with this view as their parent, so they are taken down
    // before it.
    m_Bar.Destroy();
    m_Number.Destroy();
    CView::Destroy();
}

// ---- the fort gauge ----

CFortBar::~CFortBar() { CFortBar::Destroy(); }

ESurfaceParts CFortBar::eGetIconPart(E_JINKYOUKA_TYPE type, int32_t alternate)
{
    int32_t icon = 5026;
    switch (static_cast<int32_t>(type)) {
    case 6:
        icon = 5020;
        break;
    case 7:
        icon = 5024;
        break;
    case 8:
        icon = 5022;
        break;
    default:
        break;
    }
    // The alternate picture is numbered one below the usual one: kind 7 gives 5024 or 5023, and a
    // kind without a case gives 5026 or 5025.
    return static_cast<ESurfaceParts>(alternate != 0 ? icon - 1 : icon);
}

bool CFortBar::bCreate(const SBarWithNumberParam& param, int32_t alternate, E_JINKYOUKA_TYPE type)
{
    CREGION region;
    CQuorSurface* surface =
        pGetPartsMgr() != nullptr ? pGetPartsMgr()->pGetParts(eGetIconPart(type, alternate), &region) : nullptr;
    CBarWithNumber::bCreate(param);
    if (surface != nullptr) {
        m_Icon.bCreate(surface, param.uiPriority + 1, this, static_cast<DRAW_TYPE>(2));
        m_Icon.SetSrcRegion(region);
        // The offset is negative, so the icon begins 19 pixels left of the gauge's corner and 6
        // above it; its size is the part's own, so the picture is not scaled.
        m_Icon.SetArea(CREGION(kFortIconPos.x, kFortIconPos.y, region.width, region.height));
        m_Icon.bAddToManager();
        m_Icon.SetVisible(1);
    }
    return true;
}

void CFortBar::Update(int32_t value) { CBarWithNumber::Update(value); }

void CFortBar::SetVisible(int32_t visible)
{
    CBarWithNumber::SetVisible(visible);
    m_Icon.SetVisible(visible);
}

void CFortBar::ChangePriority(uint32_t priority)
{
    CBarWithNumber::ChangePriority(priority);
    m_Icon.ChangePriority(priority + 1);
}

void CFortBar::Destroy()
{
    CBarWithNumber::Destroy();
    m_Icon.Destroy();
}
