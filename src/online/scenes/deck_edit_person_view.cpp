// A deck place: its card button's six state images, the three value rows, the tactic plate and the
// skill and tactic balloons.
#include "online/scenes/deck_edit_person_view.h"

#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/net_user_card.h"
#include "online/scenes/online_base_view.h"
#include "online/scenes/online_scene_deck_edit.h"
#include "startup/newgame/newgame_view_parts.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace deck_edit_person_view_cpp {

using newgame_parts::Drop;
using newgame_parts::DropRow;
using newgame_parts::DropView;
using newgame_parts::pszMessage;

// Shows one card record as a button with six prepared images, three value rows and a tactic plate,
// and passes the player's actions on to the scene. Create builds the parts in their empty look;
// after that the owner sets the record and the scene and calls Update, which redraws everything
// from the record. Events arrive by view id: a push or a removal goes to the scene, while focus
// fills the one balloon shared through its manager. The record and the scene are borrowed and may
// be null, so they are tested before use.
constexpr int32_t kGroupsPlace[] = {95, 111, 110, 68};
const CREGION kButtonPlace(0, 0, 166, 240);
// The card ends at y 10 + 220 = 230, where the first value row begins.
const CREGION kCardAt(12, 10, 144, 220);
// 320 + 36 = 356, so the plate ends exactly at the bottom of the view.
const CREGION kPlateRegionPlace(9, 320, 150, 36);
constexpr int32_t kValueY[3] = {230, 260, 290};
// Leadership, war ability, intelligence.
constexpr const char* kValueCaption[3] = {"\x93\x9d\x97\xa6", "\x95\x90\x97\xcd", "\x92\x6d\x97\xcd"};
constexpr CParamView2::SLayoutParam kValueLayout{10, 70, 0, 80, 60, 2, 0};
constexpr int32_t kEmptyPart = 1609;
constexpr int32_t kEmptyDisabledPart = 1610;
constexpr int32_t kPlateFirstPlace = 667;
constexpr int32_t kPlateLastPlace = 675;
constexpr int32_t kMesDisabled = 6676;
constexpr uint32_t kDarkColour = 0x40202020;
constexpr int32_t kSeRemoved = 3;
constexpr int32_t kSeNothing = 5;
constexpr int32_t kSkills = 5;
constexpr int32_t kBalloonLeft = -208;
constexpr int32_t kBalloonRight = 140;
constexpr int32_t kBalloonUp = -80;

// Returns a cleared surface that the caller must release with Clear, or null when the object or
// its image cannot be had; callers go on without the picture.
CQuorSurface* pNewSurface(const CNPOINT& size, ovra::IMemoryAllocator* a)
{
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(a);
    if (surface != nullptr && !surface->bCreateEmptyImage(size.x, size.y, a, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        surface->Clear();
        return nullptr;
    }
    if (surface != nullptr) {
        surface->DrawFillClear(0);
    }
    return surface;
}

}  // namespace deck_edit_person_view_cpp

using namespace deck_edit_person_view_cpp;

// The qualified call runs this class's own Destroy. Surfaces released by an earlier Destroy are
// null by then and are skipped.
CDeckEditPersonView::~CDeckEditPersonView() { CDeckEditPersonView::Destroy(); }

