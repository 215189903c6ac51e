// The main menu's scene: its layout table, the buttons, bars, cursor anchor, masks, gates, clouds,
// rooms and new-game panels it builds, the menu's fade-in, the focus and the rooms, and the pushes it
// turns into statuses.
#include "startup/startup_anime_view.h"

#include <iterator>

#include "online/core/srv_data_request.h"
#include "shell/cafe_error_manager.h"
#include "startup/startup_util.h"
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

namespace startup_anime_view {

using SItem = CParamView2::SLayoutParamBase;

// The scene's items for 1280 x 720 (the larger modes take them too); the items no screen reads stay
// empty.
constexpr SItem kScene1280[CStartupAnimeView::kSceneItemCount] = {
    {},                    // 0
    {0, 545, 1280, 216},   // 1 the command bar
    {94, 521, 128, 78},    // 2 gate piece 4
    {962, 521, 224, 78},   // 3 gate piece 9
    {},                    // 4
    {0, -39, 94, 646},     // 5 gate piece 0
    {94, -39, 128, 646},   // 6 gate piece 1
    {222, -39, 579, 150},  // 7 gate piece 2
    {222, 111, 139, 99},   // 8 gate piece 3
    {1186, -39, 94, 646},  // 9 gate piece 5
    {1058, -39, 128, 646}, // 10 gate piece 6
    {479, -39, 579, 150},  // 11 gate piece 7
    {932, 111, 126, 99},   // 12 gate piece 8
    {640, 337, 288, 187},  // 13 new-game panel 3
    {352, 337, 288, 187},  // 14 new-game panel 2
    {640, 150, 288, 187},  // 15 new-game panel 1
    {352, 150, 288, 187},  // 16 new-game panel 0
    {65, 34, 1151, 556},   // 17 the wide rooms
    {165, 69, 951, 487},   // 18 the narrow rooms
    {0, 0, 1048, 443},     // 19 cloud 0
    {0, 330, 715, 300},    // 20 cloud 1
    {800, 0, 480, 300},    // 21 cloud 2
    {800, 380, 480, 300},  // 22 cloud 3
    {},                    // 23
    {},                    // 24
    {182, 588, 132, 100},  // 25 the first button plate
    {342, 588, 132, 100},  // 26 the second button plate
    {}, {}, {}, {},        // 27-30
    {111, 318, 256, 292},  // 31 the first cursor place
    {271, 318, 256, 292},  // 32 the second cursor place
    {111, 442, 256, 168},  // 33 the first button
    {271, 442, 256, 168},  // 34 the second button
    {}, {}, {}, {}, {}, {}, {}, {}, {},  // 35-43
};

// The path ends for 1280 x 720.
constexpr CNPOINT kCloudExit[CStartupAnimeView::kCloudCount] = {{-1048, -443}, {-715, 9}, {1680, -41}, {1680, 57}};
// Relative to the standard region. Each panel rises by 116, and the left column moves out by 287:
// panel 0 goes from (352, 150) to (65, 34), panel 1 from (640, 150) to (640, 34).
constexpr CNPOINT kPanelSpread[CStartupAnimeView::kPanelCount] = {{65, 34}, {640, 34}, {65, 221}, {640, 221}};
// The gates' open places, also relative to the standard region. The pieces go outwards from the
// middle; piece 5 at x 1346, for example, lies wholly beyond the 1280 width.
constexpr CNPOINT kGateSecond[CStartupAnimeView::kGateCount] = {
    {-160, -94}, {-67, -94}, {61, -94}, {61, 56}, {0, 646}, {1346, -94}, {1218, -94}, {640, -94}, {1093, 56}, {1056, 646},
};

using STARTUP_UTIL::kCloudItems;
using STARTUP_UTIL::kCloudPictures;
using STARTUP_UTIL::kGateItems;
using STARTUP_UTIL::kGatePictures;
// Pictures and items of the panels.
constexpr uint32_t kPanelPictures[CStartupAnimeView::kPanelCount] = {28, 29, 8, 9};
// Runs downwards because the scene table lists the panels from 3 to 0. It has to stay in step with
// kPanelPictures and kPanelSpread, which use the same panel index.
constexpr int32_t kPanelItems[CStartupAnimeView::kPanelCount] = {16, 15, 14, 13};
// The rooms: picture (-1: a UI part), the part, the item drawn in and the access mode.
struct SRoom {
    // Tested first: a value of 0 or more is drawn as a picture and nPart is not read.
    int32_t nPicture;
    int32_t nPart;
    int32_t nItem;
    int32_t nMode;
};
// Indexed by room number, not by button id; nRoomOfId converts between them. The row with both -1
// belongs to the new-game room, which CreateRoomSprite hands to CreateRoomSpriteNew without
// reading the row's values.
constexpr SRoom kRooms[CStartupAnimeView::kRoomOptions + 1] = {
    {22, -1, 17, 2}, {-1, -1, 0, 0}, {0, -1, 18, 1}, {21, -1, 17, 2}, {-1, 5174, 17, 2}, {10, -1, 18, 2},
};
// The buttons' UI parts and the status each push sets.
constexpr int32_t kButtonParts[CStartupAnimeView::kButtonCount] = {5140, 1213, 1217, 5136, 5170, 1221};
// The room of each id from 4096 to 4102.
constexpr int32_t kRoomOfId[7] = {0, 1, 3, 2, 4, 5, 6};
// The room buttons' highlight: its upper colour level and its lowest alpha.
constexpr uint8_t kFocusLevelHigh = 104;
constexpr uint8_t kFocusAlphaMin = 255;
// The command bar's picture and item, the plates' part and items.
constexpr uint32_t kBarPicture = 34;
constexpr int32_t kBarItem = 1;
constexpr int32_t kPlatePart = 1260;
constexpr int32_t kPlateItem = 25;
// Read for its x alone; the distance to the first plate's x gives the spacing of the whole row.
// The cursor and button step items work the same way.
constexpr int32_t kPlateStepItem = 26;
constexpr int32_t kCursorItem = 31;
constexpr int32_t kCursorStepItem = 32;
constexpr int32_t kButtonItem = 33;
constexpr int32_t kButtonStepItem = 34;
// The masks' colour and their priorities over the parent's.
constexpr uint32_t kMaskPriority = 0x1004F;
constexpr DRAW_TYPE kDrawScaled = static_cast<DRAW_TYPE>(2);

CREGION rgOf(const SItem& item) { return CREGION(item.x, item.y, item.w, item.h); }

}  // namespace startup_anime_view

