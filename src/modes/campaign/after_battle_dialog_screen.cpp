// The after-battle result dialog's screen: the columns with their banners, badges and portraits, the
// row labels, the figures of each column, the campaign's plates, texts and views, the key guides of the
// officer lists, and what each shows by the kind of battle.
#include <cstdio>

#include "core/lowlib/func_min_max.h"
#include "gamedata/campaign_stage.h"
#include "gamedata/game_data.h"
#include "modes/campaign/after_battle_columns.h"
#include "modes/campaign/after_battle_dialog.h"
#include "modes/campaign/campaign_data.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/font_color.h"
#include "ui/framework/input_script.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Builds, draws and removes the widgets of the result screen. Setup gives the dialog its frame and
// allocator; Open then works out a campaign's points and creates the key guides, sprites,
// portraits and views, and Close takes them down again. The figures depend on the points being
// worked out first, and they share one layer of the dialog's size. Widgets for both kinds of
// battle may exist side by side, and SetVisible picks those that fit. A widget that could not be
// made stays null and is passed over by the later steps.
constexpr uint32_t kDialogId = 0x1000;
constexpr uint32_t kDialogPriority = 0x50000;
constexpr int32_t kDialogWidth = 1184;
constexpr int32_t kDialogHeight = 428;
constexpr E_DLGCAPTION kCaptionResult = static_cast<E_DLGCAPTION>(47);
constexpr EHelpId kHelpResult = static_cast<EHelpId>(287);
// The part groups the screen loads while it is open, and those loaded while it draws.
constexpr int32_t kGroupKeyGuide = 293;
constexpr int32_t kGroupRows = 141;
constexpr int32_t kGroupColumns = 124;
constexpr int32_t kGroupTitlePlate = 93;
constexpr int32_t kGroupValuePlate = 68;
constexpr int32_t kGroupRule = 50;
// The column pictures: the banner of an army whose handle is flagged and the plain one, the badge of a
// won battle and the other; the row labels' bars.
constexpr int32_t kPartBannerFlagged = 1607;
constexpr int32_t kPartBanner = 1608;
constexpr int32_t kPartBadgeWon = 1606;
constexpr int32_t kPartBadge = 1604;
constexpr int32_t kPartRowFirst = 2967;
constexpr int32_t kPartRowLast = 2973;
// The ribbon's two fills, which leave its middle piece under the centred label.
constexpr int32_t kRowRibbonFill = 360;
// The campaign's decorations: title plate, value plates, rule.
constexpr int32_t kPartTitleFirst = 1390;
constexpr int32_t kPartTitleLast = 1398;
constexpr int32_t kPartPlateFirst = 667;
constexpr int32_t kPartPlateLast = 675;
constexpr int32_t kPartRuleFirst = 577;
constexpr int32_t kPartRuleLast = 579;
constexpr uint32_t kMsgKeyGuide = 7168;
constexpr uint32_t kMsgCityTaken = 5407;
constexpr EFontColor kColourLabel = static_cast<EFontColor>(5);
constexpr EFontColor kColourValue = static_cast<EFontColor>(0);
constexpr EFontColor kColourPoints = static_cast<EFontColor>(114);
constexpr int32_t kCampaignFirstRow = 5;
constexpr int32_t kStrategyRowNum = 5;