void CDeckEditPersonView::Create(const CNPOINT& position, uint32_t id, uint32_t priority,
                                 ovra::IMemoryAllocator* allocator, CField* parent)
{
    ovra::IMemoryAllocator* a = pWidgetAllocator(allocator);
    // The base view comes first: CreateButton takes its allocator, id and priority from it.
    CView::Create(id, priority, CREGION(position.x, position.y, kSize.x, kSize.y), parent, a);
    // These groups stay loaded until Destroy; the empty card picture drawn by CreateButton needs
    // them.
    newgame_parts::LoadGroups(kGroupsPlace, 1);
    CreateButton();
    m_pcPlate = pNewWidgetObject<CView>(a);
    if (m_pcPlate != nullptr) {
        // The button takes id + 1 and the plate id + 2; EventHandle tells the two apart by these
        // ids.
        m_pcPlate->Create(id + 2, priority + 2, kPlateRegionPlace, this, a);
        m_pcPlateSurface = pNewSurface(CNPOINT(kPlateRegionPlace.width, kPlateRegionPlace.height), a);
        m_pcPlate->CreateBaseSprite(CREGION(0, 0, kPlateRegionPlace.width, kPlateRegionPlace.height));
        m_pcPlate->SetBaseSpriteSurface(m_pcPlateSurface);
        m_pcPlate->SetBaseSpriteSurfaceRegion(CREGION(0, 0, kPlateRegionPlace.width, kPlateRegionPlace.height));
        // The text hangs on the plate and lies one priority above it, so without a plate there is
        // no text either.
        m_pcTacticText = newgame_parts::pMakeText(m_pcPlate, a, CREGION(0, 8, kPlateRegionPlace.width, 20), priority + 3);
    }
    for (int32_t i = 0; i < 3; ++i) {
        m_apcValue[i] =
            newgame_parts::pMakeRow(this, a, 0, priority + 2, CREGION(9, kValueY[i], 150, 36), kValueLayout, kValueCaption[i]);
    }
    // No card is normally set yet, so this draws the bare plate and an empty tactic.
    UpdateSprite();
}

void CDeckEditPersonView::CreateButton()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    // The state surfaces belong to this view, not to the button, and last from here to Destroy;
    // SetUserCardButton only repaints them.
    for (CQuorSurface*& state : m_apcState) {
        state = pNewSurface(kButtonSize, a);
    }
    m_pcButton = pNewWidgetObject<CQuorNarButton>(a);
    if (m_pcButton == nullptr) {
        return;
    }
    m_pcButton->SetCursorButtonFlag(1, nullptr);
    m_pcButton->Create(uiGetId() + 1, uiGetPriority() + 1, kButtonPlace, this, a);
    m_pcButton->SetViewFlag(kFlagPassEvent, true);
    m_pcButton->SetDisableMsg(pszMessage(kMesDisabled));
    AddView(m_pcButton);
    // A negative card number stands for an empty place, so the button has a picture before the
    // first Update.
    SetUserCardButton(-1);
}

// Draws the card, or the empty place for a negative number, once into a temporary picture and
// builds all six button states from it. The part groups must be loaded when this runs; Create and
// Update see to that.
void CDeckEditPersonView::SetUserCardButton(int32_t card)
{
    if (m_pcButton == nullptr) {
        return;
    }
    ovra::IMemoryAllocator* a = pGetAllocator();
    const bool has = card >= 0;
    // A card picture has the card's own size and is moved to the card's corner below; the empty
    // picture is as large as the button, already has its part in place, and is copied corner to
    // corner.
    const CNPOINT size = has ? LayoutHelper::ptGetCardSurfaceSize(LayoutHelper::CARD_SIZE_PARAM) : kButtonSize;
    CQuorSurface* picture = pNewSurface(size, a);
    if (picture != nullptr) {
        if (has) {
            LayoutHelper::CreateCardSurfaceWithParam(static_cast<ENetUserCard>(card), picture, a);
        } else {
            LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kEmptyPart), picture, kCardAt,
                                                static_cast<DRAW_TYPE>(0), static_cast<DRAW_ACCESS_MODE>(1));
        }
    }
    const CREGION from(0, 0, size.x, size.y);
    const CREGION to = has ? CREGION(kCardAt.x, kCardAt.y, size.x, size.y) : from;
    for (int32_t s = 0; s < 6; ++s) {
        CQuorSurface* state = m_apcState[s];
        if (state == nullptr) {
            continue;
        }
        // The states keep their pixels between calls, so without this the previous card would
        // remain around or under the new one.
        state->DrawFillClear(0);
        // States 0 to 3 share the plain picture. States 4 and 5 are the dark look: an empty place
        // has a part of its own for it, and a card is drawn again with the dark colour.
        if (s < 4) {
            if (picture != nullptr) {
                state->DrawSurfaceCopy(picture, from, to, 0);
            }
        } else if (!has) {
            CREGION own;
            LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kEmptyDisabledPart), state,
                                                CREGION(kCardAt.x, kCardAt.y, kCardAt.width, kCardAt.height),
                                                static_cast<DRAW_TYPE>(0), static_cast<DRAW_ACCESS_MODE>(1));
        } else if (picture != nullptr) {
            state->DrawSurface(picture, from, to, 255, kDarkColour, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1),
                               static_cast<DRAW_TYPE>(2), 0);
        }
    }
    if (picture != nullptr) {
        // The states hold their own pixels by now, so the temporary picture can go.
        picture->Clear();
    }
    CQuorSurface* const* states = m_apcState;
    // The button must be given the images again after each repaint; then it is drawn in state 0.
    m_pcButton->MakeButtonSurface(states, nullptr);
    m_pcButton->DrawButton(0);
}