// ======== tables ========

const CParamView2::SLayoutParamBase* CStartupAnimeView::pcGetSceneItems(int32_t table)
{
    // Only table 2 exists; for another number the caller gets null.
    return table == 2 ? startup_anime_view::kScene1280 : nullptr;
}

// Gives the item's region on the current screen, or a default region for an index outside the
// table. `centre` is 1 where the result places a sprite or button on the screen, and 0 where it is
// a region inside a surface that itself begins at the standard region's corner.
CREGION CStartupAnimeView::rgGetSceneItem(int32_t index, int32_t centre)
{
    CREGION out;
    if (index < 0 || index >= kSceneItemCount) {
        return out;
    }
    CStartupBaseDialog::GetDrawStandardRegionAtOpening(&out, nullptr, nullptr, nullptr,
                                                       startup_anime_view::kScene1280 + index, nullptr, centre);
    return out;
}

// The ids and the rooms are not in the same order: id 4098 gives index 2 and so room 3, while 4099
// gives room 2. An id outside 4096 to 4102 gives -1.
int32_t CStartupAnimeView::nRoomOfId(int32_t id)
{
    const int32_t k = id - static_cast<int32_t>(kFirstRoomId);
    return k >= 0 && k < static_cast<int32_t>(std::size(startup_anime_view::kRoomOfId))
               ? startup_anime_view::kRoomOfId[k]
               : -1;
}

// ======== creation ========

CStartupAnimeView::CStartupAnimeView()
{
    // The menu's fade rises, while the phase fades fall from 255 to 0; the steps back reverse the
    // latter.
    m_aFade[FADE_MAIN].Init(0, 255, kAnimeMs);
    for (int32_t f = FADE_PHASE0; f < kFadeCount; ++f) {
        m_aFade[f].Init(255, 0, kAnimeMs);
    }
}

CStartupAnimeView::~CStartupAnimeView() { Destroy(); }

CImageSprite* CStartupAnimeView::pMakeSprite(const CNPOINT& pos, const CNPOINT& size, uint32_t priority)
{
    return STARTUP_UTIL::pMakeSprite(this, m_pAllocator, pos, size, priority);
}

void CStartupAnimeView::DrawPicture(CQuorSurface* surface, uint32_t id, const CREGION& region, int32_t mode)
{
    STARTUP_UTIL::DrawPicture(surface, id, region, mode, m_pAllocator);
}

