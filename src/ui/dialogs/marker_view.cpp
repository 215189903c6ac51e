// Marker views: the plate kinds and their captions, the decoration's pulse, the balloon of the
// marker's record, and the image marker with its master visibility.
#include "ui/dialogs/marker_view.h"

#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/city_tech_entity.h"
#include "gamedata/skill.h"
#include "gamedata/technology.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area_base.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Two marker views take their pictures from the UI parts. CMarkerView composes a plate into a
// surface of its own, keeps the caption on a separate sprite and lets Update drive an optional
// decoration from an accumulated clock; CMarkerView2 borrows the surface that holds a single part.
// Both pass focus and pointer events to SMarkerBalloon, which turns its kind and index into a game
// record and fills the one balloon shared by the markers. The decoration kind and the group 35
// flag are read in Create and again in Destroy, so they have to be set before the first and stay
// unchanged until the second.
struct SPlate {
    int32_t nKind;
    int32_t nFirst;
    int32_t nLast;
};
// The kind doubles as the parts group handed to LoadParts. Kinds 33 to 43 own nine consecutive
// parts each, starting at 438 + 9 * (kind - 33): kind 35 gives 438 + 18 = 456, up to 464. Kind 289
// is a single part, so its first and last are equal.
constexpr SPlate kPlates[] = {{33, 438, 446}, {34, 447, 455}, {35, 456, 464}, {36, 465, 473},
                              {37, 474, 482}, {38, 483, 491}, {39, 492, 500}, {40, 501, 509},
                              {41, 510, 518}, {42, 519, 527}, {43, 528, 536}, {289, 5175, 5175}};
constexpr int32_t kPlateKindWithOwnColour = 42;
// This kind is in the table, so the lookup alone would accept it: SetMarkerBase composes it, while
// the static Render turns it away by this constant.
constexpr int32_t kPlateKindNotRendered = 43;
constexpr EFontColor kPlateColour = static_cast<EFontColor>(8);
constexpr EFontColor kPlateColour42 = static_cast<EFontColor>(9);
constexpr EG1T kGroup35 = static_cast<EG1T>(35);
constexpr int32_t kShinsanSkill = 18;
// The same range as the row of kind 35. A plate of another kind that switches to these parts loads
// only its own group, which is why an owner can have Create hold group 35 through m_nKeepGroup35.
constexpr int32_t kShinsanFirst = 456;
constexpr int32_t kShinsanLast = 464;
constexpr const char kShinsan[] = "\x90\x5f\x8e\x5a";  // the divine strategist
constexpr const char kGunshi[] = "\x8c\x52\x8e\x74";   // the strategist
constexpr int32_t kKazariPeriod = 32;
// Indexed by EMarkerBalloon, so the order has to follow that enum: a skill (1) opens type 15, a
// technology (2) type 14. Entry 0 only fills the place of the empty kind, which Show turns away
// earlier.
constexpr int32_t kBalloonTypes[] = {0, 15, 14, 16, 25, 26};

EG1T eKazariGroup(int32_t kind) { return static_cast<EG1T>(kind == 2 ? 329 : 328); }
// First of nine consecutive parts; Create adds 8 for the last, giving 5942 to 5950 for kind 2 and
// 5933 to 5941 otherwise.
int32_t nKazariFirst(int32_t kind) { return kind == 2 ? 5942 : 5933; }

const void* pRecordOf(int32_t kind, int32_t index)
{
    // The result is untyped, so the balloon type that Show passes beside it has to match the kind
    // used here. A game data table that does not exist yet gives null, as does an unknown kind,
    // and Show hands that null on to the balloon.
    switch (kind) {
    case MARKER_BALLOON_SKILL:
        return cGetSkillElement() != nullptr ? cGetSkillElement()->pcGetSkill(static_cast<ESkill>(index)) : nullptr;
    case MARKER_BALLOON_TECHNOLOGY:
        return cGetTechnologyElement() != nullptr
                   ? cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(index))
                   : nullptr;
    case MARKER_BALLOON_CITY:
        return cGetCityElement() != nullptr ? cGetCityElement()->pcGetCity(static_cast<ECity>(index)) : nullptr;
    case MARKER_BALLOON_CITY_TECH:
        return cGetCityTechElement() != nullptr
                   ? cGetCityTechElement()->pcGetCityTech(static_cast<ECityTech>(index))
                   : nullptr;
    case MARKER_BALLOON_CITY_TECH_ENTITY:
        return cGetCityTechEntityElement() != nullptr
                   ? cGetCityTechEntityElement()->pcGetCityTechEntity(static_cast<ECityTechEntity>(index))
                   : nullptr;
    default:
        return nullptr;
    }
}

}  // namespace

