// The static start menu: its view (buttons in their group, bars, gates, clouds, rooms and the cursor,
// the main fade and the rooms' fades, the focus) and its dialog (a room button closes it with its
// entry).
#include "startup/startup_static_menu.h"

#include <iterator>

#include "startup/startup_anime_view.h"
#include "startup/startup_util.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace startup_static_menu {

// The buttons' UI parts (the seventh has none).
constexpr int32_t kButtonParts[CStartupMainView::kButtonCount] = {5140, 1213, 5136, 1217, 1221, 1225, 0};
// The room of each offset 4096..4102.
constexpr int32_t kRoomOfOffset[CStartupMainView::kButtonCount] = {0, 1, 2, 3, 5, 6, 4};
using STARTUP_UTIL::kCloudItems;
using STARTUP_UTIL::kCloudPictures;
using STARTUP_UTIL::kGateItems;
using STARTUP_UTIL::kGatePictures;
// The rooms' pictures (-1: the UI part of the framed room), and the framed room's part.
constexpr int32_t kRoomPictures[6] = {22, 28, 29, 8, 9, 10};
constexpr int32_t kFramePart = 5174;
constexpr int32_t kRoomItem = 17;
constexpr uint32_t kBarPicture = 34;
constexpr int32_t kPlatePart = 1260;
constexpr int32_t kFocusEffect = 103;
// Added to the cursor's top left corner, because the focus effect is placed by its centre.
constexpr CNPOINT kEffectOffset{126, 202};

// Elements placed on the view take their region with second argument 1. Areas drawn inside the bar
// and room surfaces call rgGetSceneItem with 0 instead.
CREGION rgItem(int32_t index) { return CStartupAnimeView::rgGetSceneItem(index, 1); }

// Takes the pointer by reference, so the delete works on the caller's member or array slot and not
// on a copy.
template <class TSprite>
void Drop(TSprite*& sprite, ovra::IMemoryAllocator* allocator)
{
    if (sprite != nullptr) {
        sprite->Terminate();
        DeleteWidgetObject(sprite, allocator);
    }
}

using STARTUP_UTIL::DropEffect;

}  // namespace startup_static_menu

// ======== the view ========

int32_t CStartupMainView::nRoomOfOffset(int32_t offset)
{
    // Offset 4100 gives k = 4 and room 5, and 4102 gives room 4. Offset 4095 or -1 makes k
    // negative and gives -1.
    const int32_t k = offset - static_cast<int32_t>(kFirstId);
    return k >= 0 && k < kButtonCount ? startup_static_menu::kRoomOfOffset[k] : -1;
}

// Inside a destructor virtual calls stop at this class, so the Delete methods that Destroy reaches
// from here are this class's own, not a derived view's overrides.
CStartupMainView::~CStartupMainView() { Destroy(); }

// The base view comes first because the parts build their ids and priorities on its own.
// CreateNarButton must run before CreateSprite, as it sets m_nCursorStep, which spaces the plates.
// The result is the base's alone; a part that could not be made stays a null pointer, which the
// other methods check for.
bool CStartupMainView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                              ovra::IMemoryAllocator* allocator)
{
    m_pAllocator = pWidgetAllocator(allocator);
    const bool made = CView::Create(id, priority, region, parent, m_pAllocator);
    CreateNarButton();
    CreateGroupButton();
    CreateSprite();
    CreateGateSprite();
    CreateCloudSprite();
    CreateSpriteOther();
    CreateRoomSprite();
    UpdateVisible();
    // Buttons, bars, gates and clouds start transparent, and Update then raises them together with
    // m_MainFade's value.
    SetAlphaAll(0);
    m_MainFade.StartAnime();
    return made;
}

