// The fusion presentation: the two card copies moving together, swelling and whitening, the two
// lights, the compose scene faded out behind, and the new card's presentation of the result.
#include "online/scenes/online_card_fusion_anime.h"

#include <algorithm>

#include "online/scenes/online_anime_keys.h"
#include "online/scenes/online_base_view.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace online_card_fusion_anime {

namespace keys = online_anime;

using LayoutHelper::S_ANIME_PARAM;
using LayoutHelper::S_ANIME_POINT;
using Anime = COnlineCardFusionAnime;

// Plays a timed sequence in which two card pictures merge into a third. Initialize fixes the
// geometry, Open builds the sprites and starts the clock, and bUpdate turns the elapsed time into
// a frame number and looks up alphas, sizes and positions in the key tables below. DrawCard and
// DrawLight repaint a sprite's surface only when its look has changed, while bUpdate moves the
// cards' areas each frame. The result card's presentation is opened early but stays hidden until
// its moment, and its end is what makes bUpdate return false. Close undoes Open and gives the
// owner back its full alpha.
constexpr int32_t kAnimeCardKinds = 808;
// The card at its largest key scale: 144 x 150 / 100 = 216 and 220 x 150 / 100 = 330. Raising the
// last key of kCardScale means enlarging this too, or the card is cut off.
constexpr CNPOINT kCardSurface{216, 330};
constexpr CNPOINT kLightArea{256, 360};
// The largest size in the light tables. The light is drawn into a surface of this size, so no key
// may exceed it.
constexpr CNPOINT kLightSurface{307, 432};
constexpr CNPOINT kLightStart{144, 200};
constexpr uint32_t kCardColour = 0xFF404040;
constexpr uint32_t kWhiteColour = 0x3F404040;

// Keys are pairs of frame and value, the frame being what keys::nFrame makes of the elapsed
// milliseconds. The alphas in these tables run from 0 to 255.
constexpr S_ANIME_PARAM kOwnerAlpha[] = {{0, 255}, {1, 255}, {15, 0}};
constexpr S_ANIME_PARAM kCardScale[] = {{0, 100}, {34, 100}, {44, 150}};
constexpr S_ANIME_PARAM kCardWhite[] = {{0, 0}, {15, 0}, {20, 76}, {34, 255}};
// The cards rest until frame 20 and meet at frame 34, the same frame at which kCardWhite reaches
// 255 and kCardScale begins to grow. The swelling therefore starts only when both cards are in
// place and fully white.
constexpr int32_t kMoveFrom = 20;
constexpr int32_t kMoveTo = 34;
constexpr S_ANIME_PARAM kLightAAlpha[] = {{0, 0}, {24, 0}, {39, 127}, {56, 0}};
constexpr S_ANIME_POINT kLightASize[] = {{0, kLightStart}, {24, kLightStart}, {39, kLightArea}, {56, kLightSurface}};
constexpr S_ANIME_PARAM kLightBAlpha[] = {{0, 0}, {35, 0}, {42, 255}, {51, 0}};
constexpr S_ANIME_POINT kLightBSize[] = {{0, kLightStart}, {35, kLightStart}, {42, kLightArea}, {51, kLightSurface}};

// Surface and area are separate sizes: the surface is made for the largest picture the sprite will
// carry, the area is what it covers on the display now. Returns null when no sprite could be
// allocated, which the callers test for.
CImageSprite* pMakeSprite(CView* parent, const CREGION& area, const CNPOINT& surface, uint32_t priority,
                          DRAW_TYPE type, ovra::IMemoryAllocator* allocator)
{
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite == nullptr) {
        return nullptr;
    }
    sprite->bInitialize(CNPOINT(area.x, area.y), priority, surface, parent, nullptr, nullptr, nullptr, 0, 0, allocator,
                        1);
    sprite->rGetDrawParameter().eDrawType = type;
    sprite->SetArea(area);
    return sprite;
}

// Returns a surface cleared to 0, or null when either the object or its image could not be made. A
// failed image is given up with Clear before the pointer is dropped, as Close does with the card
// copies.
CQuorSurface* pMakeSurface(const CNPOINT& size, ovra::IMemoryAllocator* allocator)
{
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(allocator);
    if (surface != nullptr && !surface->bCreateEmptyImage(size.x, size.y, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        surface->Clear();
        return nullptr;
    }
    if (surface != nullptr) {
        surface->DrawFillClear(0);
    }
    return surface;
}

// The halves are rounded down, so an odd size leans right: a width of 307 puts 153 pixels left of
// the centre and 154 right of it.
CREGION rgCentred(const CNPOINT& centre, const CNPOINT& size)
{
    return CREGION(centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y);
}

}  // namespace online_card_fusion_anime

