// The radio button view: its plate and indicator pictures, the options placed by the owner, the
// selection by the owner or by a click on an indicator or caption, and the rendering onto a surface.
#include "ui/dialogs/radio_button_view.h"

#include <algorithm>
#include <cstring>

#include "ui/dialogs/dialog_util.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/widget_alloc.h"

namespace radio_button_view_cpp {

constexpr int32_t kPlateGroup = 68;
constexpr int32_t kIndicatorGroup = 82;

// Whether point lies on the screen rectangle of sprite (null: no).
bool isOn(const CQuorSprite* sprite, const CNPOINT& point)
{
    // Create stores whatever the allocation returned, so an indicator or caption can be null; such
    // a sprite counts as not hit.
    if (sprite == nullptr) {
        return false;
    }
    // The corner is absolute while the area holds the place inside the view, so only the area's
    // width and height are taken from it.
    const CNPOINT corner = sprite->ptGetAreaPosAbs();
    return point <= CREGION(corner.x, corner.y, sprite->rcGetArea().width, sprite->rcGetArea().height);
}

// Draws source whole at (at, its size) onto target.
void DrawOnto(CQuorSurface* target, CQuorSurface* source, const CREGION& from, const CNPOINT& at)
{
    // Either side can be missing, for instance the plate when its allocation failed; the draw is
    // then skipped. The target rectangle takes its size from the source region, so nothing is
    // scaled.
    if (target != nullptr && source != nullptr) {
        target->DrawSurfaceBlend(source, from, CREGION(at.x, at.y, from.width, from.height), 255);
    }
}

}  // namespace radio_button_view_cpp

// The qualified name states which Destroy runs, since a destructor does not dispatch to derived
// classes. After an explicit Destroy the created flag is 0 and this call returns at once.
CRadioButtonView::~CRadioButtonView() { CRadioButtonView::Destroy(); }

void CRadioButtonView::Create(uint32_t id, uint32_t priority, CREGION& region, CField* parent,
                              ovra::IMemoryAllocator* allocator)
{
    using namespace radio_button_view_cpp;
    m_pAllocator = pWidgetAllocator(allocator);
    if (m_pAllocator == nullptr || m_nCreated != 0) {
        return;
    }
    // Render works from this copy of the region and adds its own offset to it.
    m_rgRegion = region;
    CView::Create(id, priority, region, parent, m_pAllocator);
    const CREGION whole(0, 0, region.width, region.height);
    LoadDialogParts(kPlateGroup, 1);
    m_pcPlate = CQuorSurface::pNewFromAllocator(m_pAllocator);
    // If the plate cannot be made, the view goes on without a base sprite; the options are still
    // built and usable.
    if (m_pcPlate != nullptr &&
        m_pcPlate->bCreateEmptyImage(region.width, region.height, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        LayoutHelper::bCreateFromParts(DialogPart(667), DialogPart(675), m_pcPlate, whole, 1, m_pAllocator,
                                       static_cast<DRAW_TYPE>(0), 0);
        if (CreateBaseSprite(whole)) {
            SetBaseSpriteSurface(m_pcPlate);
            SetBaseSpriteSurfaceRegion(whole);
        }
    }
    // The plate picture is finished at this point, so its group is handed back before the
    // indicator group is requested.
    LoadDialogParts(kPlateGroup, 0);
    LoadDialogParts(kIndicatorGroup, 1);
    // The order matters: DrawIndicator takes index 0 for unselected and 1 for selected.
    const int32_t parts[2] = {kUnselectedPart, kSelectedPart};
    for (int32_t i = 0; i < 2; ++i) {
        CQuorSurface* image = CQuorSurface::pNewFromAllocator(m_pAllocator);
        m_apcImage[i] = image;
        if (image != nullptr &&
            image->bCreateEmptyImage(kIndicatorSize, kIndicatorSize, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
            image->SetFlag(CQuorSurface::kFlagTextAlpha);
            LayoutHelper::CreateFromSingleParts(DialogPart(parts[i]), image, CREGION(0, 0, kIndicatorSize, kIndicatorSize),
                                                static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(0));
        }
    }
    LoadDialogParts(kIndicatorGroup, 0);
    // The sprites for all 32 slots are built now and hidden, so AddBtn has only to place, fill and
    // show them.
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        CImageSprite* indicator = pNewWidgetObject<CImageSprite>(m_pAllocator);
        m_apcIndicator[slot] = indicator;
        if (indicator != nullptr) {
            // No picture is given here; DrawIndicator later paints into the sprite's own surface,
            // so each slot can show a different state.
            indicator->bInitialize(CNPOINT(0, 0), priority + 2, CNPOINT(kIndicatorSize, kIndicatorSize), this, nullptr,
                                   nullptr, nullptr, 0, 0, m_pAllocator, 1);
            indicator->rGetDrawParameter().eDrawType = static_cast<DRAW_TYPE>(2);
            indicator->SetVisible(0);
        }
        CFontSprite* caption = pNewWidgetObject<CFontSprite>(m_pAllocator);
        m_apcCaption[slot] = caption;
        if (caption != nullptr) {
            caption->bInitialize(CNPOINT(0, 0), priority + 1, kCaptionSize, this, m_pAllocator);
            LayoutHelper::STextSpriteInfo info{"", TEXT_LOCATE_LEFT, static_cast<EFontColor>(0), 0};
            LayoutHelper::SetTextSpriteInfo(caption, info, FONT_TYPE_20);
            caption->SetVisible(0);
        }
    }
    // Set even when single sprites or surfaces failed, because Destroy returns early without it
    // and would leave the rest allocated.
    m_nCreated = 1;
}

void CRadioButtonView::Destroy()
{
    if (m_nCreated == 0) {
        return;
    }
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        if (m_apcCaption[slot] != nullptr) {
            // Each sprite is terminated before its memory goes back to m_pAllocator, the allocator
            // it was created from.
            m_apcCaption[slot]->Terminate();
        }
        DeleteWidgetObject(m_apcCaption[slot], m_pAllocator);
        if (m_apcIndicator[slot] != nullptr) {
            m_apcIndicator[slot]->Terminate();
        }
        DeleteWidgetObject(m_apcIndicator[slot], m_pAllocator);
        // With the flag cleared, nGetFocused, SelectBtn and Render pass over the slot after the
        // view is destroyed.
        m_anInUse[slot] = 0;
    }
    // Taken by reference so that the member itself becomes null, not a copy of it.
    for (CQuorSurface*& image : m_apcImage) {
        if (image != nullptr) {
            image->Clear();
            image = nullptr;
        }
    }
    // The base sprite shows the plate surface, so it goes before the plate is cleared.
    DestroyBaseSprite();
    if (m_pcPlate != nullptr) {
        m_pcPlate->Clear();
        m_pcPlate = nullptr;
    }
    // A later Create starts with no option selected.
    m_nSelected = -1;
    m_nCreated = 0;
}