// The order matters. The allocator and the standard region are needed by all the pieces, and the
// buttons and sprites derive their ids and priorities from this view, so CView::Create comes
// before them.
bool CStartupAnimeView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                               ovra::IMemoryAllocator* allocator)
{
    m_pAllocator = pWidgetAllocator(allocator);
    CStartupBaseDialog::GetStandardRegionAndCenterAtOpening(m_rgStandard);
    const bool made = CView::Create(id, priority, region, parent, m_pAllocator);
    CreateNarButton();
    CreateSprite();
    CreateMaskSprite();
    CreateGateSprite();
    CreateCloudSprite();
    CreateRoomSprite();
    CreateNewGameSprite();
    // The first button takes the focus, provided that it could be made.
    if (m_apcButton[0] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcButton[0], 0);
    }
    // The level is set to zero before the fade starts, so the menu is not shown at full strength
    // ahead of the first update.
    SetAlphaMain(0);
    StartAnimeMain();
    // Reports the base view's creation only. A button or sprite that could not be made leaves a
    // null entry, which the other methods pass over.
    return made;
}

void CStartupAnimeView::CreateNarButton()
{
    using namespace startup_anime_view;
    LayoutHelper::LoadHanyouBtnParts(1);
    const CREGION first = rgGetSceneItem(kButtonItem, 1);
    // The spacing is the difference of two items laid out alike: 271 - 111 = 160 in table units,
    // so the button with index 3 starts at 111 + 480 = 591.
    const int32_t step = rgGetSceneItem(kButtonStepItem, 1).x - first.x;
    for (int32_t i = 0; i < kButtonCount; ++i) {
        CQuorNarButton* button = pNewWidgetObject<CQuorNarButton>(m_pAllocator);
        if (button == nullptr) {
            continue;
        }
        // The id is this view's id plus kFirstRoomId plus the index. EventHandle subtracts the
        // same two bases to get the index back, so the two have to change together.
        button->Create(uiGetId() + kFirstRoomId + static_cast<uint32_t>(i), uiGetPriority() + kButtonPriority,
                       CREGION(first.x + step * i, first.y, first.width, first.height), this, m_pAllocator);
        button->SetViewFlag(kFlagPixelHit, true);
        // A room takes its state images from its base as the plain buttons' table gives them.
        LayoutHelper::SetButtonSingleParts(button, static_cast<ESurfaceParts>(kButtonParts[i]));
        // The rooms' highlight pulses brighter and keeps its full alpha.
        button->SetFocusBlink(kFocusLevelHigh, CQuorButton::kFocusLevelLow, 255, kFocusAlphaMin);
        m_apcButton[i] = button;
    }
    // Load and New game are pushable unless a game is under way (the strategy turn loop clears that
    // flag and nothing sets it).
    for (int32_t i = 0; i < 2; ++i) {
        if (m_apcButton[i] != nullptr) {
            m_apcButton[i]->SetPushable(1);
        }
    }
    // A separate loop, because each button is linked to both neighbours and these must have been
    // created already.
    for (int32_t i = 0; i < kButtonCount; ++i) {
        if (m_apcButton[i] == nullptr) {
            continue;
        }
        // The row is a closed ring. Adding kButtonCount before the remainder keeps the number from
        // going negative, so index 0 gets the last button as its left neighbour.
        CView* left = m_apcButton[(i + kButtonCount - 1) % kButtonCount];
        CView* right = m_apcButton[(i + 1) % kButtonCount];
        AddPadInfo(m_apcButton[i], nullptr, nullptr, left, right, 0, 0, i == 0 ? 1 : 0, i == kButtonCount - 1 ? 1 : 0,
                   1);
    }
}

void CStartupAnimeView::DeleteNarButton()
{
    bool any = false;
    for (CQuorNarButton*& button : m_apcButton) {
        if (button == nullptr) {
            continue;
        }
        any = true;
        // The focus is taken away before the button is destroyed, so the window system isn't left
        // holding a view that no longer exists.
        if (g_WindowSystem.pGetFocusView() == button) {
            g_WindowSystem.SetFocusView(nullptr, 1);
        }
        // The buttons become children in bAddToManager and not at creation, so a view that was
        // never added has none to remove.
        if (isChildView(*this, button)) {
            DelView(button);
        }
        button->Destroy();
        DeleteWidgetObject(button, m_pAllocator);
    }
    if (any) {
        LayoutHelper::LoadHanyouBtnParts(0);
    }
    // The pad links were made from pointers to these buttons, so they go along with them.
    AllDeletePadNode();
}