void CStartupMainView::CreateNarButton()
{
    using namespace startup_static_menu;
    LayoutHelper::LoadHanyouBtnParts(1);
    const CREGION first = rgItem(33);
    // The distance between the left edges of two neighbouring buttons. Buttons, plates and the
    // focus cursor are all spaced by it, which keeps them in line.
    m_nCursorStep = rgItem(34).x - first.x;
    m_pcGroup = pNewWidgetObject<CGroupButton>(m_pAllocator);
    if (m_pcGroup != nullptr) {
        m_pcGroup->Create(uiGetPriority() + kButtonPriority,
                          CREGION(first.x, first.y, m_nCursorStep * kButtonCount, first.height), kButtonCount,
                          GBMODE_RADIO, this, m_pAllocator);
        AddView(m_pcGroup);
    }
    for (int32_t i = 0; i < kButtonCount; ++i) {
        CQuorNarButton* button = pNewWidgetObject<CQuorNarButton>(m_pAllocator);
        if (button == nullptr) {
            continue;
        }
        // The first six buttons get the ids 4096 to 4101 over the view's. The seventh gets offset
        // 0, the view's own id, so its focus is outside the range that EventHandle accepts.
        const uint32_t offset = i < kButtonCount - 1 ? kFirstId + static_cast<uint32_t>(i) : 0;
        button->Create(uiGetId() + offset, uiGetPriority() + kButtonPriority,
                       CREGION(m_nCursorStep * i, 0, first.width, first.height), m_pcGroup, m_pAllocator);
        if (kButtonParts[i] != 0) {
            // A room takes its state images from its base as the plain buttons' table gives them.
            LayoutHelper::SetButtonSingleParts(button, static_cast<ESurfaceParts>(kButtonParts[i]));
        }
        if (m_pcGroup != nullptr) {
            m_pcGroup->AddButton(button);
        }
        // The slot follows the button's number even when an earlier button could not be made, so a
        // gap stays null and the others keep their places.
        m_apcButton[i] = button;
    }
    for (int32_t i = 0; i < 2; ++i) {
        if (m_apcButton[i] != nullptr) {
            m_apcButton[i]->SetPushable(1);
        }
    }
}

// Each button is detached from all that may point to it, the focus, the group and the parent view,
// before it is destroyed and its memory released.
void CStartupMainView::DeleteNarButton()
{
    bool any = false;
    for (CQuorNarButton*& button : m_apcButton) {
        if (button == nullptr) {
            continue;
        }
        any = true;
        if (g_WindowSystem.pGetFocusView() == button) {
            g_WindowSystem.SetFocusView(nullptr, 1);
        }
        if (m_pcGroup != nullptr) {
            m_pcGroup->DelButton(button);
        }
        if (CView* parent = button->pcGetParentView()) {
            parent->DelView(button);
        }
        button->Destroy();
        DeleteWidgetObject(button, m_pAllocator);
    }
    // Balances the load in CreateNarButton. Destroy can run twice, once by call and once from the
    // destructor, and the second pass finds no button and so does not release the parts again.
    if (any) {
        LayoutHelper::LoadHanyouBtnParts(0);
    }
}

// Runs after DeleteNarButton in Destroy, because the buttons are taken out of the group through
// m_pcGroup.
void CStartupMainView::DeleteGroupButton()
{
    if (m_pcGroup == nullptr) {
        return;
    }
    if (isChildView(*this, m_pcGroup)) {
        DelView(m_pcGroup);
    }
    m_pcGroup->Destroy();
    DeleteWidgetObject(m_pcGroup, m_pAllocator);
}

// Bit k of the mask stands for button k, so mask 5 draws the plates of buttons 0 and 2, the latter
// 2 * m_nCursorStep further right. The plates go into the surface of m_apcBar[1]; without that
// surface nothing is drawn.
void CStartupMainView::DrawPlates(uint32_t mask, int32_t dx)
{
    using namespace startup_static_menu;
    CQuorSurface* surface = m_apcBar[1] != nullptr ? m_apcBar[1]->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    const CREGION plate = CStartupAnimeView::rgGetSceneItem(25, 0);
    for (int32_t k = 0; k < kButtonCount; ++k) {
        if ((mask >> k) & 1u) {
            LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kPlatePart), surface,
                                                CREGION(plate.x + dx + m_nCursorStep * k, plate.y, plate.width,
                                                        plate.height),
                                                static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(0));
        }
    }
    // Set once after the last plate, so the surface is marked as changed for all of them together.
    surface->SetFlag(CQuorSurface::kFlagUpdate);
}