void CRadioButtonView::DrawIndicator(int32_t slot, bool selected)
{
    CImageSprite* indicator = m_apcIndicator[slot];
    CQuorSurface* surface = indicator != nullptr ? indicator->pGetOwnSurface() : nullptr;
    CQuorSurface* image = m_apcImage[selected ? 1 : 0];
    if (surface == nullptr || image == nullptr) {
        return;
    }
    const CREGION whole(0, 0, kIndicatorSize, kIndicatorSize);
    // The picture is blended, so without the clear the former state would show through wherever
    // the new picture is transparent.
    surface->DrawFillClear(0);
    surface->DrawSurfaceBlend(image, whole, whole, 255);
}

void CRadioButtonView::AddBtn(CNPOINT& position, const char* caption, uint32_t slot)
{
    // The comparison is unsigned: 31 stays 31, while 32 or a negative number converted by the
    // caller falls back to slot 0 and replaces the option there.
    const int32_t s = slot < static_cast<uint32_t>(kSlotCount) ? static_cast<int32_t>(slot) : 0;
    if (m_nCreated == 0) {
        return;
    }
    if (CImageSprite* indicator = m_apcIndicator[s]; indicator != nullptr) {
        indicator->SetArea(CREGION(position.x, position.y, kIndicatorSize, kIndicatorSize));
        // Adding a slot again keeps its state: if it is the selected one, it is drawn selected at
        // the new place.
        DrawIndicator(s, s == m_nSelected);
        indicator->SetVisible(1);
    }
    if (CFontSprite* text = m_apcCaption[s]; text != nullptr) {
        // The width counts bytes, not characters: "Yes" gives 30, and a character stored in three
        // bytes also takes 30. A null caption gives 0.
        const int32_t width = kCaptionByteWidth * static_cast<int32_t>(caption != nullptr ? std::strlen(caption) : 0);
        text->SetArea(CREGION(position.x + kIndicatorSize, position.y, width, kCaptionSize.y));
        // The caption sprite was created 100 wide, so the source stops there: 8 bytes read 80, 14
        // bytes read 100.
        text->SetSrcRegion(CREGION(0, 0, std::min(width, kCaptionSize.x), kCaptionSize.y));
        LayoutHelper::STextSpriteInfo info{caption, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0), 0};
        LayoutHelper::SetTextSpriteInfo(text, info, FONT_TYPE_20);
        text->SetVisible(1);
    }
    m_anInUse[s] = 1;
}