using namespace online_card_fusion_anime;

// A card of -1 means no card: Open then leaves that card's copy blank.
SOnlineCardFusionAnimeInitParam::SOnlineCardFusionAnimeInitParam()
    : pAllocator(nullptr), uiPriority(0), eBaseCard(static_cast<ENetCard>(-1)), ptBase(0, 0),
      eMaterialCard(static_cast<ENetCard>(-1)), ptMaterial(0, 0), eResultCard(static_cast<ENetCard>(-1)), pOwner(nullptr)
{
}

COnlineCardFusionAnime::~COnlineCardFusionAnime()
{
    // Close also touches the owner, so an owner must outlive an open presentation.
    if (m_bOpen) {
        Close();
    }
}

CNPOINT COnlineCardFusionAnime::ptMeetingPoint(const CNPOINT& base, const CNPOINT& material)
{
    // With the base card at (100, 200) and the material card at (400, 200) this gives ((100 + 400
    // + 144) / 2, 200 + 110) = (322, 310). The material card's y plays no part, so the base card
    // only ever moves sideways.
    return CNPOINT((base.x + material.x + kCardSize.x) / 2, base.y + kCardSize.y / 2);
}

// Has to run before Open, which builds the sprites from the areas set here and opens the result
// presentation prepared here.
void COnlineCardFusionAnime::Initialize(const SOnlineCardFusionAnimeInitParam& param)
{
    m_Param = param;
    m_argArea[SPR_BASE_CARD] = CREGION(param.ptBase.x, param.ptBase.y, kCardSize.x, kCardSize.y);
    m_argArea[SPR_MATERIAL_CARD] = CREGION(param.ptMaterial.x, param.ptMaterial.y, kCardSize.x, kCardSize.y);
    m_ptMeeting = ptMeetingPoint(param.ptBase, param.ptMaterial);
    m_argArea[SPR_LIGHT_A] = rgCentred(m_ptMeeting, kLightArea);
    m_argArea[SPR_LIGHT_B] = rgCentred(m_ptMeeting, kLightArea);
    const CNPOINT large = LayoutHelper::ptGetCardSurfaceSize(LayoutHelper::CARD_SIZE_LARGE);
    m_GetCard.Initialize(param.eResultCard, param.uiPriority + 10,
                         CNPOINT(m_ptMeeting.x - large.x / 2, m_ptMeeting.y - large.y / 2), param.pAllocator, 0, 1);
}

void COnlineCardFusionAnime::DrawCard(int32_t card, int32_t white, int32_t scale)
{
    CImageSprite* sprite = m_apcSprite[card];
    CQuorSurface* target = sprite != nullptr ? sprite->pGetOwnSurface() : nullptr;
    // Noted before the surface is tested, so that a card without a surface is not taken for
    // changed again on each frame.
    m_anWhite[card] = white;
    m_anScale[card] = scale;
    if (target == nullptr) {
        return;
    }
    target->DrawFillClear(0);
    // At a scale of 125 the card covers 144 x 125 / 100 = 180 by 275 pixels in the top left corner
    // of the surface. bUpdate sets the sprite's source region by the same formula; the two must
    // agree.
    const CREGION scaled(0, 0, kCardSize.x * scale / 100, kCardSize.y * scale / 100);
    if (m_apcCard[card] != nullptr) {
        // The source is the full-size copy in m_apcCard, which is never drawn over, so repeated
        // scaling and whitening do not add up from frame to frame.
        LayoutHelper::DrawSurface(target, m_apcCard[card], CREGION(0, 0, kCardSize.x, kCardSize.y), scaled, kCardColour,
                                  255, static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(2));
    }
    if (white != 0) {
        // The white layer is a temporary surface, filled over the scaled card only and blended
        // with white as its alpha, then given up at once.
        CQuorSurface* fill = pMakeSurface(kCardSurface, m_Param.pAllocator);
        if (fill != nullptr) {
            fill->DrawFill(scaled, 0xFFFFFFFF, static_cast<DRAW_TYPE>(2), 0);
            LayoutHelper::DrawSurface(target, fill, scaled, scaled, kWhiteColour, keys::byClampedAlpha(white),
                                      static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(2));
            fill->Clear();
        }
    }
}