// Builds two versions of the command bar from the same picture, one with button plates and one
// without. Phase 0 can then fade the plates away by lowering the first while the second stays.
void CStartupAnimeView::CreateSprite()
{
    using namespace startup_anime_view;
    const CNPOINT origin(m_rgStandard.x, m_rgStandard.y);
    const CNPOINT size(m_rgStandard.width, m_rgStandard.height);
    const uint32_t p = uiGetPriority();
    m_pcPlateBar = pMakeSprite(origin, size, p + kButtonPriority);
    m_pcPlainBar = pMakeSprite(origin, size, p + kPlainBarPriority);
    // Taken without centring, because both sprites already begin at the standard region's corner
    // and this is a region inside their surfaces.
    const CREGION bar = rgGetSceneItem(kBarItem, 0);
    for (CImageSprite* sprite : {m_pcPlateBar, m_pcPlainBar}) {
        if (sprite != nullptr && sprite->pGetOwnSurface() != nullptr) {
            sprite->pGetOwnSurface()->DrawFillClear(1);
            DrawPicture(sprite->pGetOwnSurface(), kBarPicture, bar, 1);
        }
    }
    if (m_pcPlateBar != nullptr && m_pcPlateBar->pGetOwnSurface() != nullptr) {
        const CREGION plate = rgGetSceneItem(kPlateItem, 0);
        // In table units 342 - 182 = 160, the same spacing as the buttons, so each plate stays
        // under its button.
        const int32_t step = rgGetSceneItem(kPlateStepItem, 0).x - plate.x;
        for (int32_t k = 0; k < kButtonCount; ++k) {
            LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kPlatePart), m_pcPlateBar->pGetOwnSurface(),
                                                CREGION(plate.x + step * k, plate.y, plate.width, plate.height),
                                                kDrawScaled, static_cast<DRAW_ACCESS_MODE>(0));
        }
        m_pcPlateBar->pGetOwnSurface()->SetFlag(CQuorSurface::kFlagUpdate);
    }
    const CREGION cursor = rgGetSceneItem(kCursorItem, 1);
    m_pcAnchor = pMakeSprite(CNPOINT(cursor.x, cursor.y), CNPOINT(cursor.width, cursor.height), p + kAnchorPriority);
    // The focus effect is made only with an anchor to follow: Update copies the anchor's alpha to
    // it, and SetButtonFocus moves both.
    if (m_pcAnchor != nullptr) {
        m_pcFocusEffect = STARTUP_UTIL::pStartEffect(
            kFocusEffect, CNPOINT(cursor.x + kEffectOffset.x, cursor.y + kEffectOffset.y), 1, kEffectPriority, 0);
    }
    // Stays hidden until SetButtonFocus gives it a place.
    if (m_pcAnchor != nullptr) {
        m_pcAnchor->SetVisible(0);
    }
}

void CStartupAnimeView::DropEffect(CEffectAnime*& effect) { STARTUP_UTIL::DropEffect(effect); }

void CStartupAnimeView::DeleteSprite()
{
    // Only the two effects tied to the cursor go here; the cloud effects belong to
    // DeleteCloudSprite.
    DropEffect(m_pcSelectEffect);
    DropEffect(m_pcFocusEffect);
    // Terminates a sprite before its memory goes back through the allocator it was made with. Null
    // entries, left by a failed creation, are skipped.
    auto drop = [this](CImageSprite*& sprite) {
        if (sprite != nullptr) {
            sprite->Terminate();
            DeleteWidgetObject(sprite, m_pAllocator);
        }
    };
    drop(m_pcPlateBar);
    drop(m_pcPlainBar);
    drop(m_pcAnchor);
    for (CImageSprite*& s : m_apcMask) {
        drop(s);
    }
    for (CImageSprite*& s : m_apcGate) {
        drop(s);
    }
    for (CImageSprite*& s : m_apcCloud) {
        drop(s);
    }
    for (CImageSprite*& s : m_apcRoom) {
        drop(s);
    }
    for (CImageSprite*& s : m_apcPanel) {
        drop(s);
    }
}

void CStartupAnimeView::CreateMaskSprite()
{
    using namespace startup_anime_view;
    const CView* parent = pcGetParentView();
    // The masks are ranked from the parent's priority and not from this view's. Without a parent,
    // this view's own priority plus one takes its place.
    const uint32_t base = parent != nullptr ? parent->uiGetPriority() + kMaskPriority : uiGetPriority() + kMaskPriority + 1;
    STARTUP_UTIL::MakeMaskStrips(this, m_pAllocator, m_rgStandard, base, m_apcMask);
}