// Call this after the record or its card has changed: nothing here watches the record. Without a
// card the button turns to the empty picture and the three values become blank.
void CDeckEditPersonView::Update(int32_t pushable)
{
    const CNetUserCard* card = m_pParam != nullptr ? m_pParam->pcCard : nullptr;
    // Each load with 1 is matched by one with 0. The pair encloses only the button's drawing;
    // UpdateSprite loads the group it needs itself.
    newgame_parts::LoadGroups(kGroupsPlace, 1);
    SetUserCardButton(card != nullptr ? card->nGetSlot() : -1);
    newgame_parts::LoadGroups(kGroupsPlace, 0);
    for (int32_t i = 0; i < 3; ++i) {
        if (m_apcValue[i] == nullptr) {
            continue;
        }
        if (card == nullptr) {
            m_apcValue[i]->set_right("");
        } else {
            // The order must match the captions: row 0 leadership, row 1 war ability, row 2
            // intelligence.
            m_apcValue[i]->set_right(i == 0 ? card->nGetCardTousotsu() : i == 1 ? card->nGetCardBuryoku()
                                                                                : card->nGetCardChiryoku());
        }
    }
    UpdateSprite();
    if (m_pcButton != nullptr) {
        // Set last, after the button has been rebuilt and drawn in state 0.
        m_pcButton->SetPushable(pushable);
    }
}

void CDeckEditPersonView::UpdateSprite()
{
    if (m_pcPlateSurface != nullptr) {
        m_pcPlateSurface->DrawFillClear(0);
        LayoutHelper::LoadParts(static_cast<EG1T>(68), 1);
        // The plate is put together from the nine parts 667 to 675, stretched over its 150 x 36
        // surface.
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kPlateFirstPlace), static_cast<ESurfaceParts>(kPlateLastPlace),
                                       m_pcPlateSurface, CREGION(0, 0, kPlateRegionPlace.width, kPlateRegionPlace.height), 1,
                                       pGetAllocator(), static_cast<DRAW_TYPE>(1), 0);
        LayoutHelper::LoadParts(static_cast<EG1T>(68), 0);
    }
    // Emptied first, so a place without a card or with a negative tactic number shows no text left
    // from the card before.
    m_szTactic[0] = '\0';
    const CNetUserCard* card = m_pParam != nullptr ? m_pParam->pcCard : nullptr;
    if (card != nullptr && static_cast<int32_t>(card->eGetCardTactics()) >= 0) {
        const char* name = card->strGetCardTacticsName();
        // The cost is shown in tenths, rounded down: a need of 30 gives "/3", and 35 gives "/3"
        // too. A name too long for the 64 bytes is cut, and the cost at the end is lost first.
        std::snprintf(m_szTactic, sizeof(m_szTactic), "%s/%d", name != nullptr ? name : "",
                      static_cast<int>(card->nGetCardNeedPoint() / 10));
    }
    newgame_parts::DrawText(m_pcTacticText, m_szTactic, TEXT_LOCATE_CENTER, static_cast<EFontColor>(0));
}