// ---- the balloon ----

void SMarkerBalloon::Show(const CView& marker, bool top) const
{
    // Lets markers without a record, or screens running before the balloon manager exists, take
    // focus events with no effect.
    if (nKind == MARKER_BALLOON_NONE || !CBalloonInfoManager::isCreated()) {
        return;
    }
    CBalloonInfo* balloon = pGetBalloonInfo();
    const CREGION& area = marker.rcGetArea();
    // The anchor joins the absolute position to the marker's size, because the balloon is not
    // placed inside the marker's parent.
    balloon->SetAnchor(CREGION(marker.ptGetAreaPosAbs(), CNPOINT(area.width, area.height)), nOffsetX, nOffsetY, nSide);
    // The record goes in before UpdateData, and the balloon is shown last, so it does not appear
    // with the data of the marker that used it before.
    balloon->SetData(kBalloonTypes[nKind], pRecordOf(nKind, nIndex));
    balloon->UpdateData();
    if (top) {
        balloon->BringToTop();
    }
    balloon->Show();
}

void SMarkerBalloon::Hide() const
{
    // The balloon is shared, so a marker without a record leaves alone what another marker may be
    // showing.
    if (nKind != MARKER_BALLOON_NONE && CBalloonInfoManager::isCreated()) {
        pGetBalloonInfo()->Hide();
    }
}

// ---- the plate marker ----

CMarkerView::~CMarkerView() { CMarkerView::Destroy(); }

// On false, first and last keep the values the caller gave them.
bool CMarkerView::bGetPlateParts(EG1T kind, int32_t& first, int32_t& last)
{
    for (const SPlate& p : kPlates) {
        if (p.nKind == static_cast<int32_t>(kind)) {
            first = p.nFirst;
            last = p.nLast;
            return true;
        }
    }
    return false;
}

EFontColor CMarkerView::eGetDefaultColour(EG1T kind)
{
    return static_cast<int32_t>(kind) == kPlateKindWithOwnColour ? kPlateColour42 : kPlateColour;
}

// The clock is scaled to 32 phases a second and wrapped: 1.5 seconds is frame 48, phase 16, and a
// full second is back at phase 0.
int32_t CMarkerView::nGetKazariPhase(float clock)
{
    const int32_t frame = static_cast<int32_t>(clock * static_cast<float>(kKazariPeriod));
    return frame % kKazariPeriod;
}

void CMarkerView::Create(uint32_t id, uint32_t priority, const CREGION& region, EG1T kind, CField* parent,
                         ovra::IMemoryAllocator* allocator)
{
    allocator = pWidgetAllocator(allocator);
    m_uiPriority = priority;
    m_rgRegion = region;
    // Held until Destroy, so that later SetMarkerBase calls can draw from parts 456 to 464
    // whatever the plate's own kind is.
    if (m_nKeepGroup35 != 0) {
        LayoutHelper::LoadParts(kGroup35, 1);
    }
    CView::Create(id, priority, region, parent, allocator);
    const CNPOINT size(region.width, region.height);
    m_pCaption = pNewWidgetObject<CFontSprite>(allocator);
    if (m_pCaption != nullptr) {
        m_pCaption->bInitialize(CNPOINT(0, 0), priority + 2, size, this, allocator);
    }
    CreateBaseSprite(CREGION(0, 0, region.width, region.height));
    m_pBaseSurface = CQuorSurface::pNewFromAllocator(allocator);
    // When the image cannot be made the pointer goes back to null, and the later null checks treat
    // the marker as one without a plate.
    if (m_pBaseSurface != nullptr &&
        !m_pBaseSurface->bCreateEmptyImage(size.x, size.y, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        m_pBaseSurface->Clear();
        m_pBaseSurface = nullptr;
    }
    SetBaseSpriteSurface(m_pBaseSurface);
    SetBaseSpriteSurfaceRegion(CREGION(0, 0, size.x, size.y));
    // Has to follow the caption's creation, since SetMarkerBase returns at once without a caption
    // sprite. The reset argument replaces the initial colour 0 by the kind's colour.
    SetMarkerBase(kind, 1);
    if (m_nKazariKind != 0) {
        // This load is paired with the release in Destroy, which works out the group again from
        // m_nKazariKind; changing the kind in between would release a different group.
        LayoutHelper::LoadParts(eKazariGroup(m_nKazariKind), 1);
        m_pDecoration = pNewWidgetObject<CImageSprite>(allocator);
        if (m_pDecoration != nullptr) {
            m_pDecoration->bInitialize(CNPOINT(0, 0), priority + 3, size, this, nullptr, nullptr, nullptr, 0, 0,
                                       allocator, 1);
            m_pDecoration->rGetDrawParameter().eDrawType = static_cast<DRAW_TYPE>(2);
            CQuorSurface* surface = m_pDecoration->pGetOwnSurface();
            if (surface != nullptr) {
                surface->DrawFillClear(0);
                const int32_t first = nKazariFirst(m_nKazariKind);
                LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(first + 8),
                                               surface, CREGION(0, 0, size.x, size.y), 1, allocator,
                                               static_cast<DRAW_TYPE>(3), 0);
            }
            // Starts hidden; Update decides on each call whether it shows.
            m_pDecoration->SetVisible(0);
        }
    }
}