using after_battle_columns::kBadge;
using after_battle_columns::kBanner;
// With a width of 960 the rows are centred in the dialog: 112 + 480 = 592, half of 1184.
constexpr int32_t kRowX = 112;
// The commanders' portraits come in the large size (360 x 512) and are fitted, in their proportions,
// to a place centred on the column's figures and narrow enough to leave the campaign's title plate
// between the two columns clear. Every column's portrait stands from under the sides' badges and
// banners, whose places reach over the columns' tops (over the outer columns' middles in the
// four-column layout), down to above the army's caption, which stands above the first row: the
// badges, the banners, the rows, the caption and the campaign's plates never lie over a face.
constexpr enDiffSize kPortraitSize = static_cast<enDiffSize>(0);
constexpr int32_t kPortraitTop = 60;
constexpr int32_t kPortraitWidth = 96;
constexpr int32_t kPortraitHeight = 136;
static_assert(kPortraitTop > kBadge[0].y + kBadge[0].height && kPortraitTop > kBanner[0].y + kBanner[0].height);
// The pitch is smaller than the bar's height, so neighbouring bars overlap by 6. A campaign's
// three rows start at 236, 266 and 296 and end at 332, just where the value plates begin.
constexpr int32_t kRowY = 236;
constexpr int32_t kRowPitch = 30;
constexpr int32_t kRowWidth = 960;
constexpr int32_t kRowHeight = 36;
// The value cells: the first shown row's x (150 wide), the following rows' x (70 wide), per column.
constexpr int32_t kCellFirstX[6] = {247, 787, 362, 132, 672, 902};
constexpr int32_t kCellNextX[6] = {287, 827, 402, 172, 712, 942};
// 8 below the row's top, which centres a cell 20 high in a bar 36 high.
constexpr int32_t kCellY = 244;
constexpr int32_t kCellFirstWidth = 150;
constexpr int32_t kCellNextWidth = 70;
constexpr int32_t kCellHeight = 20;
// The campaign's plates, rule, texts and views.
constexpr CREGION kTitlePlate{382, 12, 420, 44};
constexpr CREGION kValuePlate[2] = {{352, 332, 230, 36}, {602, 332, 230, 36}};
constexpr CREGION kRule{92, 370, 1000, 10};
constexpr CREGION kStageName{496, 22, 192, 24};
constexpr CREGION kRemainLabel{382, 340, 100, 20};
constexpr CREGION kRemainValue{502, 340, 50, 20};
constexpr CREGION kTimeLabel{632, 340, 100, 20};
constexpr CREGION kTimeValue{752, 340, 50, 20};
constexpr CParamView2::SLayoutParamBase kTotalView{443, 384, 278, 36};
constexpr CParamView2::SLayoutParamBase kBonusView{746, 384, 326, 36};
// The sums' plates: the value's well is laid in steps of ten from the caption's end to the view's
// right side, so each caption ends a whole number of steps short of it and the well's end closes the
// plate at the view's edge; the value stands right-aligned in the well, clear of its end.
constexpr CParamView2::SLayoutParam kTotalLayout{10, 168, 0, 198, 60, 1, 0};
constexpr CParamView2::SLayoutParam kBonusLayout{10, 206, 0, 236, 70, 1, 0};
// 278 - 10 - 168 leaves 100, ten steps; the bonus view below has 326 - 10 - 206 = 110, eleven
// steps. A changed caption width has to keep the remainder at 0.
static_assert((kTotalView.w - kTotalLayout.nCaptionX - kTotalLayout.nCaptionWidth) % 10 == 0);
static_assert((kBonusView.w - kBonusLayout.nCaptionX - kBonusLayout.nCaptionWidth) % 10 == 0);
// An army's caption, centred under its portrait and over the first row; as wide as the four-column
// layout's pitch leaves it. The caption ends before the plate's end, which closes the plate at the
// view's right side.
constexpr int32_t kArmyViewHeight = 36;
constexpr int32_t kArmyViewWidth = 230;
constexpr int32_t kArmyViewY = kRowY - kArmyViewHeight;
// The portrait ends at 60 + 136 = 196 and the caption starts at 236 - 36 = 200, so 4 are left
// between them.
static_assert(kPortraitTop + kPortraitHeight < kArmyViewY);
constexpr CParamView2::SLayoutParam kArmyLayout{0, kArmyViewWidth - CParamView2::kPlateEndWidth, TEXT_LOCATE_CENTER,
                                                0, 0, 0, 0};
// The first place is for the guide naming both lists, the second, narrower one for a single list;
// both are centred on 592.
constexpr CREGION kKeyGuide[2] = {{502, 388, 180, 36}, {538, 388, 108, 36}};
constexpr int32_t kKeyGuideBoth = 130;
constexpr int32_t kKeyGuideOne = 60;
// Priorities above the dialog's own.
constexpr uint32_t kPriorityPicture = 2;
constexpr uint32_t kPriorityRow = 4;
constexpr uint32_t kPriorityValue = 6;
constexpr uint32_t kPriorityView = 8;