void CStartupMainView::CreateSprite()
{
    using namespace startup_static_menu;
    CREGION standard;
    CStartupBaseDialog::GetStandardRegionAndCenterAtOpening(standard);
    for (int32_t k = 0; k < 2; ++k) {
        m_apcBar[k] = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(standard.x, standard.y),
                                                CNPOINT(standard.width, standard.height),
                                                uiGetPriority() + kBarPriority + static_cast<uint32_t>(k));
    }
    if (m_apcBar[1] != nullptr) {
        STARTUP_UTIL::DrawPicture(m_apcBar[1]->pGetOwnSurface(), kBarPicture, CStartupAnimeView::rgGetSceneItem(1, 0),
                                  1, m_pAllocator);
    }
    // Follows the bar picture because both share one surface and the plates must lie on top. The
    // mask is (1 << 7) - 1 = 127, one bit for each of the seven buttons.
    DrawPlates((1u << kButtonCount) - 1, 0);
    m_pcFocusEffect = STARTUP_UTIL::pStartEffect(kFocusEffect, CNPOINT(0, 0), 1, kEffectPriority, 0);
}

// Releases the gate, cloud and room sprites and the cursor as well as the bars, which is why the
// Delete methods for gates, rooms and the cursor are empty in this class. An override that frees
// some of them earlier must leave null pointers for this one.
void CStartupMainView::DeleteSprite()
{
    using namespace startup_static_menu;
    DropEffect(m_pcFocusEffect);
    DropEffect(m_pcSpareEffect);
    for (CImageSprite*& s : m_apcBar) {
        Drop(s, m_pAllocator);
    }
    for (CImageSprite*& s : m_apcGate) {
        Drop(s, m_pAllocator);
    }
    for (CImageSprite*& s : m_apcCloud) {
        Drop(s, m_pAllocator);
    }
    for (CImageSprite*& s : m_apcRoom) {
        Drop(s, m_pAllocator);
    }
    Drop(m_pcCursor, m_pAllocator);
}

void CStartupMainView::CreateCloudSprite()
{
    using namespace startup_static_menu;
    for (int32_t i = 0; i < kCloudCount; ++i) {
        const CREGION at = rgItem(kCloudItems[i]);
        m_apcCloud[i] = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(at.x, at.y), CNPOINT(at.width, at.height),
                                                  uiGetPriority() + kCloudPriority + static_cast<uint32_t>(i));
        if (m_apcCloud[i] != nullptr) {
            // The sprite already stands at the item's position, so the picture is drawn from 0, 0
            // of its own surface.
            STARTUP_UTIL::DrawPicture(m_apcCloud[i]->pGetOwnSurface(), kCloudPictures[i],
                                      CREGION(0, 0, at.width, at.height), 1, m_pAllocator);
        }
    }
    STARTUP_UTIL::StartCloudEffects(m_apcCloudEffect);
}

// Ends the cloud effects only; the cloud sprites themselves are released in DeleteSprite.
void CStartupMainView::DeleteCloudSprite()
{
    for (CEffectAnime*& effect : m_apcCloudEffect) {
        STARTUP_UTIL::DropEffect(effect);
    }
}

void CStartupMainView::CreateGateSprite()
{
    using namespace startup_static_menu;
    for (int32_t i = 0; i < kGateCount; ++i) {
        const CREGION at = rgItem(kGateItems[i]);
        // The ten gates take priorities 96 to 105 over the view's and the clouds begin at 112, so
        // more than sixteen gates would run into the clouds' range.
        m_apcGate[i] = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(at.x, at.y), CNPOINT(at.width, at.height),
                                                 uiGetPriority() + kGatePriority + static_cast<uint32_t>(i));
        if (m_apcGate[i] != nullptr) {
            STARTUP_UTIL::DrawPicture(m_apcGate[i]->pGetOwnSurface(), kGatePictures[i],
                                      CREGION(0, 0, at.width, at.height), 1, m_pAllocator);
        }
    }
}