// Works out the three places of each gate: closed on the menu, the first places between the steps,
// and the second, open ones. The paths are set up even if a sprite is missing, because the end
// tests read gate path 0.
void CStartupAnimeView::CreateGateSprite()
{
    using namespace startup_anime_view;
    const CParamView2::SLayoutParamBase* rest = CStartupBaseDialog::pcGetGateItems(2);
    for (int32_t i = 0; i < kGateCount; ++i) {
        const CREGION item = rgGetSceneItem(kGateItems[i], 1);
        m_aptGateMenu[i] = CNPOINT(item.x, item.y);
        m_aptGateFirst[i] = CNPOINT(m_rgStandard.x + rest[i].x, m_rgStandard.y + rest[i].y);
        m_aptGateSecond[i] = CNPOINT(m_rgStandard.x + kGateSecond[i].x, m_rgStandard.y + kGateSecond[i].y);
        // Adding the index gives each piece a priority of its own, so overlapping pieces have a
        // fixed order.
        m_apcGate[i] = pMakeSprite(m_aptGateMenu[i], CNPOINT(item.width, item.height),
                                   uiGetPriority() + kGatePriority + static_cast<uint32_t>(i));
        if (m_apcGate[i] != nullptr) {
            DrawPicture(m_apcGate[i]->pGetOwnSurface(), kGatePictures[i], CREGION(0, 0, item.width, item.height), 1);
        }
        m_aGatePathA[i].Init(m_aptGateMenu[i], m_aptGateFirst[i], kAnimeMs);
        // B, C and D cover the same stretch but belong to phases 2, 3 and 4. Being separate, they
        // let one phase be reset, reversed or given another duration without disturbing the
        // others.
        m_aGatePathB[i].Init(m_aptGateFirst[i], m_aptGateSecond[i], kAnimeMs);
        m_aGatePathC[i].Init(m_aptGateFirst[i], m_aptGateSecond[i], kAnimeMs);
        m_aGatePathD[i].Init(m_aptGateFirst[i], m_aptGateSecond[i], kAnimeMs);
    }
}

void CStartupAnimeView::CreateCloudSprite()
{
    using namespace startup_anime_view;
    for (int32_t i = 0; i < kCloudCount; ++i) {
        const CREGION item = rgGetSceneItem(kCloudItems[i], 1);
        m_aptCloudMenu[i] = CNPOINT(item.x, item.y);
        // The exits lie outside the standard width. Cloud 0 is 1048 wide and goes to x -1048, so
        // its right edge stops at 0; clouds 2 and 3 go to x 1680, beyond 1280.
        m_aptCloudExit[i] = CNPOINT(m_rgStandard.x + kCloudExit[i].x, m_rgStandard.y + kCloudExit[i].y);
        m_apcCloud[i] = pMakeSprite(m_aptCloudMenu[i], CNPOINT(item.width, item.height),
                                    uiGetPriority() + kCloudPriority + static_cast<uint32_t>(i));
        if (m_apcCloud[i] != nullptr) {
            DrawPicture(m_apcCloud[i]->pGetOwnSurface(), kCloudPictures[i], CREGION(0, 0, item.width, item.height), 1);
        }
        m_aCloudPath[i].Init(m_aptCloudMenu[i], m_aptCloudExit[i], kAnimeMs);
    }
    STARTUP_UTIL::StartCloudEffects(m_apcCloudEffect);
}

void CStartupAnimeView::DeleteCloudSprite()
{
    for (CEffectAnime*& effect : m_apcCloudEffect) {
        DropEffect(effect);
    }
}

void CStartupAnimeView::CreateRoomSprite()
{
    using namespace startup_anime_view;
    const CNPOINT origin(m_rgStandard.x, m_rgStandard.y);
    const CNPOINT size(m_rgStandard.width, m_rgStandard.height);
    // Stops before the Quit room, which gets no sprite and no drawing.
    for (int32_t r = 0; r < kRoomQuit; ++r) {
        m_apcRoom[r] = pMakeSprite(origin, size, uiGetPriority() + kRoomPriority);
        // Start and end are the same point, so a room does not move when it appears; only its
        // alpha rises from 0 to 255. This is set before the null test, so ChangeRoom can run the
        // fade even without a sprite.
        m_aRoomFade[r].Init(origin, origin, kAnimeMs);
        m_aRoomFade[r].SetAlpha(0, 255);
        if (m_apcRoom[r] == nullptr) {
            continue;
        }
        CQuorSurface* surface = m_apcRoom[r]->pGetOwnSurface();
        const SRoom& room = kRooms[r];
        if (r == kRoomNewGame) {
            // Needs the sprite to be in m_apcRoom already, since the method looks it up there
            // itself.
            CreateRoomSpriteNew(0);
        } else if (room.nPicture >= 0) {
            DrawPicture(surface, static_cast<uint32_t>(room.nPicture), rgGetSceneItem(room.nItem, 0), room.nMode);
        } else if (surface != nullptr) {
            LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(room.nPart), surface,
                                                rgGetSceneItem(room.nItem, 0), kDrawScaled,
                                                static_cast<DRAW_ACCESS_MODE>(room.nMode));
            surface->SetFlag(CQuorSurface::kFlagUpdate);
        }
        // Every room begins hidden; ChangeRoom makes the chosen one visible and its fade brings up
        // the alpha.
        m_apcRoom[r]->SetAlpha(0);
        m_apcRoom[r]->SetVisible(0);
    }
}