// The row labels: remaining troops, wounded, provisions taken, troops taken, wounded taken; remaining
// troops, survival rate, training points.
constexpr const char* kRowLabel[CAfterBattleDialog::kRowNum] = {
    "\x8e\x63\x82\xe8\x95\xba\x97\xcd",          "\x8f\x9d\x95\xba",
    "\x8a\x6c\x93\xbe\x95\xba\x97\xc6",          "\x8a\x6c\x93\xbe\x95\xba\x97\xcd",
    "\x8a\x6c\x93\xbe\x8f\x9d\x95\xba",          "\x8e\x63\x82\xe8\x95\xba\x97\xcd",
    "\x95\xba\x97\xcd\x90\xb6\x91\xb6\x97\xa6", "\x95\xba\x97\xcd\x88\xe7\x90\xac\x82\x6f"};
// Both captions are used as printf formats with the army's name as the one argument, so a changed
// text must keep exactly one %s.
constexpr const char kFirstArmy[] = "\x8e\xe5\x8c\x52\x20\x20%s\x90\xa8";   // main army of %s
constexpr const char kSecondArmy[] = "\x89\x87\x8c\x52\x20\x20%s\x90\xa8";  // reinforcements of %s
constexpr const char kTotalCaption[] = "\x8a\x6c\x93\xbe\x88\xe7\x90\xac\x82\x6f\x8d\x87\x8c\x76";
constexpr const char kBonusCaption[] = "\x8f\x89\x89\xf1\x83\x4e\x83\x8a\x83\x41\x83\x7b\x81\x5b\x83\x69\x83\x58";
constexpr const char kRemainCaption[] = "\x8e\x63\x82\xe8\x8e\x9e\x8a\xd4";
constexpr const char kTimeCaption[] = "\x8e\x9e\x8a\xd4\x88\xe7\x90\xac\x82\x6f";
// The L and R button glyphs of the game's font before "prisoners" and "killed".
constexpr const char kGuidePrisoners[] = "\x87\x5f\x95\xdf\x97\xb8";
constexpr const char kGuideKilled[] = "\x87\x62\x93\xa2\x8e\x80";

// text centred in region of surface, in colour, made safe for names the player typed.
void DrawCentred(CQuorSurface* surface, const CREGION& region, EFontColor colour, const char* text)
{
    // Callers may pass the surface of a sprite that could not be made, or a missing name; nothing
    // is drawn then.
    if (surface == nullptr || text == nullptr) {
        return;
    }
    CTextArea area(surface);
    area.SetFontType(FONT_TYPE_20);
    SetFontColor(&area, colour);
    area.SetArea(region);
    LayoutHelper::DrawTextAsFormat(area, TEXT_LOCATE_CENTER, region.width / 2, (region.height - kCellHeight) / 2, text);
    surface->SetFlag(CQuorSurface::kFlagUpdate);
}

// The parts first..last composed over the whole of sprite's surface.
void DrawParts(CImageSprite* sprite, int32_t first, int32_t last, ovra::IMemoryAllocator* allocator)
{
    // The part group of first..last has to be loaded at the time of the call. The picture is
    // composed into the sprite's own surface, which is why the callers can unload the group right
    // afterwards.
    CQuorSurface* surface = sprite != nullptr ? sprite->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(last), surface,
                                   CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()), 1, allocator,
                                   static_cast<DRAW_TYPE>(1), 0);
    surface->SetFlag(CQuorSurface::kFlagUpdate);
}

template <class T>
void Drop(T*& object, ovra::IMemoryAllocator* allocator)
{
    // Terminate comes before the memory is given back, and the pointer is cleared so that a second
    // removal does nothing and a later Open starts from null. Parameter views end with Destroy
    // instead, hence the separate function below.
    if (object != nullptr) {
        object->Terminate();
        DeleteWidgetObject(object, allocator);
        object = nullptr;
    }
}

void DropView(CParamView2*& view, ovra::IMemoryAllocator* allocator)
{
    if (view != nullptr) {
        view->Destroy();
        DeleteWidgetObject(view, allocator);
        view = nullptr;
    }
}

// The middle of a column: that of its figures' cells.
int32_t nColumnCentre(int32_t column) { return kCellFirstX[column] + kCellFirstWidth / 2; }

CREGION rgPortrait(int32_t column)
{
    // Column 0 gives 322 - 48 = 274, so its portrait spans 274 to 370 and ends left of the title
    // plate, which starts at 382.
    return CREGION(nColumnCentre(column) - kPortraitWidth / 2, kPortraitTop, kPortraitWidth, kPortraitHeight);
}