void CStartupMainView::CreateSpriteOther()
{
    const CREGION at = startup_static_menu::rgItem(31);
    m_pcCursor = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(at.x, at.y), CNPOINT(at.width, at.height),
                                           uiGetPriority() + kCursorPriority);
    if (m_pcCursor != nullptr) {
        // The cursor stays hidden until SetButtonFocus has a button to put it on.
        m_pcCursor->SetVisible(0);
    }
}

void CStartupMainView::CreateRoomSprite()
{
    using namespace startup_static_menu;
    CREGION standard;
    CStartupBaseDialog::GetStandardRegionAndCenterAtOpening(standard);
    const CNPOINT origin(standard.x, standard.y);
    // Makes six rooms for seven slots. Slot 6, the room of offset 4101, stays null, so code that
    // takes a room from nRoomOfOffset has to check the pointer.
    for (int32_t r = 0; r < kRoomCount - 1; ++r) {
        m_apcRoom[r] = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, origin, CNPOINT(standard.width, standard.height),
                                                 uiGetPriority() + CStartupAnimeView::kRoomPriority);
        // Start and end are the same point, so the room does not move and only its alpha runs,
        // from 0 to 255 in 250 ms.
        m_aRoomAnime[r].Init(origin, origin, kMainFadeMs);
        m_aRoomAnime[r].SetAlpha(0, 255);
        if (m_apcRoom[r] == nullptr) {
            continue;
        }
        CQuorSurface* surface = m_apcRoom[r]->pGetOwnSurface();
        const CREGION area = CStartupAnimeView::rgGetSceneItem(kRoomItem, 0);
        STARTUP_UTIL::DrawPicture(surface, static_cast<uint32_t>(kRoomPictures[r]), area, 2, m_pAllocator);
        // The frame follows the picture into the same area, so it lies over the picture's edges.
        if (surface != nullptr) {
            LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kFramePart), surface, area,
                                                static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(1));
        }
        m_apcRoom[r]->SetAlpha(0);
        m_apcRoom[r]->SetVisible(0);
    }
}

// Passes an already set visible flag on through the virtual SetVisible, now that the parts exist.
// It never hides anything.
void CStartupMainView::UpdateVisible()
{
    if ((dwGetFlag() & kFlagVisible) != 0) {
        SetVisible(1);
    }
}

// Buttons go before their group, and DeleteSprite comes last as it collects the sprites that the
// steps before it leave. The destructor calls this again, so each step has to accept pointers that
// are already null.
void CStartupMainView::Destroy()
{
    DeleteNarButton();
    DeleteGroupButton();
    DeleteGateSprite();
    DeleteCloudSprite();
    DeleteRoomSprite();
    DeleteSpriteOther();
    DeleteSprite();
}

bool CStartupMainView::bAddToManager()
{
    // CreateNarButton has normally added the group already; the check keeps it from being added a
    // second time.
    if (m_pcGroup != nullptr && !isChildView(*this, m_pcGroup)) {
        AddView(m_pcGroup);
    }
    for (CImageSprite* s : m_apcBar) {
        if (s != nullptr) {
            s->bAddToManager();
        }
    }
    for (CImageSprite* s : m_apcGate) {
        if (s != nullptr) {
            s->bAddToManager();
        }
    }
    for (CImageSprite* s : m_apcCloud) {
        if (s != nullptr) {
            s->bAddToManager();
        }
    }
    for (CImageSprite* s : m_apcRoom) {
        if (s != nullptr) {
            s->bAddToManager();
        }
    }
    if (m_pcCursor != nullptr) {
        m_pcCursor->bAddToManager();
    }
    return CView::bAddToManager();
}

