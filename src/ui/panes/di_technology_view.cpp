// The technology box: its background, pips and name, their redraw for a force, and its balloon.
#include "ui/panes/di_technology_view.h"

#include "gamedata/game_data.h"
#include "gamedata/realm/force.h"
#include "gamedata/technology.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/panes/balloon_info.h"
#include "ui/panes/pane_sprite_loops.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace di_technology_view_cpp {

// Shows how one force stands in one technology, as a background, a name and a row of level pips.
// Create draws three pip pictures that the pip sprites share; UpdateTechnology stores the
// technology and force, and UpdateVisible reads the force's levels and gives each sprite the
// matching picture. SetVisible ends in UpdateVisible, because showing the sprites alike would also
// show pips beyond the maximum. Focus and mouse movement fill the shared balloon from the same two
// records, and Render draws the box directly into a surface.
constexpr int32_t kPipWidth = 24;
constexpr int32_t kPipHeight = 16;
constexpr CREGION kNameRegion(33, 6, 80, 20);
constexpr int32_t kBalloonTechnology = 14;

// Pips are 24 wide but stand 21 apart, so neighbours overlap by 3. Pip 0 starts at x = 22 and pip
// 4 at 106, ending at 130 inside the 144 wide box.
CREGION rcPip(int32_t k) { return CREGION(22 + 21 * k, 27, kPipWidth, kPipHeight); }

}  // namespace di_technology_view_cpp

using namespace di_technology_view_cpp;

CDITechnologyView::~CDITechnologyView() { Destroy(); }

// Below base a pip is held or lost, and max is not consulted; from base upward only max decides.
// With base 3, current 2 and max 5, pips 0 and 1 are held, pip 2 is lost, and pips 3 and 4 are
// available. A current level above base adds no held pips.
CDITechnologyView::EPip CDITechnologyView::ePip(int32_t k, int32_t base, int32_t current, int32_t max)
{
    if (k < base) {
        return current < base && k >= current ? PIP_LOST : PIP_HELD;
    }
    return k < max ? PIP_AVAILABLE : PIP_NONE;
}

bool CDITechnologyView::Create(uint32_t id, uint32_t priority, const CREGION& region, CTechnology* technology,
                               CField* parent, ovra::IMemoryAllocator* allocator)
{
    m_pcTechnology = technology;
    m_pAllocator = pWidgetAllocator(allocator);
    m_rcBox = region;
    CView::Create(id, priority, region, parent, m_pAllocator);
    // Without a technology the view exists but has no base, pips or name, so the other methods
    // test those pointers before use.
    if (technology == nullptr) {
        return true;
    }
    // The base: the category's background with the cursor frame.
    m_pBase = pNewWidgetSurface(m_pAllocator);
    if (m_pBase != nullptr && CreateBaseSprite(CREGION(0, 0, region.width, region.height)) &&
        m_pBase->bCreateEmptyImage(region.width, region.height, m_pAllocator,
                                   static_cast<ovra::OVRA_PIXEL_FORMAT>(9), 1)) {
        m_pBase->DrawFillClear(0);
        const int32_t category = technology->nGetKind();
        // Kinds 3 and 4 have their own backgrounds; any other kind gets part 1099.
        const int32_t part = category == 3 ? 1097 : category == 4 ? 1098 : 1099;
        // The background is inset by 2 on each side, 140 x 44 in a 144 x 48 box, and the cursor
        // frame is added after it over the full area.
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(part), m_pBase,
                                            CREGION(2, 2, region.width - 4, region.height - 4),
                                            static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(0));
        LayoutHelper::AddCursorAndAlphaTest(m_pBase, CREGION(0, 0, region.width, region.height), m_pAllocator, 0, 1);
        SetBaseSpriteSurface(m_pBase);
        SetBaseSpriteSurfaceRegion(CREGION(0, 0, region.width, region.height));
    } else if (m_pBase != nullptr) {
        // A failed base is released but does not stop Create; the pips and the name are still
        // built.
        ReleaseShownSurface(pcGetBaseSprite(), m_pBase);
    }
    // Both groups stay loaded just for the loop below, which copies the pip pictures into surfaces
    // of their own.
    LayoutHelper::LoadParts(static_cast<EG1T>(95), 1);
    LayoutHelper::LoadParts(static_cast<EG1T>(282), 1);
    for (int32_t i = 0; i < 3; ++i) {
        CQuorSurface* pip = pNewWidgetSurface(m_pAllocator);
        if (pip == nullptr || !pip->bCreateEmptyImage(kPipWidth, kPipHeight, m_pAllocator,
                                                      static_cast<ovra::OVRA_PIXEL_FORMAT>(9), 1)) {
            ReleaseShownSurface(nullptr, pip);
            continue;
        }
        pip->DrawFillClear(0);
        // The index i is also the EPip value, so kaPipPart must keep the order available, held,
        // lost for UpdateVisible to pick the right surface.
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kaPipPart[i]), pip,
                                            CREGION(0, 0, kPipWidth, kPipHeight), static_cast<DRAW_TYPE>(2),
                                            static_cast<DRAW_ACCESS_MODE>(0));
        m_apPipSurface[i] = pip;
    }
    LayoutHelper::LoadParts(static_cast<EG1T>(282), 0);
    LayoutHelper::LoadParts(static_cast<EG1T>(95), 0);
    for (int32_t k = 0; k < kPipNum; ++k) {
        CImageSprite* sprite = pNewWidgetObject<CImageSprite>(m_pAllocator);
        const CREGION at = rcPip(k);
        // Each sprite starts with the available picture as a placeholder until UpdateVisible runs.
        // If that picture is missing, no pip sprites are made at all.
        if (sprite == nullptr || m_apPipSurface[0] == nullptr ||
            !sprite->bCreate(m_apPipSurface[0], priority + 2, this, static_cast<DRAW_TYPE>(2))) {
            DeleteWidgetObject(sprite, m_pAllocator);
            continue;
        }
        sprite->SetSrcRegion(CREGION(0, 0, kPipWidth, kPipHeight));
        // The sprite is a child of this view, so its place is given relative to the box.
        sprite->SetArea(at);
        sprite->SetVisible(1);
        m_apcPip[k] = sprite;
    }
    m_pcName = pNewWidgetObject<CFontSprite>(m_pAllocator);
    if (m_pcName != nullptr &&
        m_pcName->bInitialize(CNPOINT(kNameRegion.x, kNameRegion.y), priority + 3,
                              CNPOINT(kNameRegion.width, kNameRegion.height), this, m_pAllocator)) {
        LayoutHelper::STextSpriteInfo info{technology->strGetName(), TEXT_LOCATE_CENTER, static_cast<EFontColor>(0), 0};
        LayoutHelper::SetTextSpriteInfo(m_pcName, info, static_cast<EFontType>(0));
    } else {
        DeleteWidgetObject(m_pcName, m_pAllocator);
    }
    return true;
}