const CGunzei* pcArmy(EGunzei army) { return pcBound(g_GameData.cGetGunzeiElement()->pcGetGunzei(army)); }

const CPerson* pcCommander(const CGunzei* army)
{
    // A missing army gives a missing commander, so the two lookups can be chained with one null
    // test at the end.
    return army != nullptr ? pcBound(g_GameData.cGetPersonElement()->pcGetPerson(army->eGetLeader())) : nullptr;
}

}  // namespace

// Returns null without an allocator, a dialog view or memory, and when the initialization fails;
// the callers keep that null in their member. The region is relative to the dialog, and the
// priority is added to the dialog's own.
CImageSprite* CAfterBattleDialog::pMakeSprite(const CREGION& region, uint32_t priority)
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    auto* sprite = allocator != nullptr && view != nullptr ? pNewWidgetObject<CImageSprite>(allocator) : nullptr;
    if (sprite == nullptr) {
        return nullptr;
    }
    // A sprite that fails here has not been given to the manager yet, so it is just deleted;
    // registration follows success.
    if (!sprite->bInitialize(CNPOINT(region.x, region.y), rGetParam().uiPriority + priority,
                             CNPOINT(region.width, region.height), view, nullptr, nullptr, nullptr, 0, 1, allocator, 1)) {
        DeleteWidgetObject(sprite, allocator);
        return nullptr;
    }
    sprite->bAddToManager();
    return sprite;
}

// Has to come before Open, which takes the allocator, the priority and the dialog id for its
// widgets from the parameters set here.
void CAfterBattleDialog::Setup(ovra::IMemoryAllocator* allocator)
{
    SQuorDialogParam param;
    param.pAllocator = allocator;
    param.uiWindowId = 0;
    param.uiPriority = kDialogPriority;
    param.rgRequest = CREGION(0, 0, kDialogWidth, kDialogHeight);
    param.uiDialogId = kDialogId;
    param.eCaption = kCaptionResult;
    param.rgBase = CREGION(0, 0, 1024, 576);
    Initialize(param);
    m_eHelpId = kHelpResult;
    // The dialog may have closed with a list's result before, which must not count for the new
    // showing.
    SetResult(-1);
}

void CAfterBattleDialog::Open()
{
    g_WindowSystem.SetFocusView(this, 0);
    CreateBase();
    // These two groups stay loaded until Close; the pictures' groups are loaded just around their
    // drawing.
    LoadDialogParts(kGroupKeyGuide, 1);
    LoadDialogParts(kGroupRows, 1);
    if (m_bCampaign) {
        // Before CreateSprite and CreateParamView, which draw the rates, points and total straight
        // from the members this fills.
        CalcIkuseiPoint();
    }
    CreateButton();
    // The help button is hidden once CreateButton has run.
    if (CQuorNarButton* help = pcGetHelp()) {
        help->SetVisible(0);
    }
    CreateKeyGuide();
    CreateSprite();
    CreateBaseSurface();
    CreateParamView();
    CQuorDialog::Open();
    // After the widgets exist: this call decides which rows, plates, views and key guides fit the
    // battle, so one created later would miss it.
    SetVisible(1);
    g_WindowSystem.SetFocusView(this, 0);
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetKeyGuide(CreateMessage(CMsgArgs(kMsgKeyGuide)));
    }
    // The flag is cleared in the dialog's own copy of the record, so the narration is requested
    // once and does not come again when the dialog reopens after an officer list.
    if (m_Param.nCityCaptured != 0) {
        DrawNarration(CreateMessage(CMsgArgs(kMsgCityTaken)));
        m_Param.nCityCaptured = 0;
    }
    input_script::ReachPoint(input_script::kPointResult);
}

// Undoes Open from the end: the widgets go first, then the buttons, then the two part groups in
// the reverse order of their loading.
void CAfterBattleDialog::Close()
{
    DeleteAll();
    DeleteButton();
    LoadDialogParts(kGroupRows, 0);
    LoadDialogParts(kGroupKeyGuide, 0);
    CQuorDialog::Close();
}