// The balloon is shared, so this hides it whatever it is showing at the moment.
void CDeckEditPersonView::HideBalloon()
{
    if (CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon(); balloon != nullptr) {
        balloon->SetVisible(0);
    }
}

void CDeckEditPersonView::UpdateSkillBalloon()
{
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    if (balloon == nullptr) {
        return;
    }
    const CNetUserCard* card = m_pParam != nullptr ? m_pParam->pcCard : nullptr;
    bool skilled = false;
    for (int32_t i = 0; card != nullptr && i < kSkills; ++i) {
        // One skill other than -1 among the five is enough. With no card the loop never starts and
        // skilled stays false, so past the test below card cannot be null.
        skilled = skilled || card->eGetCardSkill(i) != -1;
    }
    if (!skilled) {
        balloon->SetVisible(0);
        return;
    }
    balloon->SetData_NetCardSkill(static_cast<ENetUserCard>(card->nGetSlot()));
    const CNPOINT at = ptGetAreaPosAbs();
    // The anchor is the whole place in screen coordinates, not just the button.
    balloon->SetAnchor(CREGION(at.x, at.y, kSize.x, kSize.y), 0, 0, 0);
    balloon->UpdateData();
    // The data is filled in even when the scene has skill balloons switched off; only the
    // visibility follows the scene, and without a scene the balloon stays hidden.
    balloon->SetVisible(m_pScene != nullptr && m_pScene->nGetSkillBalloonShown() != 0 ? 1 : 0);
}

void CDeckEditPersonView::ShowTacticBalloon()
{
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    if (balloon == nullptr) {
        return;
    }
    const CNetUserCard* card = m_pParam != nullptr ? m_pParam->pcCard : nullptr;
    if (card == nullptr || m_pcPlate == nullptr) {
        balloon->SetVisible(0);
        return;
    }
    balloon->SetData_NetCardTactics(static_cast<ENetUserCard>(card->nGetSlot()));
    const CNPOINT at = m_pcPlate->ptGetAreaPosAbs();
    // The balloon opens toward the roomier side, judged by the mouse and not by the plate: on a
    // 1280 wide screen a mouse at 900 gives the offset -208, while one at 640 or less gives 140.
    const bool right = g_WindowSystem.ptGetMousePos().x > g_WindowSystem.nGetScreenWidth() / 2;
    balloon->SetAnchor(CREGION(at.x, at.y, kPlateRegionPlace.width, kPlateRegionPlace.height),
                       right ? kBalloonLeft : kBalloonRight, kBalloonUp, 0);
    balloon->UpdateData();
    balloon->SetVisible(1);
}

void CDeckEditPersonView::EventHandle(SEventRecord& record)
{
    switch (record.nType) {
    case SEventRecord::kTypePush:
        // The button is asked again whether it is pushable, so a push record for a disabled place
        // chooses nothing.
        if (m_pcButton != nullptr && record.uiId == m_pcButton->uiGetId() && m_pcButton->isPushable() &&
            m_pScene != nullptr) {
            m_pScene->SelectCard(this);
        }
        break;
    case SEventRecord::kTypeRightUp:
        if (m_pScene != nullptr) {
            m_pScene->EventHandle(record);
        }
        break;
    case SEventRecord::kTypeFocus: {
        if (CBalloonInfoManager::pGetBalloon() == nullptr || m_pcButton == nullptr) {
            break;
        }
        CView* modal = g_WindowSystem.pGetModalView();
        // While another view is modal, focus counts only if this place's position lies inside that
        // view; otherwise a balloon would open for a place behind it.
        if (modal != nullptr && modal != this && !modal->isInViewAbs(ptGetAreaPosAbs())) {
            break;
        }
        if (record.uiId == m_pcButton->uiGetId()) {
            if (m_pScene != nullptr) {
                // The scene learns which place has the focus before the balloon is filled; the
                // number is this view's id less the scene's base id, so ids must be given from
                // that base.
                m_pScene->SetBalloonPlace(this, static_cast<int32_t>(uiGetId() - COnlineSceneDeckEdit::kPlaceIdBase));
            }
            UpdateSkillBalloon();
        } else if (m_pcPlate != nullptr && record.uiId == m_pcPlate->uiGetId()) {
            ShowTacticBalloon();
        }
        break;
    }
    case SEventRecord::kTypeKillFocus:
        HideBalloon();
        break;
    default:
        break;
    }
}