void CRadioButtonView::SelectBtn(uint32_t slot)
{
    // An unsuitable slot leaves the former selection in place, so once an option is selected this
    // method cannot clear it.
    if (slot >= static_cast<uint32_t>(kSlotCount) || m_anInUse[slot] == 0) {
        return;
    }
    m_nSelected = static_cast<int32_t>(slot);
    // Redrawing the other options as well is what makes the choice exclusive: the former one gets
    // its unselected picture in this same pass.
    for (int32_t s = 0; s < kSlotCount; ++s) {
        if (m_anInUse[s] != 0) {
            DrawIndicator(s, s == m_nSelected);
        }
    }
}

int32_t CRadioButtonView::nGetFocused() const
{
    const CNPOINT pointer = g_WindowSystem.ptGetMousePos();
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    if (!(pointer <= CREGION(0, 0, screen.x, screen.y))) {
        return -1;
    }
    // Slots are tried in ascending order, so where two options overlap the lower slot wins.
    for (int32_t s = 0; s < kSlotCount; ++s) {
        if (m_anInUse[s] == 0) {
            continue;
        }
        if (radio_button_view_cpp::isOn(m_apcIndicator[s], pointer) ||
            radio_button_view_cpp::isOn(m_apcCaption[s], pointer)) {
            return s;
        }
    }
    return -1;
}

void CRadioButtonView::EventHandle(SEventRecord& record)
{
    if (record.nType != SEventRecord::kTypePush) {
        return;
    }
    // The record carries no place that is used here; the option is found from where the pointer is
    // at this moment.
    const int32_t slot = nGetFocused();
    if (slot != -1) {
        SelectBtn(static_cast<uint32_t>(slot));
    }
}

void CRadioButtonView::SetVisible(int32_t visible)
{
    for (int32_t s = 0; s < kSlotCount; ++s) {
        // Showing the view must not reveal slots that were not added, so the in-use flag takes
        // part: a free slot gets 0 even when visible is 1.
        const int32_t shown = visible != 0 && m_anInUse[s] != 0 ? 1 : 0;
        if (m_apcIndicator[s] != nullptr) {
            m_apcIndicator[s]->SetVisible(shown);
        }
        if (m_apcCaption[s] != nullptr) {
            m_apcCaption[s]->SetVisible(shown);
        }
    }
    CView::SetVisible(visible);
}

bool CRadioButtonView::bAddToManager()
{
    // Unused slots are registered too, so an option added later needs no second registration.
    for (int32_t s = 0; s < kSlotCount; ++s) {
        if (m_apcIndicator[s] != nullptr) {
            m_apcIndicator[s]->bAddToManager();
        }
        if (m_apcCaption[s] != nullptr) {
            m_apcCaption[s]->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

void CRadioButtonView::Render(CQuorSurface* target, CNPOINT offset)
{
    using radio_button_view_cpp::DrawOnto;
    if (target == nullptr) {
        return;
    }
    // Sprite areas are relative to the view, so this sum is added to each: region x 100, offset 5
    // and area x 30 give 135.
    const CNPOINT origin(m_rgRegion.x + offset.x, m_rgRegion.y + offset.y);
    DrawOnto(target, m_pcPlate, CREGION(0, 0, m_rgRegion.width, m_rgRegion.height), origin);
    for (int32_t s = 0; s < kSlotCount; ++s) {
        if (m_anInUse[s] == 0) {
            continue;
        }
        // The casts give the list one element type; the indicator is drawn before its caption.
        for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_apcIndicator[s]), static_cast<CQuorSprite*>(m_apcCaption[s])}) {
            if (sprite != nullptr) {
                const CREGION& area = sprite->rcGetArea();
                // The source region, not the area, sets the size drawn, so a long caption ends at
                // its 100 pixel limit.
                DrawOnto(target, sprite->pGetSurface(), sprite->rcGetSrcRegion(),
                         CNPOINT(origin.x + area.x, origin.y + area.y));
            }
        }
    }
}