// Works on a partly built screen too, since null members are skipped. The members are null
// afterwards, so the dialog can be opened again.
void CAfterBattleDialog::DeleteAll()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (CParamView2*& view : m_apcArmyView) {
        DropView(view, allocator);
    }
    DropView(m_pcTotalView, allocator);
    DropView(m_pcBonusView, allocator);
    for (auto& side : m_apcColumn) {
        for (CImageSprite*& sprite : side) {
            Drop(sprite, allocator);
        }
    }
    for (CImageSprite*& sprite : m_apcRow) {
        Drop(sprite, allocator);
    }
    for (CImageSprite*& sprite : m_apcDecoration) {
        Drop(sprite, allocator);
    }
    Drop(m_pcValues, allocator);
    for (CKeyGuideHelper*& guide : m_apcKeyGuide) {
        Drop(guide, allocator);
    }
}

void CAfterBattleDialog::CreateKeyGuide()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    // Both guides are made whatever lists there are; a failure of the first does not stop the
    // second. The text below goes to one of them, and SetVisible shows the one that fits.
    for (int32_t i = 0; i < 2; ++i) {
        auto* guide = pNewWidgetObject<CKeyGuideHelper>(allocator);
        if (guide == nullptr) {
            continue;
        }
        const CREGION& r = kKeyGuide[i];
        if (!guide->bInitialize(CNPOINT(r.x, r.y), rGetParam().uiPriority + kPriorityView, CNPOINT(r.width, r.height),
                                view, allocator)) {
            DeleteWidgetObject(guide, allocator);
            continue;
        }
        guide->bAddToManager();
        m_apcKeyGuide[i] = guide;
    }
    // Two lists share the wide guide. With a single list the narrow one gets its text alone, and
    // the second text stays null.
    if (m_bPrisoners && m_bKilled && m_apcKeyGuide[0] != nullptr) {
        m_apcKeyGuide[0]->SetText(kGuidePrisoners, kKeyGuideBoth, kGuideKilled, kKeyGuideBoth, 0);
    } else if ((m_bPrisoners || m_bKilled) && m_apcKeyGuide[1] != nullptr) {
        m_apcKeyGuide[1]->SetText(m_bPrisoners ? kGuidePrisoners : kGuideKilled, kKeyGuideOne, nullptr, 0, 0);
    }
}

void CAfterBattleDialog::CreateSprite()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (int32_t row = 0; row < kRowNum; ++row) {
        // The campaign's rows start again at the top: row 5 lies at 236 like row 0, row 6 at 266
        // like row 1. The two sets cover the same places, so they must not be visible together.
        const int32_t y = row < kCampaignFirstRow ? kRowY + kRowPitch * row : kRowY + kRowPitch * (row - kCampaignFirstRow);
        m_apcRow[row] = pMakeSprite(CREGION(kRowX, y, kRowWidth, kRowHeight), kPriorityRow);
    }
    if (m_bCampaign) {
        // The groups are needed just for the composing below and are released in reverse order
        // once the plates and the rule are drawn.
        LoadDialogParts(kGroupTitlePlate, 1);
        LoadDialogParts(kGroupValuePlate, 1);
        LoadDialogParts(kGroupRule, 1);
        m_apcDecoration[0] = pMakeSprite(kTitlePlate, kPriorityPicture);
        DrawParts(m_apcDecoration[0], kPartTitleFirst, kPartTitleLast, allocator);
        for (int32_t i = 0; i < 2; ++i) {
            m_apcDecoration[1 + i] = pMakeSprite(kValuePlate[i], kPriorityPicture);
            DrawParts(m_apcDecoration[1 + i], kPartPlateFirst, kPartPlateLast, allocator);
        }
        m_apcDecoration[3] = pMakeSprite(kRule, kPriorityPicture);
        DrawParts(m_apcDecoration[3], kPartRuleFirst, kPartRuleLast, allocator);
        LoadDialogParts(kGroupRule, 0);
        LoadDialogParts(kGroupValuePlate, 0);
        LoadDialogParts(kGroupTitlePlate, 0);
    }
    const CREGION& dialog = rcGetDialogRegion();
    // The layer starts at the dialog's corner and has its size, so the cells and campaign texts
    // can use dialog coordinates unchanged. It has to exist before DrawResult and
    // DrawCampaignTexts.
    m_pcValues = pMakeSprite(CREGION(0, 0, dialog.width, dialog.height), kPriorityValue);
    // The six columns include both layouts; DrawResult leaves out those which no army occupies.
    for (int32_t column = 0; column < 6; ++column) {
        DrawResult(column);
    }
    if (m_bCampaign) {
        DrawCampaignTexts();
    }
}