// Draws the four panels into the single new-game room picture, either closed up as on the menu or
// spread as phase 0 leaves them. ResetAnime3 asks for the spread form going forward and
// ResetAnime2 for the closed one going back.
void CStartupAnimeView::CreateRoomSpriteNew(int32_t spread)
{
    using namespace startup_anime_view;
    CImageSprite* room = m_apcRoom[kRoomNewGame];
    if (room == nullptr || room->pGetOwnSurface() == nullptr) {
        return;
    }
    // The surface is reused, so the previous arrangement is cleared first; otherwise its panels
    // would remain beside the new ones.
    room->pGetOwnSurface()->DrawFillClear(1);
    for (int32_t i = 0; i < kPanelCount; ++i) {
        CREGION at = rgGetSceneItem(kPanelItems[i], 0);
        if (spread != 0) {
            // Used without adding the standard region, as the room sprite itself starts there.
            // Only the position is replaced, and the size stays that of the menu item.
            at.x = kPanelSpread[i].x;
            at.y = kPanelSpread[i].y;
        }
        DrawPicture(room->pGetOwnSurface(), kPanelPictures[i], at, 1);
    }
}

// Makes the panels a second time as separate sprites that can move. They share their pictures with
// the new-game room and stay hidden until ResetAnimeRoom lets them replace it.
void CStartupAnimeView::CreateNewGameSprite()
{
    using namespace startup_anime_view;
    for (int32_t i = 0; i < kPanelCount; ++i) {
        const CREGION item = rgGetSceneItem(kPanelItems[i], 1);
        m_aptPanelMenu[i] = CNPOINT(item.x, item.y);
        m_aptPanelSpread[i] = CNPOINT(m_rgStandard.x + kPanelSpread[i].x, m_rgStandard.y + kPanelSpread[i].y);
        m_apcPanel[i] = pMakeSprite(m_aptPanelMenu[i], CNPOINT(item.width, item.height),
                                    uiGetPriority() + kRoomPriority + static_cast<uint32_t>(i));
        if (m_apcPanel[i] != nullptr) {
            DrawPicture(m_apcPanel[i]->pGetOwnSurface(), kPanelPictures[i], CREGION(0, 0, item.width, item.height), 1);
            m_apcPanel[i]->SetVisible(0);
        }
        m_aPanelPath[i].Init(m_aptPanelMenu[i], m_aptPanelSpread[i], kAnimeMs);
        // This path stays in one place and only carries a fade from 0 to 255, while m_aPanelPath
        // does the spreading.
        m_aPanelFade[i].Init(m_aptPanelMenu[i], m_aptPanelMenu[i], kAnimeMs);
        m_aPanelFade[i].SetAlpha(0, 255);
    }
}

// DeleteSprite releases the cloud sprites along with the others, so DeleteCloudSprite has only the
// clouds' effects left to drop.
void CStartupAnimeView::Destroy()
{
    DeleteNarButton();
    if (m_pcGroupButton != nullptr) {
        DeleteWidgetObject(m_pcGroupButton, m_pAllocator);
    }
    DeleteSprite();
    DeleteCloudSprite();
}

bool CStartupAnimeView::bAddToManager()
{
    for (CQuorNarButton* button : m_apcButton) {
        // The test keeps a second call from adding a button twice.
        if (button != nullptr && !isChildView(*this, button)) {
            AddView(button);
        }
    }
    auto add = [](CImageSprite* sprite) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    };
    add(m_pcPlateBar);
    add(m_pcPlainBar);
    add(m_pcAnchor);
    for (CImageSprite* s : m_apcGate) {
        add(s);
    }
    for (CImageSprite* s : m_apcCloud) {
        add(s);
    }
    for (CImageSprite* s : m_apcRoom) {
        add(s);
    }
    for (CImageSprite* s : m_apcPanel) {
        add(s);
    }
    for (CImageSprite* s : m_apcMask) {
        add(s);
    }
    // The result is the base view's; what the sprites return when they are added is not looked at.
    return CView::bAddToManager();
}