void CMarkerView::SetMarkerBase(EG1T kind, int32_t reset)
{
    if (m_pCaption == nullptr) {
        return;
    }
    // Wiped before the kind is looked up, so an unknown kind ends as an empty plate while the
    // caption's text and colour stay as they were.
    if (m_pBaseSurface != nullptr) {
        m_pBaseSurface->DrawFillClear(0);
    }
    int32_t first = 0;
    int32_t last = 0;
    if (!bGetPlateParts(kind, first, last)) {
        return;
    }
    bool redraw = false;
    // For skill 18 with an officer set, the caption text is replaced whichever way the test goes;
    // the plate parts change only when IsGetShinsan holds. This overwrites a text given earlier
    // through SetString, so the order of the two calls matters.
    if (m_pcPerson != nullptr && m_Balloon.nKind == MARKER_BALLOON_SKILL && m_Balloon.nIndex == kShinsanSkill) {
        if (m_pcPerson->IsGetShinsan()) {
            std::snprintf(m_szText, sizeof(m_szText), "%s", kShinsan);
            first = kShinsanFirst;
            last = kShinsanLast;
        } else {
            std::snprintf(m_szText, sizeof(m_szText), "%s", kGunshi);
        }
        redraw = true;
    }
    // With reset 0 a colour chosen through SetFontColor survives the change of plate. The caption
    // is redrawn only if its text was replaced or its colour really changes.
    if (reset != 0) {
        const EFontColor colour = eGetDefaultColour(kind);
        redraw = redraw || colour != m_eColour;
        m_eColour = colour;
    }
    // The group is needed only while the parts are copied into the marker's own surface, so it is
    // released right after the composition.
    LayoutHelper::LoadParts(kind, 1);
    CQuorSurface* base = m_pBaseSurface;
    if (base != nullptr) {
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(last), base,
                                       CREGION(0, 0, m_rgRegion.width, m_rgRegion.height), 1, pGetAllocator(),
                                       static_cast<DRAW_TYPE>(2), 0);
    }
    LayoutHelper::LoadParts(kind, 0);
    if (redraw) {
        DrawCaption();
    }
}

void CMarkerView::DrawCaption()
{
    if (m_pCaption == nullptr) {
        return;
    }
    // An empty buffer is passed as a null text instead of an empty string.
    LayoutHelper::STextSpriteInfo info{m_szText[0] != '\0' ? m_szText : nullptr, TEXT_LOCATE_CENTER, m_eColour, 0};
    LayoutHelper::SetTextSpriteInfo(m_pCaption, info, static_cast<EFontType>(0));
}

void CMarkerView::SetString(const char* text)
{
    std::snprintf(m_szText, sizeof(m_szText), "%s", text != nullptr ? text : "");
    // The copy stops at 127 bytes, which can split a multi-byte character; the half left at the
    // end is cut off before drawing.
    CutAtCharacterBoundary(m_szText);
    DrawCaption();
}

// The colour lasts until the next call here or a SetMarkerBase with reset.
void CMarkerView::SetFontColor(EFontColor colour)
{
    m_eColour = colour;
    DrawCaption();
}

void CMarkerView::SetKazariAnime(int32_t frame)
{
    if (m_pDecoration != nullptr && m_nKazariKind != 0) {
        LayoutHelper::SetFocusAnimeAlphaAndColor(m_pDecoration, frame, kKazariPeriod, 255, 197, 90, 64);
    }
}