void CAfterBattleDialog::CreateBaseSurface()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    LoadDialogParts(kGroupColumns, 1);
    for (int32_t side = 0; side < kSideNum; ++side) {
        const int32_t first = side * 2;
        const bool player = side == m_Param.nShownSide;
        const CGunzei* army = pcArmy(m_Param.aeGunzei[first]);
        // The side shown takes the left place, whichever side of the battle it was.
        const int32_t place = player ? 0 : 1;
        // Banner and badge follow the side's first group. Without an army there the two sprites
        // stay null, while the portraits below are tried all the same.
        if (army != nullptr) {
            const int32_t banner = army->nGetBattleStart() != 0 ? kPartBannerFlagged : kPartBanner;
            m_apcColumn[side][0] = pMakeSprite(kBanner[place], kPriorityPicture);
            DrawParts(m_apcColumn[side][0], banner, banner, allocator);
            // An army's result is 0 for the badge of a won battle, so it must not be read as a
            // truth value.
            const int32_t badge = army->nGetBattleResult() == 0 ? kPartBadgeWon : kPartBadge;
            m_apcColumn[side][1] = pMakeSprite(kBadge[place], kPriorityPicture);
            DrawParts(m_apcColumn[side][1], badge, badge, allocator);
        }
        for (int32_t k = 0; k < 2; ++k) {
            // -1 is the second record of a side without reinforcements, which gets no portrait.
            const int32_t column = nGetPutIndex(first + k);
            if (column < 0) {
                continue;
            }
            const CREGION portrait = rgPortrait(column);
            // The sprite is kept even when no commander is found; its place then has no face drawn
            // into it.
            CImageSprite* frame = pMakeSprite(portrait, kPriorityPicture);
            m_apcColumn[side][2 + k] = frame;
            const CPerson* commander = pcCommander(pcArmy(m_Param.aeGunzei[first + k]));
            if (frame != nullptr && frame->pGetOwnSurface() != nullptr && commander != nullptr) {
                CQuorSurface* surface = frame->pGetOwnSurface();
                // The target region starts at 0, 0 because it is relative to the sprite's own
                // surface, not to the dialog.
                LayoutHelper::CopyKaoSurface(surface, commander->nGetFace(), kPortraitSize,
                                             CREGION(0, 0, portrait.width, portrait.height), allocator);
                surface->SetFlag(CQuorSurface::kFlagUpdate);
            }
        }
    }
    LoadDialogParts(kGroupColumns, 0);
    for (int32_t row = 0; row < kRowNum; ++row) {
        CQuorSurface* surface = m_apcRow[row] != nullptr ? m_apcRow[row]->pGetOwnSurface() : nullptr;
        if (surface == nullptr) {
            continue;
        }
        // The two fills take 720 of the 960, which leaves 240 in the middle for the label. The bar
        // is composed first, as it would otherwise cover the text drawn next.
        LayoutHelper::bCreateFontBase(static_cast<ESurfaceParts>(kPartRowFirst), static_cast<ESurfaceParts>(kPartRowLast),
                                      surface, CREGION(0, 0, kRowWidth, kRowHeight), kRowRibbonFill, kRowRibbonFill,
                                      allocator, static_cast<DRAW_TYPE>(1));
        DrawCentred(surface, CREGION(0, 0, kRowWidth, kRowHeight), kColourLabel, kRowLabel[row]);
    }
}