// Shows or hides the menu in its idle form. The masks are not touched, and the anchor, rooms and
// panels are hidden even when the menu is shown; after that only the current room may come back.
void CStartupAnimeView::SetVisible(int32_t visible)
{
    for (CQuorNarButton* button : m_apcButton) {
        if (button != nullptr) {
            button->SetNormal();
            button->SetVisible(visible);
        }
    }
    auto show = [](CImageSprite* sprite, int32_t v) {
        if (sprite != nullptr) {
            sprite->SetVisible(v);
        }
    };
    show(m_pcPlateBar, visible);
    show(m_pcPlainBar, visible);
    for (CImageSprite* s : m_apcGate) {
        show(s, visible);
    }
    for (CImageSprite* s : m_apcCloud) {
        show(s, visible);
    }
    show(m_pcAnchor, 0);
    for (CImageSprite* s : m_apcRoom) {
        show(s, 0);
    }
    for (CImageSprite* s : m_apcPanel) {
        show(s, 0);
    }
    // A room number of -1 means that ChangeRoom got an id without a room. Once a command has been
    // chosen no room is shown here, as its animation decides about them.
    if (!IsCommandSelected() && m_nCurrentRoom >= 0 && m_nCurrentRoom < kRoomCount) {
        show(m_apcRoom[m_nCurrentRoom], visible);
    }
    CView::SetVisible(visible);
}

// ======== the idle menu ========

void CStartupAnimeView::StartAnimeMain() { m_aFade[FADE_MAIN].StartAnime(); }

// Finishes a running fade-in at once. Update follows End so that m_nValue holds the final level
// before it is applied. If the fade is not running, nothing is written, and levels set by a later
// phase are kept.
void CStartupAnimeView::SkipAnimeMain()
{
    CStartupAnimeManager& main = m_aFade[FADE_MAIN];
    if (main.IsAnime()) {
        main.End();
        main.Update();
        SetAlphaMain(main.m_nValue);
    }
}

// Covers what makes up the bare menu. The rooms and panels are left out, since they have their own
// fades. The anchor's level also reaches the focus effect, which copies it in Update.
void CStartupAnimeView::SetAlphaMain(int32_t alpha)
{
    const uint8_t a = static_cast<uint8_t>(alpha & 0xFF);
    SetButtonsAlpha(a);
    if (m_pcPlateBar != nullptr) {
        m_pcPlateBar->SetAlpha(a);
    }
    if (m_pcPlainBar != nullptr) {
        m_pcPlainBar->SetAlpha(a);
    }
    if (m_pcAnchor != nullptr) {
        m_pcAnchor->SetAlpha(a);
    }
    SetGateAlpha(a);
    for (CImageSprite* s : m_apcCloud) {
        if (s != nullptr) {
            s->SetAlpha(a);
        }
    }
}

void CStartupAnimeView::ResetAnimeMain()
{
    CStartupAnimeManager& main = m_aFade[FADE_MAIN];
    main.Reset();
    // The shorter or longer time for the return is set before the start, so the whole run uses it.
    main.m_nDuration = kReturnFadeMs;
    SetAlphaMain(0);
    main.StartAnime();
}

void CStartupAnimeView::SetButtonFocus(int32_t id)
{
    using namespace startup_anime_view;
    // After a choice the cursor stays where it is, because SetSelectEffect takes its position from
    // the anchor.
    if (m_pcAnchor == nullptr || IsCommandSelected()) {
        return;
    }
    const int32_t k = id - static_cast<int32_t>(kFirstRoomId);
    if (k >= 0 && k <= kRoomQuit) {
        const CREGION first = rgGetSceneItem(kCursorItem, 1);
        const CREGION second = rgGetSceneItem(kCursorStepItem, 1);
        // Table example for index 3: 111 + (271 - 111) * 3 = 591, with y unchanged at 318 as both
        // items have the same height.
        const CNPOINT at(first.x + (second.x - first.x) * k, first.y + (second.y - first.y) * k);
        m_pcAnchor->SetAreaPos(at);
        m_pcAnchor->SetVisible(1);
        if (m_pcFocusEffect != nullptr) {
            m_pcFocusEffect->SetCenterPos(CNPOINT(at.x + kEffectOffset.x, at.y + kEffectOffset.y));
        }
    } else {
        m_pcAnchor->SetVisible(0);
    }
    if (m_pcFocusEffect != nullptr) {
        // Hidden in both cases for now; the next Update decides whether to show it and gives it
        // the anchor's current alpha.
        m_pcFocusEffect->SetVisible(0);
    }
}

// Takes the id counted from kFirstRoomId, without this view's own id. It does nothing after a
// command has been chosen, so the room then on screen is left to the command's animation.
void CStartupAnimeView::ChangeRoom(int32_t id)
{
    if (IsCommandSelected()) {
        return;
    }
    const int32_t room = nRoomOfId(id);
    if (room < 0) {
        // An id without a room only clears the number; the sprites stay as they are.
        m_nCurrentRoom = -1;
        return;
    }
    m_aRoomFade[room].Reset();
    m_aRoomFade[room].StartAnime();
    // All rooms go to alpha 0 before the new one is made visible, so it starts from nothing and
    // UpdateAnimeRoom raises it.
    for (CImageSprite* s : m_apcRoom) {
        if (s != nullptr) {
            s->SetAlpha(0);
            s->SetVisible(0);
        }
    }
    if (m_apcRoom[room] != nullptr) {
        m_apcRoom[room]->SetVisible(1);
    }
    // The new-game room contains the panels' pictures itself, so the separate ones must not show
    // on top of it.
    SetPanelsAlpha(0, 0);
    m_nCurrentRoom = room;
}