void COnlineCardFusionAnime::DrawLight(int32_t light, const CNPOINT& size)
{
    CImageSprite* sprite = m_apcSprite[light];
    // m_aptLight has one entry for each light, while light is a sprite id: SPR_LIGHT_B (3) becomes
    // index 1.
    const int32_t k = light - SPR_LIGHT_A;
    if (sprite == nullptr || sprite->pGetOwnSurface() == nullptr ||
        (m_aptLight[k].x == size.x && m_aptLight[k].y == size.y)) {
        return;
    }
    m_aptLight[k] = size;
    CQuorSurface* surface = sprite->pGetOwnSurface();
    surface->DrawFillClear(0);
    LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kLightPart), surface, CREGION(0, 0, size.x, size.y),
                                        static_cast<DRAW_TYPE>(0), static_cast<DRAW_ACCESS_MODE>(1));
    // Area and source region change together, so the light is shown at the size it was drawn and
    // stays centred on the meeting point while it grows.
    sprite->SetArea(rgCentred(m_ptMeeting, size));
    sprite->SetSrcRegion(CREGION(0, 0, size.x, size.y));
}

void COnlineCardFusionAnime::Open()
{
    ovra::IMemoryAllocator* a = m_Param.pAllocator;
    Create(kViewId, m_Param.uiPriority,
           CREGION(0, 0, g_WindowSystem.nGetScreenWidth(), g_WindowSystem.nGetScreenHeight()), nullptr, a);
    // The parts must be loaded before DrawLight below, which draws the light from a part.
    LayoutHelper::LoadParts(static_cast<EG1T>(kPartsGroup), 1);
    m_bPartsLoaded = true;
    m_bOpen = true;
    const ENetCard kinds[2] = {m_Param.eBaseCard, m_Param.eMaterialCard};
    for (int32_t card = 0; card < 2; ++card) {
        m_apcSprite[card] =
            pMakeSprite(this, m_argArea[card], kCardSurface, uiGetPriority() + 1, static_cast<DRAW_TYPE>(2), a);
        m_apcCard[card] = pMakeSurface(kCardSize, a);
        // Kinds outside 0 to 807 have no picture to draw; the copy then keeps the blank fill from
        // pMakeSurface.
        if (m_apcCard[card] != nullptr && static_cast<int32_t>(kinds[card]) >= 0 &&
            static_cast<int32_t>(kinds[card]) < kAnimeCardKinds) {
            LayoutHelper::CreateCardSurfaceWithParam(kinds[card], m_apcCard[card], a);
        }
        DrawCard(card, 0, 100);
    }
    for (const int32_t light : {SPR_LIGHT_A, SPR_LIGHT_B}) {
        m_apcSprite[light] =
            pMakeSprite(this, m_argArea[light], kLightSurface, uiGetPriority() + 1, static_cast<DRAW_TYPE>(6), a);
        DrawLight(light, kLightArea);
        if (m_apcSprite[light] != nullptr) {
            m_apcSprite[light]->SetAlpha(0);
        }
    }
    // Comes after the sprites are made, since this class's version adds the sprites along with the
    // view.
    bAddToManager();
    SetVisible(1);
    // Opened now and hidden, so that the result only needs its clock restarted and its visibility
    // set when its time comes.
    m_GetCard.Open();
    m_bResultOpen = true;
    m_GetCard.SetVisible(0);
    // Taken last, so the time spent loading and drawing above does not eat into the first frames.
    m_uiStart = uiOSGetTimeMs32();
    m_nElapsed = 0;
    m_nPrevious = 0;
}