void CAfterBattleDialog::CreateParamView()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority + kPriorityView;
    // Creates one view, adds it to the dialog's view and registers it; null when there is no
    // memory. The id is an offset to the dialog's id: the army view of record 2 gets 0x1000 +
    // 0x102 = 0x1102.
    const auto make = [&](const CParamView2::SLayoutParamBase& region, const CParamView2::SLayoutParam& layout,
                          uint32_t id) {
        auto* made = pNewWidgetObject<CParamView2>(allocator);
        if (made != nullptr) {
            made->Create(rGetParam().uiDialogId + id, priority, &region, &layout, view, allocator, 20);
            view->AddView(made);
            made->bAddToManager();
        }
        return made;
    };
    for (int32_t record = 0; record < kRecordNum; ++record) {
        const int32_t column = nGetPutIndex(record);
        const CGunzei* army = pcArmy(m_Param.aeGunzei[record]);
        // An army without a column or without a record gets no caption, and its member stays null.
        if (column < 0 || army == nullptr) {
            continue;
        }
        // In the four-column layout the captions touch without overlapping: column 3 spans 92 to
        // 322 and column 2 spans 322 to 552.
        const CParamView2::SLayoutParamBase region{nColumnCentre(column) - kArmyViewWidth / 2, kArmyViewY,
                                                   kArmyViewWidth, kArmyViewHeight};
        CParamView2* army2 = make(region, kArmyLayout, 0x100 + static_cast<uint32_t>(record));
        m_apcArmyView[record] = army2;
        if (army2 == nullptr) {
            continue;
        }
        const bool first = record % 2 == 0;
        const CPerson* commander = pcCommander(army);
        // snprintf cuts a caption that would not fit and keeps the ending null.
        char caption[96];
        std::snprintf(caption, sizeof(caption), first ? kFirstArmy : kSecondArmy, army->strGetName());
        // In a campaign the first army is headed by its commander's full name. Second armies,
        // strategy battles and an army whose commander is not found use the caption with the
        // army's name.
        army2->set_left(m_bCampaign && first && commander != nullptr ? commander->strGetFullName() : caption);
    }
    if (m_bCampaign) {
        m_pcTotalView = make(kTotalView, kTotalLayout, 0x200);
        if (m_pcTotalView != nullptr) {
            m_pcTotalView->SetSlotColour(CParamView2::SPRITE_LEFT, kColourPoints);
            m_pcTotalView->set_left(kTotalCaption);
            // The total includes the time points and those for the enemy's losses; the first-clear
            // bonus is not in it and has the view below.
            m_pcTotalView->set_right(nGetTotalIkuseiPoint());
        }
        m_pcBonusView = make(kBonusView, kBonusLayout, 0x201);
        if (m_pcBonusView != nullptr) {
            m_pcBonusView->SetSlotColour(CParamView2::SPRITE_LEFT, kColourPoints);
            m_pcBonusView->set_left(kBonusCaption);
            // This may be -1 when no bonus applies; SetVisible keeps the view hidden then.
            m_pcBonusView->set_right(nGetShokaiBonus());
        }
    }
}

void CAfterBattleDialog::DrawResult(int32_t column)
{
    CQuorSurface* surface = m_pcValues != nullptr ? m_pcValues->pGetOwnSurface() : nullptr;
    int32_t record = -1;
    // Inverts nGetPutIndex by trying the records until one lands in this column. With side 0 shown
    // and no reinforcements, column 0 finds record 0, column 1 finds record 2, and columns 2 to 5
    // find none and stay empty.
    for (int32_t j = 0; j < kRecordNum && record < 0; ++j) {
        record = nGetPutIndex(j) == column ? j : -1;
    }
    if (surface == nullptr || record < 0) {
        return;
    }
    const SAfterBattleDlgGroup& g = m_Param.asGroup[record];
    const int32_t first = m_bCampaign ? kCampaignFirstRow : 0;
    const int32_t last = m_bCampaign ? kRowNum : kStrategyRowNum;
    for (int32_t row = first; row < last; ++row) {
        // Enough for the longest figure, two 32-bit numbers with a slash: 11 + 1 + 11 characters
        // and the ending null make 24.
        char text[32];
        EFontColor colour = kColourValue;
        switch (row) {
        case 0:
        case 5: std::snprintf(text, sizeof(text), "%d/%d", g.nStanding, g.nDeparture); break;
        case 1: std::snprintf(text, sizeof(text), "%d", g.nWounded); break;
        case 2: std::snprintf(text, sizeof(text), "%d", g.nRations); break;
        case 3: std::snprintf(text, sizeof(text), "%d", g.nAcquiredSoldiers); break;
        case 4: std::snprintf(text, sizeof(text), "%d", g.nAcquiredWounded); break;
        case 6: std::snprintf(text, sizeof(text), "%d%%", nGetSurvivalRate(record)); break;
        // Only row 7 gets here, the training points. 0 is shown as a dash, which is also what the
        // player's own armies show after a defeat.
        default:
            colour = kColourPoints;
            if (nGetIkuseiPoint(record) > 0) {
                std::snprintf(text, sizeof(text), "%d", nGetIkuseiPoint(record));
            } else {
                std::snprintf(text, sizeof(text), "-");
            }
            break;
        }
        // Counts from the first shown row, so both kinds of battle fill the same cells: row 6 of a
        // campaign has k = 1 and lies at 244 + 30 = 274. The first cell is wider because it holds
        // two numbers.
        const int32_t k = row - first;
        const CREGION cell = k == 0 ? CREGION(kCellFirstX[column], kCellY, kCellFirstWidth, kCellHeight)
                                    : CREGION(kCellNextX[column], kCellY + kRowPitch * k, kCellNextWidth, kCellHeight);
        DrawCentred(surface, cell, colour, text);
    }
}