void CDITechnologyView::UpdateTechnology(CTechnology* technology, CForce* force)
{
    // Both records are stored before SetVisible, which already redraws from them through
    // UpdateVisible.
    m_pcTechnology = technology;
    m_pcForce = force;
    SetVisible(technology != nullptr && force != nullptr ? 1 : 0);
    UpdateVisible();
}

void CDITechnologyView::UpdateVisible()
{
    // A hidden box must stop here, because the loop below turns pip sprites on one by one.
    if (!isVisible() || m_pcTechnology == nullptr || m_pcForce == nullptr) {
        return;
    }
    const int32_t t = static_cast<int32_t>(m_pcTechnology->eGetIndex());
    const int32_t base = m_pcForce->nGetTechnologyLevelBase(t);
    const int32_t current = m_pcForce->nGetTechnologyLevel(t);
    const int32_t max = m_pcForce->nGetMaxTechnologyLevel(t);
    for (int32_t k = 0; k < kPipNum; ++k) {
        // The state is recorded even when the sprite is missing, so eGetPip still answers for that
        // pip.
        m_aePip[k] = ePip(k, base, current, max);
        CImageSprite* sprite = m_apcPip[k];
        if (sprite == nullptr) {
            continue;
        }
        // PIP_NONE is -1 and must leave the loop before the value is used as an index into
        // m_apPipSurface.
        if (m_aePip[k] == PIP_NONE) {
            sprite->SetVisible(0);
            continue;
        }
        // If the wanted picture could not be made, the sprite keeps the one it had.
        if (m_apPipSurface[m_aePip[k]] != nullptr) {
            sprite->SetSurface(m_apPipSurface[m_aePip[k]]);
        }
        sprite->SetVisible(1);
    }
    if (m_pcName != nullptr) {
        LayoutHelper::STextSpriteInfo info{m_pcTechnology->strGetName(), TEXT_LOCATE_CENTER,
                                           static_cast<EFontColor>(0), 0};
        LayoutHelper::SetTextSpriteInfo(m_pcName, info, static_cast<EFontType>(0));
    }
}

