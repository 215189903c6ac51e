// The home scene's deck slot: the card picture in a surface of the slot's size, the name plate and
// the card's name, all hidden while the slot holds no card.
#include "online/scenes/online_scene_user_deck_view.h"

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gfx/resources/pixel_format.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Both regions are in the slot's own coordinates. The plate covers y 104 to 128, so it sits on the
// bottom edge of the 128-high slot that the home creates; a slot of another height needs other
// values here.
const CREGION kPlateRegion(0, 104, 90, 24);
const CREGION kNameRegion(1, 101, 88, 28);
const CREGION kNameText(4, 4, 80, 20);

}  // namespace

COnlineSceneUserDeckView::~COnlineSceneUserDeckView() { COnlineSceneUserDeckView::Destroy(); }

// Stacks three layers by priority: the card picture in the base sprite, the plate at priority + 1
// and the name at priority + 2. Nothing of a card is drawn yet; that waits for SetData.
void COnlineSceneUserDeckView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                                      ovra::IMemoryAllocator* allocator)
{
    ovra::IMemoryAllocator* own = pWidgetAllocator(allocator);
    CView::Create(id, priority, region, parent, own);
    m_pcCard = CQuorSurface::pNewFromAllocator(own);
    // A surface whose image can't be made is given up and the pointer set to null, which is why
    // Update and Destroy test it before use.
    if (m_pcCard != nullptr &&
        !m_pcCard->bCreateEmptyImage(region.width, region.height, own, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        m_pcCard->Clear();
        m_pcCard = nullptr;
    }
    m_pcPlate = pNewWidgetObject<CImageSprite>(own);
    if (m_pcPlate != nullptr) {
        m_pcPlate->bInitialize(CNPOINT(kPlateRegion.x, kPlateRegion.y), priority + 1,
                               CNPOINT(kPlateRegion.width, kPlateRegion.height), this, nullptr, nullptr, nullptr, 0, 0,
                               own, 1);
        // The part group is needed just while the plate is composed into its own surface, so it is
        // loaded and released around that one call.
        LayoutHelper::LoadParts(static_cast<EG1T>(kPlateGroup), 1);
        CQuorSurface* surface = m_pcPlate->pGetOwnSurface();
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kPlateFirst), static_cast<ESurfaceParts>(kPlateLast),
                                       surface, CREGION(0, 0, kPlateRegion.width, kPlateRegion.height), 1, own,
                                       static_cast<DRAW_TYPE>(1), 0);
        LayoutHelper::LoadParts(static_cast<EG1T>(kPlateGroup), 0);
    }
    m_pcName = pNewWidgetObject<CFontSprite>(own);
    if (m_pcName != nullptr &&
        !m_pcName->bInitialize(CNPOINT(kNameRegion.x, kNameRegion.y), priority + 2,
                               CNPOINT(kNameRegion.width, kNameRegion.height), this, own)) {
        DeleteWidgetObject(m_pcName, own);
    }
    if (m_pcName != nullptr && m_pcName->pGetOwnSurface() != nullptr) {
        m_pcName->pGetOwnSurface()->DrawFillClear(0);
    }
    CreateBaseSprite(CREGION(0, 0, region.width, region.height));
    // The base sprite shows m_pcCard itself, so Update can redraw the surface in place without
    // setting it again.
    SetBaseSpriteSurface(m_pcCard);
    SetBaseSpriteSurfaceRegion(CREGION(0, 0, region.width, region.height));
}

bool COnlineSceneUserDeckView::hasCard() const
{
    return static_cast<int32_t>(m_eKind) >= 0 && cGetNetCardElement()->pcGetNetCard(m_eKind) != nullptr;
}

void COnlineSceneUserDeckView::SetData(ENetCard kind)
{
    m_eKind = kind;
    Update();
}

void COnlineSceneUserDeckView::Update()
{
    // Hidden first, so a kind without a record can return early and leave nothing of the former
    // card on screen. m_eKind is already the new kind here, and both surfaces are cleared before
    // drawing so the old picture and name don't show through.
    SetVisible(0);
    const CNetCard* card = static_cast<int32_t>(m_eKind) >= 0 ? cGetNetCardElement()->pcGetNetCard(m_eKind) : nullptr;
    if (card == nullptr) {
        return;
    }
    if (m_pcCard != nullptr) {
        m_pcCard->DrawFillClear(0);
        LayoutHelper::CreateCardSurface(m_eKind, 0, LayoutHelper::CARD_SIZE_SMALL, m_pcCard, pGetAllocator(), 0);
    }
    if (m_pcName != nullptr && m_pcName->pGetOwnSurface() != nullptr) {
        CQuorSurface* name = m_pcName->pGetOwnSurface();
        name->DrawFillClear(0);
        LayoutHelper::DrawTextInRegion(name, kNameText, card->strGetFullName(), TEXT_LOCATE_CENTER,
                                       static_cast<EFontColor>(0), static_cast<EFontType>(0));
    }
    SetVisible(1);
}

void COnlineSceneUserDeckView::SetVisible(int32_t visible)
{
    // A request to show an empty slot becomes a hide, so a caller that shows the whole home can't
    // bring up a bare plate. With a card the caller's value is passed on unchanged.
    const int32_t shown = hasCard() ? visible : 0;
    if (m_pcPlate != nullptr) {
        m_pcPlate->SetVisible(shown);
    }
    if (m_pcName != nullptr) {
        m_pcName->SetVisible(shown);
    }
    CView::SetVisible(shown);
}

bool COnlineSceneUserDeckView::bAddToManager()
{
    if (m_pcPlate != nullptr) {
        m_pcPlate->bAddToManager();
    }
    if (m_pcName != nullptr) {
        m_pcName->bAddToManager();
    }
    return CView::bAddToManager();
}

bool COnlineSceneUserDeckView::bRemoveFromManager()
{
    if (m_pcPlate != nullptr) {
        m_pcPlate->bRemoveFromManager();
    }
    if (m_pcName != nullptr) {
        m_pcName->bRemoveFromManager();
    }
    return CView::bRemoveFromManager();
}

void COnlineSceneUserDeckView::Destroy()
{
    // The allocator is fetched before CView::Destroy, since the name and plate are given back to
    // it. The base sprite goes before the card surface because it draws from that surface.
    ovra::IMemoryAllocator* own = pGetAllocator();
    if (m_pcName != nullptr) {
        m_pcName->Terminate();
        DeleteWidgetObject(m_pcName, own);
    }
    if (m_pcPlate != nullptr) {
        m_pcPlate->Terminate();
        DeleteWidgetObject(m_pcPlate, own);
    }
    DestroyBaseSprite();
    if (m_pcCard != nullptr) {
        m_pcCard->Clear();
        m_pcCard = nullptr;
    }
    CView::Destroy();
}