void CAfterBattleDialog::DrawCampaignTexts()
{
    CQuorSurface* surface = m_pcValues != nullptr ? m_pcValues->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    const CCampaignStage* stage =
        data != nullptr ? pcBound(g_GameData.cGetCampaignStageElement()->pcGetCampaignStage(data->eGetStage())) : nullptr;
    // The stage's rank is not asked here, unlike for the points: a stage outside ranks 1..5 still
    // shows its name, while its points are dashes.
    if (stage != nullptr) {
        DrawCentred(surface, kStageName, kColourValue, stage->strGetName());
    }
    char text[32];
    DrawCentred(surface, kRemainLabel, kColourLabel, kRemainCaption);
    // The remaining time is read afresh and shown after a defeat too, when the time points beside
    // it are 0 and appear as a dash.
    std::snprintf(text, sizeof(text), "%d", nGetRemainSeconds());
    DrawCentred(surface, kRemainValue, kColourValue, text);
    DrawCentred(surface, kTimeLabel, kColourLabel, kTimeCaption);
    if (m_nTimePoint > 0) {
        std::snprintf(text, sizeof(text), "%d", m_nTimePoint);
    } else {
        std::snprintf(text, sizeof(text), "-");
    }
    DrawCentred(surface, kTimeValue, kColourPoints, text);
}

void CAfterBattleDialog::SetVisible(int32_t visible)
{
    CQuorDialog::SetVisible(visible);
    for (auto& side : m_apcColumn) {
        for (CImageSprite* sprite : side) {
            if (sprite != nullptr) {
                sprite->SetVisible(visible);
            }
        }
    }
    for (int32_t row = 0; row < kRowNum; ++row) {
        if (m_apcRow[row] != nullptr) {
            const bool campaignRow = row >= kCampaignFirstRow;
            // A row shows when its kind equals the battle's: row 5 in a campaign and row 0 in a
            // strategy battle, never both, as they share one place.
            m_apcRow[row]->SetVisible(visible != 0 && campaignRow == m_bCampaign ? 1 : 0);
        }
    }
    for (CParamView2* view : m_apcArmyView) {
        if (view != nullptr) {
            view->SetVisible(visible);
        }
    }
    if (m_pcValues != nullptr) {
        m_pcValues->SetVisible(visible);
    }
    // Plates, rule and sums follow this value, so making the dialog visible does not bring them up
    // in a strategy battle.
    const int32_t campaign = visible != 0 && m_bCampaign ? 1 : 0;
    for (CImageSprite* sprite : m_apcDecoration) {
        if (sprite != nullptr) {
            sprite->SetVisible(campaign);
        }
    }
    if (m_pcTotalView != nullptr) {
        m_pcTotalView->SetVisible(campaign);
    }
    if (m_pcBonusView != nullptr) {
        // Both -1 and a bonus of 0 hide the view. The bonus is asked again at each call and so
        // follows the campaign record.
        m_pcBonusView->SetVisible(campaign != 0 && nGetShokaiBonus() > 0 ? 1 : 0);
    }
    // At most one of the two guides is visible: the wide one with both lists, the narrow one with
    // exactly one, and neither when no officers were taken or killed.
    const bool both = m_bPrisoners && m_bKilled;
    const bool one = m_bPrisoners != m_bKilled;
    if (m_apcKeyGuide[0] != nullptr) {
        m_apcKeyGuide[0]->SetVisible(visible != 0 && both ? 1 : 0);
    }
    if (m_apcKeyGuide[1] != nullptr) {
        m_apcKeyGuide[1]->SetVisible(visible != 0 && one ? 1 : 0);
    }
}