void CDITechnologyView::SetVisible(int32_t visible)
{
    for (CImageSprite* pip : m_apcPip) {
        if (pip != nullptr) {
            pip->SetVisible(visible);
        }
    }
    if (m_pcName != nullptr) {
        m_pcName->SetVisible(visible);
    }
    // The view's own flag has to be set before UpdateVisible, which checks isVisible. When
    // showing, that call then hides the pips at or above the force's maximum again.
    CView::SetVisible(visible);
    UpdateVisible();
}

void CDITechnologyView::ShowBalloon()
{
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    if (balloon == nullptr || m_pcTechnology == nullptr || m_pcForce == nullptr) {
        return;
    }
    // The balloon is not a child of this box, so it gets the absolute position together with the
    // box's size.
    const CNPOINT at = ptGetAreaPosAbs();
    balloon->SetTargetRegion(CREGION(at.x, at.y, rcGetArea().width, rcGetArea().height));
    balloon->SetBalloonType(kBalloonTechnology);
    balloon->SetData_Technology(m_pcTechnology->eGetIndex(), m_pcForce);
    balloon->UpdateData();
    // Shown last, after the type, data and update calls, so that it appears with this technology's
    // content.
    balloon->SetVisible(1);
}

void CDITechnologyView::OnSetFocus()
{
    ShowBalloon();
    CView::OnSetFocus();
}

void CDITechnologyView::OnMouseMove(EVENT_DATA* /*event*/)
{
    ShowBalloon();
    CView::OnSetFocus();
}

void CDITechnologyView::OnKillFocus()
{
    // Hidden without testing the technology or force, so the balloon also goes away if they were
    // cleared while it was showing.
    if (CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon()) {
        balloon->SetVisible(0);
    }
    CView::OnKillFocus();
}

void CDITechnologyView::EventHandle(SEventRecord& /*record*/) {}

void CDITechnologyView::Destroy()
{
    DropTerminated(m_pcName, m_pAllocator);
    // The pip sprites share the three surfaces, so the sprites are dropped before the surfaces
    // they show. The base surface likewise goes before its sprite is destroyed.
    DropEachTerminated(m_apcPip, m_pAllocator);
    for (CQuorSurface*& surface : m_apPipSurface) {
        ReleaseShownSurface(nullptr, surface);
    }
    if (m_pBase != nullptr) {
        ReleaseShownSurface(pcGetBaseSprite(), m_pBase);
    }
    DestroyBaseSprite();
}

bool CDITechnologyView::bAddToManager()
{
    AddSprites(m_apcPip);
    if (m_pcName != nullptr) {
        m_pcName->bAddToManager();
    }
    // Only the view's own result is returned; whether the pips or the name could be added is not
    // reported.
    return CView::bAddToManager();
}

bool CDITechnologyView::bRemoveFromManager()
{
    RemoveSprites(m_apcPip);
    if (m_pcName != nullptr) {
        m_pcName->bRemoveFromManager();
    }
    return CView::bRemoveFromManager();
}

void CDITechnologyView::Render(CQuorSurface* target, CNPOINT offset) const
{
    if (m_pcTechnology == nullptr || m_pcForce == nullptr || target == nullptr) {
        return;
    }
    // The box comes from the region given to Create. With the box at (10, 10) and offset (5, 0),
    // pip 1 at (43, 27) is drawn at (58, 37).
    const CREGION box(m_rcBox.x + offset.x, m_rcBox.y + offset.y, m_rcBox.width, m_rcBox.height);
    auto draw = [&](CQuorSurface* source, const CREGION& from, const CREGION& inside) {
        if (source != nullptr) {
            LayoutHelper::DrawSurface(target, source, from,
                                      CREGION(box.x + inside.x, box.y + inside.y, inside.width, inside.height), 255,
                                      static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
        }
    };
    draw(m_pBase, CREGION(0, 0, m_rcBox.width, m_rcBox.height), CREGION(0, 0, m_rcBox.width, m_rcBox.height));
    // The maximum is read from the force at each call, while the pip pictures are those chosen by
    // the last UpdateVisible.
    const int32_t max = m_pcForce->nGetMaxTechnologyLevel(static_cast<int32_t>(m_pcTechnology->eGetIndex()));
    for (int32_t k = 0; k < kPipNum && k < max; ++k) {
        if (m_apcPip[k] != nullptr) {
            draw(m_apcPip[k]->pGetSurface(), CREGION(0, 0, kPipWidth, kPipHeight), rcPip(k));
        }
    }
    if (m_pcName != nullptr) {
        draw(m_pcName->pGetSurface(), CREGION(0, 0, kNameRegion.width, kNameRegion.height), kNameRegion);
    }
}