void CMarkerView::Update(float seconds)
{
    if (m_pDecoration != nullptr && m_nKazariKind != 0) {
        // Worked out anew on each update, so changes to the shown flag or the view's visibility
        // reach the decoration at the next update.
        m_pDecoration->SetVisible(isVisible() && m_nKazariShown != 0 ? 1 : 0);
        // The clock also runs while the decoration is hidden, so the pulse reappears in mid-course
        // instead of starting over. A step of 0.25 seconds advances it by 8 phases.
        m_fKazariClock += seconds;
        SetKazariAnime(nGetKazariPhase(m_fKazariClock));
    }
    CView::Update(seconds);
}

void CMarkerView::Render(CQuorSurface* target, CNPOINT offset) const
{
    if (target == nullptr) {
        return;
    }
    const CREGION from(0, 0, m_rgRegion.width, m_rgRegion.height);
    const CREGION to(m_rgRegion.x + offset.x, m_rgRegion.y + offset.y, m_rgRegion.width, m_rgRegion.height);
    // The list order is the drawing order: the caption has to come second to lie over the plate.
    // The decoration is left out of this copy.
    for (CQuorSurface* surface : {m_pBaseSurface, m_pCaption != nullptr ? m_pCaption->pGetOwnSurface() : nullptr}) {
        if (surface != nullptr) {
            LayoutHelper::DrawSurface(target, surface, from, to, 255, static_cast<DRAW_ACCESS_MODE>(0),
                                      static_cast<DRAW_TYPE>(2));
        }
    }
}

void CMarkerView::Render(CQuorSurface* target, CREGION region, const char* text, EG1T kind,
                         ovra::IMemoryAllocator* allocator, EFontColor colour)
{
    int32_t first = 0;
    int32_t last = 0;
    // Rejected before anything is loaded, so the load and release below stay paired.
    if (target == nullptr || static_cast<int32_t>(kind) == kPlateKindNotRendered ||
        !bGetPlateParts(kind, first, last)) {
        return;
    }
    // -1 is a marker for "no colour given", not a colour, and must be replaced before the text is
    // drawn.
    if (static_cast<int32_t>(colour) == -1) {
        colour = eGetDefaultColour(kind);
    }
    LayoutHelper::LoadParts(kind, 1);
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(last), target, region,
                                   1, allocator, static_cast<DRAW_TYPE>(3), 0);
    LayoutHelper::LoadParts(kind, 0);
    LayoutHelper::DrawTextInRegion(target, CREGION(region.x, region.y, region.width, region.height), text,
                                   TEXT_LOCATE_CENTER, colour, static_cast<EFontType>(0));
}

void CMarkerView::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    // The caption is a sprite of its own and has to be switched with the view. The decoration is
    // not touched here because Update reads isVisible for it.
    if (m_pCaption != nullptr) {
        m_pCaption->SetVisible(visible);
    }
}

void CMarkerView::SetAlpha(uint8_t alpha)
{
    CView::SetAlpha(alpha);
    if (pcGetBaseSprite() != nullptr) {
        pcGetBaseSprite()->SetAlpha(alpha);
    }
    // The decoration is left out, since its alpha belongs to the pulse set by SetKazariAnime.
    if (m_pCaption != nullptr) {
        m_pCaption->SetAlpha(alpha);
    }
}

void CMarkerView::SetAreaSize(const CNPOINT& size)
{
    if (m_pCaption != nullptr) {
        m_pCaption->SetAreaSize(size);
    }
    CView::SetAreaSize(size);
}

void CMarkerView::OnSetFocus()
{
    m_Balloon.Show(*this, false);
    CView::OnSetFocus();
}

void CMarkerView::OnMouseMove(EVENT_DATA* /*event*/)
{
    m_Balloon.Show(*this, false);
    CView::OnSetFocus();
}

void CMarkerView::OnKillFocus()
{
    m_Balloon.Hide();
    CView::OnKillFocus();
}

bool CMarkerView::bAddToManager()
{
    // The caption and decoration are added apart from the view; only the view's own result is
    // returned.
    if (m_pCaption != nullptr) {
        m_pCaption->bAddToManager();
    }
    if (m_pDecoration != nullptr) {
        m_pDecoration->bAddToManager();
    }
    return CView::bAddToManager();
}

