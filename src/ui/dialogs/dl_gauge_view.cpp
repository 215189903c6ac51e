// The download gauge: its sprites composed once from UI parts, the fill for a percentage and the
// scrolling stripes.
#include "ui/dialogs/dl_gauge_view.h"

#include <algorithm>

#include "ui/dialogs/dialog_util.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Builds a progress gauge from three sprites and animates it. Create composes the pictures once;
// after that SetProgress and Update only change which part of them is drawn and how wide.
// SetProgress sets the widths, and Update reads the stripes' width back from their area on each
// call, so the two need no other link. These two part groups stay loaded from Create to Destroy,
// which also runs on removal from the manager and in the destructor.
constexpr EG1T kKeptGroups[] = {static_cast<EG1T>(114), static_cast<EG1T>(262)};
// Needed only while the pictures are composed, so Create loads and unloads it itself.
constexpr EG1T kComposeGroup = static_cast<EG1T>(113);
constexpr int32_t kFrameParts[2] = {2204, 2206};
constexpr int32_t kFillParts[2] = {2207, 2209};
constexpr int32_t kStripePart = 4632;
constexpr int32_t kStripeInset = 4;
constexpr int32_t kStripeHeight = 16;
constexpr int32_t kStripeNarrower = 6;
// Indexes both m_apSprites and m_arcRegions, and matches the numbers pGetSprite takes.
enum : int32_t { FRAME, FILL, STRIPES };

}  // namespace

CDLGaugeView::~CDLGaugeView() { CDLGaugeView::Destroy(); }

void CDLGaugeView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                          ovra::IMemoryAllocator* allocator, int32_t percent)
{
    // A second Create is ignored until Destroy has cleared m_nCreated, so the sprites are not made
    // twice over.
    if (allocator == nullptr || m_nCreated != 0) {
        return;
    }
    CView::Create(id, priority, region, parent, allocator);
    m_arcRegions[FRAME] = CREGION(0, 0, region.width, region.height);
    m_arcRegions[FILL] = m_arcRegions[FRAME];
    // One period wider than the widest stripes ever shown, so that Update can slide its window.
    // For a view 300 wide the surface is 322: the full bar shows 294 and the window may start as
    // far in as 28.
    m_arcRegions[STRIPES] = CREGION(kStripeInset, kStripeInset, region.width - kStripeNarrower + kStripePeriod,
                                    kStripeHeight);
    for (EG1T group : kKeptGroups) {
        LayoutHelper::LoadParts(group, 1);
    }
    LayoutHelper::LoadParts(kComposeGroup, 1);
    for (int32_t i = FRAME; i <= STRIPES; ++i) {
        CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
        m_apSprites[i] = sprite;
        if (sprite == nullptr) {
            // The slot stays null and the gauge works without this sprite; the other methods test
            // for it.
            continue;
        }
        const CREGION& r = m_arcRegions[i];
        sprite->bInitialize(CNPOINT(r.x, r.y), priority + 1, CNPOINT(r.width, r.height), this, nullptr, nullptr,
                            nullptr, 0, 0, allocator, 1);
        sprite->rGetDrawParameter().eDrawType = static_cast<DRAW_TYPE>(2);
        CQuorSurface* surface = sprite->pGetOwnSurface();
        const CREGION whole(0, 0, r.width, r.height);
        if (i == STRIPES) {
            LayoutHelper::CreateTileFromSingleParts(static_cast<ESurfaceParts>(kStripePart), surface, whole,
                                                    static_cast<DRAW_TYPE>(0), static_cast<DRAW_ACCESS_MODE>(0));
        } else if (surface != nullptr) {
            const int32_t* parts = i == FRAME ? kFrameParts : kFillParts;
            LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(parts[0]), static_cast<ESurfaceParts>(parts[1]),
                                           surface, whole, 1, allocator, static_cast<DRAW_TYPE>(0), 0);
        }
    }
    LayoutHelper::LoadParts(kComposeGroup, 0);
    m_nCreated = 1;
    // Differs from a starting percentage of 0, which would otherwise count as unchanged and leave
    // the fill and stripes unhidden.
    m_nPercent = -1;
    SetProgress(percent);
}

void CDLGaugeView::SetProgress(int32_t percent)
{
    if (percent == m_nPercent) {
        return;
    }
    m_nPercent = percent;
    const float ratio = percent >= 100 ? 1.0f : percent > 0 ? static_cast<float>(percent) / 100.0f : 0.0f;
    const bool shown = percent > 0;
    for (int32_t i : {FILL, STRIPES}) {
        if (m_apSprites[i] != nullptr) {
            m_apSprites[i]->SetVisible(shown ? 1 : 0);
        }
    }
    if (!shown) {
        return;
    }
    // The fraction is cut off: 50 percent of a width of 301 gives 150.
    const int32_t width = static_cast<int32_t>(ratio * static_cast<float>(m_arcRegions[FRAME].width));
    const int32_t height = m_arcRegions[FRAME].height;
    if (m_apSprites[FILL] != nullptr) {
        m_apSprites[FILL]->SetArea(CREGION(0, 0, width, height));
        // The source is cut to the same size as the area, so the fill is revealed from the left
        // and not squeezed.
        m_apSprites[FILL]->SetSrcRegion(CREGION(0, 0, width, height));
    }
    if (m_apSprites[STRIPES] != nullptr) {
        // At 1 percent of 300 the fill is 3 wide and the subtraction gives -3, hence the lower
        // limit of 1. The source region is left to the next Update.
        m_apSprites[STRIPES]->SetArea(
            CREGION(kStripeInset, kStripeInset, std::max(width - kStripeNarrower, 1), kStripeHeight));
    }
}

void CDLGaugeView::Update(float seconds)
{
    m_fStripeClock += seconds;
    CImageSprite* stripes = m_apSprites[STRIPES];
    if (stripes != nullptr) {
        const int32_t offset = static_cast<int32_t>(m_fStripeClock * static_cast<float>(kStripePeriod));
        // The start runs from 28 down to 1 and then jumps back by a whole period, which does not
        // show because the pattern repeats. After 1.5 seconds the offset is 42, its remainder 14
        // and the start 14. The falling start makes the stripes travel to the right.
        stripes->SetSrcRegion(
            CREGION(kStripePeriod - offset % kStripePeriod, 0, stripes->rcGetArea().width, kStripeHeight));
    }
    CView::Update(seconds);
}

void CDLGaugeView::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    for (CImageSprite* sprite : m_apSprites) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    }
}

bool CDLGaugeView::bAddToManager()
{
    for (CImageSprite* sprite : m_apSprites) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

bool CDLGaugeView::bRemoveFromManager()
{
    // Removal also gives up the sprites and part groups, so the gauge needs a new Create before it
    // can be shown again.
    Destroy();
    return CView::bRemoveFromManager();
}

void CDLGaugeView::Destroy()
{
    if (m_nCreated == 0) {
        return;
    }
    // Leaves the sprite pointers null; together with the cleared flag this makes a later Destroy,
    // such as the destructor's, do nothing.
    ReleaseDialogSprites(m_apSprites, kKeptGroups, pGetAllocator());
    m_nCreated = 0;
}