// Leaves out the rooms, the cursor and the effects: rooms have fades of their own, and the cursor
// is shown or hidden as a whole. Only the low eight bits count, so 256 would give 0.
void CStartupMainView::SetAlphaAll(int32_t alpha)
{
    const uint8_t a = static_cast<uint8_t>(alpha & 0xFF);
    for (CQuorNarButton* b : m_apcButton) {
        if (b != nullptr) {
            b->SetAlpha(a);
        }
    }
    for (CImageSprite* s : m_apcBar) {
        if (s != nullptr) {
            s->SetAlpha(a);
        }
    }
    for (CImageSprite* s : m_apcGate) {
        if (s != nullptr) {
            s->SetAlpha(a);
        }
    }
    for (CImageSprite* s : m_apcCloud) {
        if (s != nullptr) {
            s->SetAlpha(a);
        }
    }
}

void CStartupMainView::ShowRooms(int32_t visible)
{
    for (CImageSprite* s : m_apcRoom) {
        if (s != nullptr) {
            s->SetVisible(visible);
            // A hidden room also loses its alpha, so that it does not flash up at full strength
            // when it is shown again before its fade has begun.
            if (visible == 0) {
                s->SetAlpha(0);
            }
        }
    }
}

void CStartupMainView::Update(float seconds)
{
    STARTUP_UTIL::AdvanceMenuEffects();
    if (m_MainFade.Update() != 0) {
        SetAlphaAll(m_MainFade.m_nValue);
    }
    // Room fades are held back until the main fade is done, so a room chosen during the first 250
    // ms appears only after it.
    if (m_MainFade.m_nFinished != 0) {
        for (int32_t r = 0; r < kRoomCount; ++r) {
            // The animation is advanced before the pointer is tested, so the slot without a sprite
            // runs its animation too.
            if (m_aRoomAnime[r].Update() != 0 && m_apcRoom[r] != nullptr) {
                m_apcRoom[r]->SetAlpha(static_cast<uint8_t>(m_aRoomAnime[r].m_nAlpha & 0xFF));
                m_apcRoom[r]->SetAreaPos(m_aRoomAnime[r].m_ptCurrent);
                m_apcRoom[r]->SetVisible(1);
            }
        }
    }
    CView::Update(seconds);
}

// Focus on one of the first six buttons moves the cursor and changes the room. Losing focus hides
// only the cursor, so the last room stays in view.
void CStartupMainView::EventHandle(SEventRecord& record)
{
    const int32_t offset = static_cast<int32_t>(record.uiId - uiGetId());
    if (record.nType == SEventRecord::kTypeFocus && offset >= static_cast<int32_t>(kFirstId) &&
        offset <= static_cast<int32_t>(kFirstId) + 5) {
        SetButtonFocus(offset);
        ChangeRoom(offset);
    } else if (record.nType == SEventRecord::kTypeKillFocus) {
        SetButtonFocus(-1);
    }
}

void CStartupMainView::SetButtonFocus(int32_t offset)
{
    using namespace startup_static_menu;
    if (m_pcCursor == nullptr) {
        return;
    }
    // The -1 that EventHandle passes for lost focus becomes -4097 here and falls through to the
    // hiding part.
    const int32_t k = offset - static_cast<int32_t>(kFirstId);
    if (k >= 0 && k < kButtonCount) {
        const CREGION first = rgItem(31);
        const CNPOINT at(first.x + m_nCursorStep * k, first.y);
        m_pcCursor->SetAreaPos(at);
        m_pcCursor->SetVisible(1);
        if (m_pcFocusEffect != nullptr) {
            m_pcFocusEffect->SetCenterPos(CNPOINT(at.x + kEffectOffset.x, at.y + kEffectOffset.y));
            m_pcFocusEffect->SetVisible(1);
        }
        return;
    }
    m_pcCursor->SetVisible(0);
    if (m_pcFocusEffect != nullptr) {
        m_pcFocusEffect->SetVisible(0);
    }
}