void CMarkerView::Destroy()
{
    // Fetched first, while the view is still whole, because the deletions below need it before
    // CView::Destroy runs.
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    if (m_nKazariKind != 0 && m_pDecoration != nullptr) {
        m_pDecoration->Terminate();
        DeleteWidgetObject(m_pDecoration, allocator);
        LayoutHelper::LoadParts(eKazariGroup(m_nKazariKind), 0);
    }
    if (m_pCaption != nullptr) {
        m_pCaption->Terminate();
        DeleteWidgetObject(m_pCaption, allocator);
    }
    if (m_pBaseSurface != nullptr) {
        // The base sprite goes before the surface it shows is cleared, so it is not left pointing
        // at a dead image.
        DestroyBaseSprite();
        m_pBaseSurface->Clear();
        m_pBaseSurface = nullptr;
        if (m_nKeepGroup35 != 0) {
            LayoutHelper::LoadParts(kGroup35, 0);
            // Cleared so that a second Destroy, such as the one from the destructor, does not
            // release the group twice.
            m_nKeepGroup35 = 0;
        }
    }
    CView::Destroy();
}

// ---- the image marker ----

CMarkerView2::~CMarkerView2() { CMarkerView2::Destroy(); }

void CMarkerView2::Create(uint32_t id, uint32_t priority, const CREGION& region, ESurfaceParts part, CField* parent,
                          ovra::IMemoryAllocator* allocator)
{
    allocator = pWidgetAllocator(allocator);
    m_uiPriority = priority;
    m_rgRegion = region;
    CView::Create(id, priority, region, parent, allocator);
    CreateBaseSprite(CREGION(0, 0, region.width, region.height));
    // The surface belongs to the parts manager. Nothing here loads the part's group, so the caller
    // has to have it loaded; otherwise the marker may end up without a picture.
    CQuorSurface* surface = pGetPartsMgr() != nullptr ? pGetPartsMgr()->pGetParts(part, nullptr) : nullptr;
    SetBaseSpriteSurface(surface);
    if (surface != nullptr) {
        // Create shows the whole surface, while SetImageID narrows the sprite to the place of its
        // part.
        SetBaseSpriteSurfaceRegion(CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()));
    }
}

void CMarkerView2::SetImageID(ESurfaceParts part)
{
    CREGION at;
    CQuorSurface* surface = pGetPartsMgr() != nullptr ? pGetPartsMgr()->pGetParts(part, &at) : nullptr;
    SetBaseSpriteSurface(surface);
    SetBaseSpriteSurfaceRegion(at);
}

void CMarkerView2::SetVisible(int32_t visible)
{
    // Recorded even while the master flag is off: SetVisible(1) then shows nothing, but a later
    // SetVisibleMaster(1) brings the marker up.
    m_nRequested = visible != 0 ? 1 : 0;
    if (m_nMaster != 0 || visible == 0) {
        CView::SetVisible(visible);
    }
}

void CMarkerView2::SetVisibleMaster(int32_t visible)
{
    m_nMaster = visible != 0 ? 1 : 0;
    const int32_t shown = m_nMaster != 0 ? m_nRequested : 0;
    // Calls the base directly, because going through the override would overwrite the remembered
    // request with the master's result.
    CView::SetVisible(shown);
    CView::SetEnable(shown);
}

void CMarkerView2::Render(CQuorSurface* target, CNPOINT offset) const
{
    CQuorSurface* surface = pcGetBaseSpriteSurface();
    if (target == nullptr || surface == nullptr) {
        return;
    }
    LayoutHelper::DrawSurface(target, surface, CREGION(0, 0, m_rgRegion.width, m_rgRegion.height),
                              CREGION(m_rgRegion.x + offset.x, m_rgRegion.y + offset.y, m_rgRegion.width,
                                      m_rgRegion.height),
                              255, static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
}

void CMarkerView2::OnSetFocus()
{
    m_Balloon.Show(*this, false);
    CView::OnSetFocus();
}

void CMarkerView2::OnMouseMove(EVENT_DATA* event)
{
    // Pointing raises the balloon above the rest; gaining focus shows it without raising it.
    m_Balloon.Show(*this, true);
    CView::OnMouseMove(event);
}

void CMarkerView2::OnKillFocus()
{
    m_Balloon.Hide();
    CView::OnKillFocus();
}

void CMarkerView2::Destroy()
{
    // Only the sprite is given up. The surface is borrowed from the parts manager and must not be
    // cleared here.
    DestroyBaseSprite();
    CView::Destroy();
}