bool COnlineCardFusionAnime::bUpdate()
{
    // 1.
    m_nPrevious = m_nElapsed;
    // The unsigned subtraction stays right when the clock wraps: a start of 0xFFFFFFF0 and a
    // reading of 0x10 give 32 ms.
    m_nElapsed = static_cast<int32_t>(uiOSGetTimeMs32() - m_uiStart);
    const int32_t f = keys::nFrame(m_nElapsed);
    // 2. The compose scene fades out.
    if (m_Param.pOwner != nullptr) {
        m_Param.pOwner->SetAlpha(keys::byClampedAlpha(keys::nKey(kOwnerAlpha, f)));
    }
    // 3. The two card copies move to the meeting point, swell and whiten.
    const int32_t scale = keys::nKey(kCardScale, f);
    const int32_t white = std::clamp(keys::nKey(kCardWhite, f), 0, 255);
    for (int32_t card = 0; card < 2; ++card) {
        const CREGION& own = m_argArea[card];
        const CNPOINT centre(own.x + own.width / 2, own.y + own.height / 2);
        // Each card has its own path, as it starts from its own centre. From the example of
        // ptMeetingPoint, the centres (172, 310) and (472, 310) each travel 150 pixels to (322,
        // 310).
        const S_ANIME_POINT path[] = {{0, centre}, {kMoveFrom, centre}, {kMoveTo, m_ptMeeting}};
        const CNPOINT at = keys::ptKey(path, f);
        const CNPOINT size(kCardSize.x * scale / 100, kCardSize.y * scale / 100);
        // Up to frame 15 the keys hold white at 0 and scale at 100, just as Open drew them, so
        // nothing is redrawn until the whitening begins.
        if (white != m_anWhite[card] || scale != m_anScale[card]) {
            DrawCard(card, white, scale);
        }
        if (CImageSprite* sprite = m_apcSprite[card]; sprite != nullptr) {
            sprite->SetArea(rgCentred(at, size));
            sprite->SetSrcRegion(CREGION(0, 0, size.x, size.y));
        }
        // Tied to one card because the loop runs twice a frame; otherwise the sound would start
        // twice.
        if (card == SPR_BASE_CARD && isPassed(kMoveSoundMs)) {
            online_sound::PlaySe(kSeMove);
        }
    }
    // 4, 5. The lights.
    if (CImageSprite* light = m_apcSprite[SPR_LIGHT_A]; light != nullptr) {
        light->SetAlpha(keys::byClampedAlpha(keys::nKey(kLightAAlpha, f)));
        DrawLight(SPR_LIGHT_A, keys::ptKey(kLightASize, f));
    }
    if (CImageSprite* light = m_apcSprite[SPR_LIGHT_B]; light != nullptr) {
        light->SetAlpha(keys::byClampedAlpha(keys::nKey(kLightBAlpha, f)));
        DrawLight(SPR_LIGHT_B, keys::ptKey(kLightBSize, f));
    }
    // 6. The result card.
    if (isPassed(kResultMs)) {
        // The presentation was opened with this one, so without a fresh clock it would appear
        // already partly played.
        m_GetCard.RestartClock();
        m_GetCard.SetVisible(1);
        m_bResultShown = true;
    }
    if (m_bResultShown && m_bResultOpen) {
        if (!m_GetCard.bUpdate()) {
            m_GetCard.Close();
            // Tells Close that the result is already closed.
            m_bResultOpen = false;
            return false;
        }
    }
    return true;
}

void COnlineCardFusionAnime::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    for (CImageSprite* sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    }
}

bool COnlineCardFusionAnime::bAddToManager()
{
    bool ok = CView::bAddToManager();
    for (CImageSprite* sprite : m_apcSprite) {
        // The call stands before ok, so a sprite that fails does not keep the later ones from
        // being added.
        ok = (sprite == nullptr || sprite->bAddToManager()) && ok;
    }
    return ok;
}

bool COnlineCardFusionAnime::bRemoveFromManager()
{
    bool ok = true;
    for (CImageSprite* sprite : m_apcSprite) {
        // Sprites go before their view, the reverse of the order in which they were added.
        ok = (sprite == nullptr || sprite->bRemoveFromManager()) && ok;
    }
    return CView::bRemoveFromManager() && ok;
}

void COnlineCardFusionAnime::Close()
{
    if (!m_bOpen) {
        return;
    }
    // Cleared first, so a second Close, such as the destructor's, returns at once.
    m_bOpen = false;
    if (m_Param.pOwner != nullptr) {
        // The fade has left the owner at alpha 0; without this it would stay invisible.
        m_Param.pOwner->SetAlpha(255);
    }
    if (m_bResultOpen) {
        m_GetCard.Close();
        m_bResultOpen = false;
    }
    SetVisible(0);
    bRemoveFromManager();
    for (CQuorSurface*& surface : m_apcCard) {
        if (surface != nullptr) {
            surface->Clear();
            surface = nullptr;
        }
    }
    keys::DropSprites(m_apcSprite, m_Param.pAllocator);
    if (m_bPartsLoaded) {
        LayoutHelper::LoadParts(static_cast<EG1T>(kPartsGroup), 0);
        m_bPartsLoaded = false;
    }
    CView::Destroy();
}

void doCardFusionAnime(const SOnlineCardFusionAnimeInitParam& param)
{
    online_anime::RunToEnd<COnlineCardFusionAnime>(param, false);
}