int32_t CDeckEditPersonView::on_r3_up(EVENT_DATA* /*event*/)
{
    // Read before the scene is called, since that call may empty the record; afterwards the sound
    // could no longer tell a removal (3) from a press on an empty place (5).
    const bool held = m_pParam != nullptr && m_pParam->pcCard != nullptr;
    if (m_pScene != nullptr) {
        m_pScene->EnterPersonCancelButton(m_pParam);
    }
    HideBalloon();
    online_sound::PlaySe(held ? kSeRemoved : kSeNothing);
    return 0;
}

// Overridden to do nothing, so the base view's handling of this button does not run.
int32_t CDeckEditPersonView::on_rl_up(EVENT_DATA* /*event*/) { return 0; }

void CDeckEditPersonView::OnKillFocus()
{
    HideBalloon();
    CView::OnKillFocus();
}

void CDeckEditPersonView::DrawNarration(const char* text)
{
    if (m_pScene != nullptr) {
        // With a scene the text goes to the scene's narration; the base view's is used only when
        // none is set.
        m_pScene->DrawNarration(text);
    } else {
        CView::DrawNarration(text);
    }
}

void CDeckEditPersonView::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    if (m_pcButton != nullptr) {
        m_pcButton->SetVisible(visible);
    }
    if (m_pcPlate != nullptr) {
        m_pcPlate->SetVisible(visible);
    }
    if (m_pcTacticText != nullptr) {
        // The text is a sprite, not a view, so it has to be switched by hand here and added and
        // removed by hand below.
        m_pcTacticText->SetVisible(visible);
    }
    // Hiding the place takes the shared balloon away too, but showing it again does not bring the
    // balloon back; that waits for the next focus.
    if (visible == 0) {
        HideBalloon();
    }
}

bool CDeckEditPersonView::bAddToManager()
{
    if (m_pcTacticText != nullptr) {
        m_pcTacticText->bAddToManager();
    }
    return CView::bAddToManager();
}

bool CDeckEditPersonView::bRemoveFromManager()
{
    if (m_pcTacticText != nullptr) {
        m_pcTacticText->bRemoveFromManager();
    }
    return CView::bRemoveFromManager();
}

void CDeckEditPersonView::Destroy()
{
    // Fetched before anything is taken down, because the pieces must go back to the allocator they
    // were made with.
    ovra::IMemoryAllocator* a = pGetAllocator();
    for (CParamView2*& row : m_apcValue) {
        DropRow(row, a);
    }
    // The text goes before the plate it hangs on.
    Drop(m_pcTacticText, a);
    if (m_pcPlate != nullptr) {
        // The sprite shows the plate's surface, so it goes before that surface is cleared below.
        m_pcPlate->DestroyBaseSprite();
    }
    DropView(m_pcPlate, a);
    if (m_pcPlateSurface != nullptr) {
        m_pcPlateSurface->Clear();
        m_pcPlateSurface = nullptr;
    }
    // The button was given the state images, so it is dropped before they are cleared.
    DropView(m_pcButton, a);
    for (CQuorSurface*& state : m_apcState) {
        if (state != nullptr) {
            state->Clear();
            state = nullptr;
        }
    }
    // An allocator is the sign that Create has run, so a view that was never created does not
    // release groups it never loaded. The test has to come before the base view's Destroy.
    if (pGetAllocator() != nullptr) {
        newgame_parts::LoadGroups(kGroupsPlace, 0);
    }
    CView::Destroy();
}