void CStartupMainView::ChangeRoom(int32_t offset)
{
    const int32_t room = nRoomOfOffset(offset);
    // Recorded even when it is -1. For an offset without a room the method then returns and leaves
    // the pictures as they are.
    m_nCurrentRoom = room;
    if (room < 0) {
        return;
    }
    m_aRoomAnime[room].Reset();
    m_aRoomAnime[room].StartAnime();
    // Hides all rooms and clears their alpha, the chosen one included, so it must come before the
    // chosen room is made visible. Update then raises that room's alpha from 0.
    ShowRooms(0);
    if (m_apcRoom[room] != nullptr) {
        m_apcRoom[room]->SetVisible(1);
    }
}

// ======== the dialog ========

CDavrOpeningStartDialog::~CDavrOpeningStartDialog() { DeleteContentView(m_pcMainView); }

void CDavrOpeningStartDialog::CreateMainView()
{
    if (m_pcMainView == nullptr) {
        m_pcMainView = pMakeView<CStartupMainView>();
    }
}

void CDavrOpeningStartDialog::DeleteMainView() { DeleteContentView(m_pcMainView); }

// CreateMainView has to follow CreateBase, because the view is given the base view as its parent.
void CDavrOpeningStartDialog::Open()
{
    for (const int32_t group : {82, 86, 289}) {
        LoadDialogParts(group, 1);
    }
    CreateBase();
    CreateButton();
    SetVisibleBaseDeco(0);
    CreateMainView();
    CStartupBaseDialog::Open();
}

void CDavrOpeningStartDialog::Close()
{
    // Without this check a second Close would release the part groups again, though Open had
    // loaded them once.
    if (!isOpen()) {
        return;
    }
    CStartupBaseDialog::Close();
    for (const int32_t group : {289, 86, 82}) {
        LoadDialogParts(group, 0);
    }
}

int32_t CDavrOpeningStartDialog::nPushOffset(const SEventRecord& record) const
{
    if (record.nType != SEventRecord::kTypePush || pcGetBaseView() == nullptr) {
        return -1;
    }
    // The main view's id is the child id base plus 1, as pMakeView gives it. The second button
    // therefore yields 4097, and EventHandle turns that into k = 1.
    return static_cast<int32_t>(record.uiId - (uiGetChildIdBase() + 1));
}

void CDavrOpeningStartDialog::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypeDeactivate) {
        return;
    }
    // The entry of each offset from 4096, -1 keeping the entry; whether it decides.
    static constexpr struct {
        int32_t nEntry;
        bool bDecide;
    } kPushes[] = {{GAMECREATE_MAINVIEW_LOAD, true},   {GAMECREATE_MAINVIEW_NEW, false},
                   {GAMECREATE_MAINVIEW_EDIT, true},   {GAMECREATE_MAINVIEW_ONLINE, true},
                   {GAMECREATE_MAINVIEW_OPTION, true}, {-1, true},
                   {GAMECREATE_MAINVIEW_CAMPAIGN, true}};
    // A record that is no push gives -1 - 4096 = -4097 and matches no row, so it goes straight on
    // to the base class.
    const int32_t k = nPushOffset(record) - static_cast<int32_t>(CStartupMainView::kFirstId);
    if (k >= 0 && k < static_cast<int32_t>(std::size(kPushes))) {
        // The two columns work apart: row 1 stores its entry but leaves the dialog open, while row
        // 5 decides with whatever entry was stored before.
        if (kPushes[k].nEntry >= 0) {
            m_eEntry = static_cast<E_GAMECREATE_MAINVIEW>(kPushes[k].nEntry);
        }
        if (kPushes[k].bDecide) {
            EnterDecideButton();
        }
    }
    CStartupBaseDialog::EventHandle(record);
}

bool CDavrOpeningStartDialog::bAddToManager()
{
    AddContentView(m_pcMainView);
    return CStartupBaseDialog::bAddToManager();
}

// The content view and the buttons go before the base class takes the dialog itself out of the
// manager.
bool CDavrOpeningStartDialog::bRemoveFromManager()
{
    DeleteMainView();
    DeleteButton();
    return CStartupBaseDialog::bRemoveFromManager();
}