// ======== per frame and input ========

void CStartupAnimeView::UpdateAnimeMain()
{
    if (m_aFade[FADE_MAIN].Update() != 0) {
        SetAlphaMain(m_aFade[FADE_MAIN].m_nValue);
    }
}

void CStartupAnimeView::UpdateAnimeRoom()
{
    for (int32_t r = 0; r < kRoomCount; ++r) {
        // The update stands first in the condition, so a room's fade advances even if its sprite
        // is missing.
        if (m_aRoomFade[r].Update() != 0 && m_apcRoom[r] != nullptr) {
            m_apcRoom[r]->SetAlpha(static_cast<uint8_t>(m_aRoomFade[r].m_nAlpha & 0xFF));
            m_apcRoom[r]->SetAreaPos(m_aRoomFade[r].m_ptCurrent);
        }
    }
}

// The order settles who writes last. The menu's fade goes before the phases, so a phase's level
// for a shared bar or gate wins in the same frame.
void CStartupAnimeView::Update(float seconds)
{
    UpdateAnimeMain();
    UpdateGateAnime();
    // The rooms wait until the menu has faded in; a room fade started earlier does not advance
    // until then.
    if (IsEndAnimeMain()) {
        UpdateAnimeRoom();
    }
    CView::Update(seconds);
    STARTUP_UTIL::AdvanceMenuEffects();
    if (m_pcFocusEffect != nullptr) {
        // Worked out afresh in every frame, so the effect disappears by itself when a command is
        // chosen or SetCommandDuring sets its flag.
        const bool shown = m_nCommandDuring == 0 && !IsCommandSelected() && m_pcAnchor != nullptr &&
                           m_pcAnchor->pGetOwnSurface() != nullptr;
        m_pcFocusEffect->SetVisible(shown ? 1 : 0);
        if (shown) {
            m_pcFocusEffect->SetAlpha(m_pcAnchor->byGetAlpha());
        }
    }
}

void CStartupAnimeView::EventHandle(SEventRecord& record)
{
    // Removing this view's id leaves kFirstRoomId plus the button's index, which is the form
    // SetButtonFocus expects.
    const int32_t id = static_cast<int32_t>(record.uiId - uiGetId());
    if (record.nType == SEventRecord::kTypePush) {
        // Pushes are ignored until the fade-in has ended and after a command has been chosen, so a
        // second push can't restart the animation or replace the status.
        if (!IsEndAnimeMain() || IsCommandSelected()) {
            return;
        }
        switch (id - static_cast<int32_t>(kFirstRoomId)) {
        case 0:
            SetNextCommand(STARTUP_STATUS_LOAD);
            break;
        case 1:
            SetNextCommand(STARTUP_STATUS_SCENARIO);
            break;
        case 2:
            // With parental control on, an error message is requested and no status is set, so the
            // menu stays idle and another button can be pushed.
            if (CCafeNet::IsEnableParental()) {
                if (CCafeErrorManager* errors = CCafeErrorManager::pGetInstance()) {
                    errors->bRequestOpenErrMsg(CDavrOpeningStartAnimeDialog::kParentalError, E_CAFE_SCREEN_BOTH,
                                               nullptr);
                }
            } else {
                SetNextCommand(STARTUP_STATUS_ONLINE);
            }
            break;
        case 3:
            SetNextCommand(STARTUP_STATUS_EDIT);
            break;
        case 4:
            SetNextCommand(STARTUP_STATUS_CAMPAIGN);
            break;
        case 5:
            SetNextCommand(STARTUP_STATUS_OPTIONS);
            break;
        case 6:
            SetNextCommand(STARTUP_STATUS_QUIT);
            break;
        default:
            break;
        }
    } else if (record.nType == SEventRecord::kTypeFocus) {
        const int32_t k = id - static_cast<int32_t>(kFirstRoomId);
        // The first button takes the cursor only if it exists and is pushable; the others need no
        // such test.
        if (k >= 0 && k <= kRoomQuit &&
            (k != 0 || (m_apcButton[0] != nullptr && (m_apcButton[0]->dwGetFlag() & CButton::kFlagPushable) != 0))) {
            SetButtonFocus(id);
        }
    } else if (record.nType == SEventRecord::kTypeKillFocus) {
        // -1 falls below kFirstRoomId, so SetButtonFocus takes its other branch and hides the
        // anchor.
        SetButtonFocus(-1);
    }
}
