// The ability dialog of the training screen: sliders floored at the values before this visit and held
// within the points across all four, the rows of values, raises and costs, the new bonds of the pending
// values, the near-bond window and the bond list against them.
#include "modes/campaign/campaign_ikusei_ability_dialog.h"

#include <cstdio>

#include "edit/creation/edit_view_parts.h"
#include "gamedata/game_data.h"
#include "gamedata/kizuna.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "modes/campaign/campaign_ikusei_dialog.h"
#include "modes/campaign/campaign_kizuna_win.h"
#include "modes/campaign/campaign_sprites.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/slider_view.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace campaign_ikusei_ability_dialog_cpp {

using S = SCampaignDataSaveData;
using Layout = CParamView2::SLayoutParam;

constexpr const char* kPoint = "\x88\xe7\x90\xac\x82\x6f";  // "育成Ｐ"
// Indexed by the same 0 to 3 as the sliders and the EKizunaParamKind casts below, so the order
// here must follow that enumeration.
constexpr const char* kAbility[4] = {"\x93\x9d\x97\xa6", "\x95\x90\x97\xcd", "\x92\x6d\x97\xcd", "\x90\xad\x8e\xa1"};
// "新規獲得絆", "育成前", "育成後", "上昇量", "消費育成Ｐ", "合計".
constexpr const char* kCaptions[6] = {"\x90\x56\x8b\x4b\x8a\x6c\x93\xbe\xe3\x4a", "\x88\xe7\x90\xac\x91\x4f",
                                      "\x88\xe7\x90\xac\x8c\xe3", "\x8f\xe3\x8f\xb8\x97\xca",
                                      "\x8f\xc1\x94\xef\x88\xe7\x90\xac\x82\x6f", "\x8d\x87\x8c\x76"};
// A row's area and its inner layout, kept together because CreateParam hands both to
// CParamView2::Create.
struct SRow {
    CParamView2::SLayoutParamBase rcArea;
    Layout layout;
};
constexpr Layout kPointLayout{10, 100, 2, 130, 70, 1, 2};
constexpr Layout kBeforeLayout{10, 40, 2, 70, 40, 1, 0};
constexpr Layout kValueLayout{0, 0, 1, 0, 80, 2, 8};
constexpr Layout kHeadLayout{0, 80, 2, 0, 0, 2, 4};
constexpr Layout kCostLayout{0, 0, 1, 0, 120, 2, 8};

// Maps a row number to its place: 0 and 1 are the points, 2 to 5 the values before, 6 to 9 the
// values after, 10 to 14 the captions, 15 to 18 the raises, 19 to 22 the costs and 23 the total.
// SetParamString and UpdateParam use the same numbers, so a renumbering has to be made in all
// three.
SRow Row(int32_t r)
{
    const int32_t k = (r >= 2 && r <= 9) ? (r - 2) % 4 : (r >= 15 ? (r - 15) % 4 : 0);
    const int32_t y = 185 + 50 * k;
    if (r == 0) return {{78, 45, 220, 36}, kPointLayout};
    if (r == 1) return {{458, 45, 220, 36}, kPointLayout};
    // The tests run upward from here and each relies on the earlier ones having returned, so their
    // order matters.
    if (r <= 5) return {{79, y, 130, 36}, kBeforeLayout};
    if (r <= 9) return {{667, y, 80, 36}, kValueLayout};
    if (r == 10) return {{708, 19, 240, 36}, {10, 100, 2, 0, 0, 0, 2}};
    if (r == 11) return {{129, 147, 80, 30}, kHeadLayout};
    if (r == 12) return {{667, 147, 80, 30}, kHeadLayout};
    if (r == 13) return {{747, 147, 80, 30}, kHeadLayout};
    if (r == 14) return {{827, 147, 120, 30}, {0, 120, 2, 0, 0, 2, 4}};
    if (r <= 18) return {{747, y, 80, 36}, kValueLayout};
    if (r <= 22) return {{827, y, 120, 36}, kCostLayout};
    return {{787, 375, 150, 36}, {10, 40, 2, 70, 60, 1, 0}};
}

constexpr int32_t kSeAbilityDecide = 1;
constexpr uint32_t kKizunaWinPriority = 4096;

}  // namespace campaign_ikusei_ability_dialog_cpp
using namespace campaign_ikusei_ability_dialog_cpp;

CCampaignIkuseiAbilityDialog::CCampaignIkuseiAbilityDialog() { m_eHelpId = static_cast<EHelpId>(kHelpTopic); }

// Repeats the deletions of Close, which covers a dialog destroyed without having been closed.
CCampaignIkuseiAbilityDialog::~CCampaignIkuseiAbilityDialog()
{
    DeleteParam();
    DeleteSlider();
    DeleteKeyGuide();
    DeleteSprite();
}

// Builds the parts in order of dependence: the values first, then the views that show them, then
// the pad links and focus that need the sliders to exist.
void CCampaignIkuseiAbilityDialog::Open()
{
    CQuorDialog::CreateBase();
    CQuorDialog::CreateButton();
    // Both standard buttons are created but hidden; deciding is reached from the pad through
    // on_rr_up.
    SetVisibleDecideButton(0);
    if (CQuorNarButton* cancel = pcGetCancel()) {
        cancel->SetVisible(0);
    }
    // Must come before CreateSlider and CreateParam, which read m_anBefore and m_nBudget.
    InitData();
    CreateSprite();
    CreateSlider();
    CreateKeyGuide();
    CreateParam();
    DrawKeyGuide(CreateMessage(CMsgArgs(kMsgKizunaNear)));
    CQuorDialog::Open();
    SetPadInfo();
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    // The first slider may be missing if its allocation failed, in which case the focus stays
    // where InitializeFocus put it.
    if (m_apcSlider[0] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcSlider[0], 0);
    }
    UpdateFocus(1);
    UpdateAll();
}

void CCampaignIkuseiAbilityDialog::Close()
{
    // Focus goes first, since the focus list refers to the sliders deleted below.
    ReleaseFocus();
    DeleteParam();
    DeleteSlider();
    DeleteKeyGuide();
    DeleteSprite();
    CQuorDialog::DeleteButton();
    CQuorDialog::Close();
}

// Sets the floor of each ability from the saved campaign data and the points this dialog may
// distribute. If either image is missing, both stay as they were.
void CCampaignIkuseiAbilityDialog::InitData()
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    const S* work = CCampaignDataManager::pcGetTmpData();
    if (data == nullptr || work == nullptr) {
        return;
    }
    int32_t spent = 0;
    for (int32_t k = 0; k < kAbilityNum; ++k) {
        const auto kind = static_cast<EKizunaParamKind>(k);
        m_anBefore[k] = CAMPAIGN_DATA_UTIL::nGetAbility(*data->pGetSaveData(), kind);
        // The cost of what the working image already holds above the saved values, from an earlier
        // decision in the same visit.
        spent += CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(kind, m_anBefore[k], CAMPAIGN_DATA_UTIL::nGetAbility(*work, kind));
    }
    // Points left plus points already spent, so that lowering a slider gives them back. With 30
    // left and 20 spent the budget is 50, and every cost is then counted from the saved value
    // rather than from the working one.
    m_nBudget = work->nGet<S::kIkuseiPoint>() + spent;
}

void CCampaignIkuseiAbilityDialog::CreateSprite()
{
    CQuorDialogView* base = pcGetDialogView();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    const uint32_t priority = rGetParam().uiPriority + 256;
    m_apcSprite[0] = campaign_sprites::pMakePartSprite(base, allocator, CREGION(278, 29, 200, 68), priority, 5819);
    m_apcSprite[1] = campaign_sprites::pMakePartSprite(base, allocator, CREGION(716, 55, 180, 52), priority, 5806);
    m_apcSprite[2] = campaign_sprites::pMakePartSprite(base, allocator, CREGION(-2, 118, 1028, 10), priority, 577, 579);
    m_apcSprite[3] = campaign_sprites::pMakePartSprite(base, allocator, CREGION(688, 18, 10, 90), priority, 580, 582);
    for (int32_t i = 0; i < 4; ++i) {
        // The frame for new bonds, sprite 1, is left out here because UpdateKizuna shows it once
        // at least one bond is gained.
        if (m_apcSprite[i] != nullptr && i != 1) {
            m_apcSprite[i]->SetVisible(1);
        }
    }
    // The name of the first new bond, then the count of the others; one priority step above the
    // sprites.
    m_apcFont[0] = campaign_sprites::pMakeText(base, allocator, CREGION(771, 71, 120, 20), priority + 1);
    m_apcFont[1] = campaign_sprites::pMakeText(base, allocator, CREGION(900, 71, 40, 20), priority + 1);
}

void CCampaignIkuseiAbilityDialog::CreateSlider()
{
    CQuorDialogView* base = pcGetDialogView();
    const S* work = CCampaignDataManager::pcGetTmpData();
    // The campaign data is not read here, but without it InitData has set no floors for the
    // sliders to use.
    if (base == nullptr || work == nullptr || CCampaignDataManager::pcGetCampaignData(0) == nullptr) {
        return;
    }
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (int32_t k = 0; k < kAbilityNum; ++k) {
        auto* slider = pNewWidgetObject<CSliderView>(allocator);
        if (slider == nullptr) {
            continue;
        }
        slider->m_dwFlags |= CSliderView::kFlagPastMiddle | CSliderView::kFlagIndicator;
        // The id is what EventHandle compares to find which slider moved, so the ids must stay
        // distinct among the four.
        slider->Create(rGetParam().uiDialogId + kSliderIdOffset + static_cast<uint32_t>(k), rGetParam().uiPriority + 512,
                       CREGION(209, 185 + 50 * k, 458, CSliderView::kHeight), base, allocator);
        // The slider starts at the working value, so an earlier decision in this visit is shown
        // again.
        slider->SetValue(static_cast<uint32_t>(CAMPAIGN_DATA_UTIL::nGetAbility(*work, static_cast<EKizunaParamKind>(k))),
                         kValueMin, kValueMax);
        // The indicator marks the saved value, which is also the floor that UpdateSlider enforces.
        slider->m_dwIndicatorValue = static_cast<uint32_t>(m_anBefore[k]);
        slider->UpdateSetting();
        m_apcSlider[k] = slider;
    }
}

void CCampaignIkuseiAbilityDialog::CreateKeyGuide()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    static constexpr const char* kText[2] = {"\x87\x5f\x8d\xc5\x8f\xac", "\x87\x62\x8d\xc5\x91\xe5"};
    static constexpr CNPOINT kAt[2] = {{209, 144}, {559, 144}};
    for (int32_t i = 0; i < 2; ++i) {
        auto* guide = pNewWidgetObject<CKeyGuideHelper>(allocator);
        if (guide == nullptr) {
            continue;
        }
        // A guide that fails to initialize is released at once and never stored, so its entry in
        // m_apcGuide is not filled by this loop.
        if (!guide->bInitialize(kAt[i], rGetParam().uiPriority + 2, CNPOINT(108, 36), pcGetDialogView(), allocator)) {
            DeleteWidgetObject(guide, allocator);
            continue;
        }
        guide->SetText(kText[i], 60, nullptr, 0, 0);
        m_apcGuide[i] = guide;
    }
}

void CCampaignIkuseiAbilityDialog::CreateParam()
{
    CQuorDialogView* base = pcGetDialogView();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (int32_t r = 0; r < kParamNum; ++r) {
        auto* row = pNewWidgetObject<CParamView2>(allocator);
        if (row == nullptr) {
            continue;
        }
        const SRow layout = Row(r);
        row->Create(0, rGetParam().uiPriority + 2, &layout.rcArea, &layout.layout, base, allocator, 20);
        // Stored before SetParamString is called, because that method finds the view through this
        // array.
        m_apcParam[r] = row;
        SetParamString(r, CCampaignDataManager::pcGetTmpData());
    }
}

// Formats the number into the row's own member buffer, whose storage outlasts the call. The row
// must be a valid index; the missing-view test covers the drawing but not the buffer.
void CCampaignIkuseiAbilityDialog::SetRight(int32_t row, int32_t value)
{
    std::snprintf(m_aszText[row], sizeof(m_aszText[row]), "%d", value);
    if (m_apcParam[row] != nullptr) {
        m_apcParam[row]->set_right(m_aszText[row]);
    }
}

// Fills the texts a row starts with. Raises and costs, rows 15 to 22, get nothing here and take
// their numbers from UpdateParam; the image is read for rows 6 to 9 alone, though a null one
// leaves any row untouched.
void CCampaignIkuseiAbilityDialog::SetParamString(int32_t row, const S* image)
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    CParamView2* view = row >= 0 && row < kParamNum ? m_apcParam[row] : nullptr;
    if (view == nullptr || data == nullptr || image == nullptr) {
        return;
    }
    if (row == 0 || row == 1) {
        view->set_left(kPoint);
        // Row 0 shows the points in the campaign data and is not changed by UpdateParam. Row 1
        // starts at the whole budget, and UpdateParam replaces it with what remains.
        SetRight(row, row == 0 ? data->nGetIkuseiPoint() : m_nBudget);
    } else if (row <= 5) {
        view->set_left(kAbility[row - 2]);
        SetRight(row, m_anBefore[row - 2]);
    } else if (row <= 9) {
        view->set_left(kAbility[row - 6]);
        SetRight(row, CAMPAIGN_DATA_UTIL::nGetAbility(*image, static_cast<EKizunaParamKind>(row - 6)));
    } else if (row <= 14) {
        view->set_left(kCaptions[row - 10]);
    } else if (row == 23) {
        // The total stands apart at row 23, so its caption, the sixth, cannot be reached by the
        // row - 10 rule above.
        view->set_left(kCaptions[5]);
    }
}

// Links the four sliders in a ring for the pad and gives each a focus frame covering its whole
// line.
void CCampaignIkuseiAbilityDialog::SetPadInfo()
{
    CView* ring[kAbilityNum] = {};
    // The ring is filled before any link is made, since each slider names neighbours on both
    // sides.
    for (int32_t k = 0; k < kAbilityNum; ++k) {
        ring[k] = m_apcSlider[k];
    }
    for (int32_t k = 0; k < kAbilityNum; ++k) {
        if (m_apcSlider[k] == nullptr) {
            continue;
        }
        // Adding 3 steps back by one without going negative: slider 0 gets neighbours 3 and 1,
        // slider 3 gets 2 and 0. The literal 4 has to agree with kAbilityNum.
        AddPadInfo(m_apcSlider[k], ring[(k + 3) % 4], ring[(k + 1) % 4], nullptr, nullptr, 0, 0, 0, 0, k == 0 ? 1 : 0);
        // Held in a member because AddFocusList is given its address, and a local would be gone
        // after this loop.
        m_aFocus[k] = LayoutHelper::SLayout{-42, 181 + 50 * k, 1108, 44};
        AddFocusList(m_apcSlider[k], &m_aFocus[k]);
    }
}

// Rows go back through the allocator that CreateParam took them from; the other Delete methods
// pair with their Create methods in the same way.
void CCampaignIkuseiAbilityDialog::DeleteParam()
{
    for (CParamView2*& row : m_apcParam) {
        newgame_parts::DropRow(row, pGetParamAllocator());
    }
}

void CCampaignIkuseiAbilityDialog::DeleteSlider() { edit_view_parts::DropViews(m_apcSlider, pGetParamAllocator()); }

void CCampaignIkuseiAbilityDialog::DeleteKeyGuide() { edit_view_parts::DropSprites(m_apcGuide, pGetParamAllocator()); }

void CCampaignIkuseiAbilityDialog::DeleteSprite()
{
    for (CImageSprite*& sprite : m_apcSprite) {
        campaign_sprites::Drop(sprite, pGetParamAllocator());
    }
    for (CFontSprite*& font : m_apcFont) {
        campaign_sprites::Drop(font, pGetParamAllocator());
    }
}

bool CCampaignIkuseiAbilityDialog::bAddToManager()
{
    if (CQuorDialogView* base = pcGetDialogView()) {
        // Tested first so that adding the dialog again does not attach the base view twice.
        if (!isChildView(*this, base)) {
            AddView(base);
        }
        campaign_sprites::AddChildren(*base, m_apcParam);
        campaign_sprites::AddChildren(*base, m_apcSlider);
    }
    edit_view_parts::AddSpritesToManager(m_apcSprite);
    edit_view_parts::AddSpritesToManager(m_apcFont);
    edit_view_parts::AddSpritesToManager(m_apcGuide);
    return CQuorDialog::bAddToManager();
}

bool CCampaignIkuseiAbilityDialog::bRemoveFromManager() { return CQuorDialog::bRemoveFromManager(); }

// ======== values ========

int32_t CCampaignIkuseiAbilityDialog::nGetTotalCost() const
{
    // The price of the whole raise from the saved values to the sliders' present positions; a
    // slider that was not created adds nothing.
    int32_t total = 0;
    for (int32_t k = 0; k < kAbilityNum; ++k) {
        if (m_apcSlider[k] != nullptr) {
            total += CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(static_cast<EKizunaParamKind>(k), m_anBefore[k],
                                                             static_cast<int32_t>(m_apcSlider[k]->dwGetValue()));
        }
    }
    return total;
}

// Writes the sliders' state into an image: a full copy of the working data with the four abilities
// and the remaining points replaced. Callers pass a local image to try the values out, or the
// working image itself to commit them.
void CCampaignIkuseiAbilityDialog::ReflectParam(S* image) const
{
    const S* work = CCampaignDataManager::pcGetTmpData();
    if (image == nullptr || work == nullptr) {
        return;
    }
    // When deciding, the image is the working data, which needs no copy onto itself.
    if (image != work) {
        *image = *work;
    }
    for (int32_t k = 0; k < kAbilityNum; ++k) {
        if (m_apcSlider[k] != nullptr) {
            CAMPAIGN_DATA_UTIL::SetAbility(*image, static_cast<EKizunaParamKind>(k),
                                           static_cast<int32_t>(m_apcSlider[k]->dwGetValue()));
        }
    }
    if (CCampaignDataManager::pcGetCampaignData(0) != nullptr) {
        // Computed from the budget instead of subtracted from the image's own points, so repeated
        // calls do not charge twice. A budget of 50 with costs of 20 leaves 30 however often this
        // runs.
        image->SetMinMax<S::kIkuseiPoint, 0, CCampaignData::kIkuseiPointMax>(m_nBudget - nGetTotalCost());
    }
}

// Brings a moved slider back within its limits, then refreshes everything that depends on it. The
// other three sliders are never altered to make room.
void CCampaignIkuseiAbilityDialog::UpdateSlider(EKizunaParamKind kind)
{
    const int32_t k = static_cast<int32_t>(kind);
    CSliderView* slider = k >= 0 && k < kAbilityNum ? m_apcSlider[k] : nullptr;
    if (slider == nullptr) {
        return;
    }
    // A value under the saved one returns to it, as a visit can take back its own raises but not
    // earlier ones.
    if (static_cast<int32_t>(slider->dwGetValue()) < m_anBefore[k]) {
        slider->SetValue(static_cast<uint32_t>(m_anBefore[k]), kValueMin, kValueMax);
        UpdateParam();
        return;
    }
    // Steps down one at a time and prices the total again, so no inverse of the cost function is
    // needed. With a budget of 50, 30 spent on the others and a cost of one per point, a slider
    // moved from 60 to 90 stops at 80. The second condition ends the loop at the floor even if the
    // total is still too high.
    while (nGetTotalCost() > m_nBudget && static_cast<int32_t>(slider->dwGetValue()) > m_anBefore[k]) {
        slider->SetValue(slider->dwGetValue() - 1, kValueMin, kValueMax);
    }
    UpdateParam();
}

void CCampaignIkuseiAbilityDialog::UpdateParam()
{
    int32_t total = 0;
    for (int32_t k = 0; k < kAbilityNum; ++k) {
        if (m_apcSlider[k] == nullptr) {
            continue;
        }
        const int32_t value = static_cast<int32_t>(m_apcSlider[k]->dwGetValue());
        const int32_t cost = CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(static_cast<EKizunaParamKind>(k), m_anBefore[k], value);
        // Column starts plus k: for the third ability, k = 2, the raise goes to row 17, the cost
        // to row 21 and the new value to row 8.
        SetRight(15 + k, value - m_anBefore[k]);
        SetRight(19 + k, cost);
        SetRight(6 + k, value);
        total += cost;
    }
    SetRight(1, m_nBudget - total);
    SetRight(23, total);
    UpdateKizuna();
    // A local image, so the search for near bonds sees the pending values while the working data
    // stays unchanged until the player decides.
    S pending;
    ReflectParam(&pending);
    EKizuna near[CCampaignIkuseiDialog::kNearNum];
    CCampaignIkuseiDialog::CalcNearKizuna(&pending, near);
    // The guide's wording depends on whether any bond is near at these values.
    DrawKeyGuide(CreateMessage(CMsgArgs(CCampaignIkuseiDialog::bAnyKizuna(near) ? kMsgKizunaNear : kMsgKizunaNone)));
}

// Counts the bonds that the pending values would earn and the campaign does not yet have, then
// shows the first by name and the rest as a number.
void CCampaignIkuseiAbilityDialog::UpdateKizuna()
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    if (data == nullptr || CCampaignDataManager::pcGetTmpData() == nullptr) {
        return;
    }
    S pending;
    ReflectParam(&pending);
    m_nNewKizuna = 0;
    const CKizuna* first = nullptr;
    for (int32_t k = 0; k < CCampaignData::kKizunaNum; ++k) {
        const CKizuna* bond = g_GameData.cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(k));
        // The null tests must precede the calls on the bond. Bonds already flagged in the campaign
        // data are skipped, so only new ones count.
        if (bond == nullptr || bond->pGetRecord() == nullptr || !bond->IsDataValid() ||
            data->IsGetKizunaFlag(static_cast<EKizuna>(k)) || !CAMPAIGN_DATA_UTIL::IsGetKizuna(bond, &pending)) {
            continue;
        }
        // The first match in index order supplies the name; later ones just raise the count.
        if (m_nNewKizuna++ == 0) {
            first = bond;
        }
    }
    campaign_sprites::DrawText(m_apcFont[0], first != nullptr ? first->strGetName() : nullptr, 0, 0);
    // One less than the count, since the first bond is named: three new bonds show the name and a
    // 2. With none or one the text is still formatted, but neither drawn nor shown.
    std::snprintf(m_szOthers, sizeof(m_szOthers), "\x91\xbc%2d", m_nNewKizuna - 1);
    campaign_sprites::DrawText(m_apcFont[1], m_nNewKizuna >= 2 ? m_szOthers : nullptr, 0, 0);
    newgame_parts::Show(m_apcSprite[1], m_nNewKizuna >= 1 ? 1 : 0);
    newgame_parts::Show(m_apcFont[0], m_nNewKizuna >= 1 ? 1 : 0);
    newgame_parts::Show(m_apcFont[1], m_nNewKizuna >= 2 ? 1 : 0);
}

bool CCampaignIkuseiAbilityDialog::IsKizunaFrameShown() const
{
    return m_apcSprite[1] != nullptr && m_apcSprite[1]->isVisible();
}

bool CCampaignIkuseiAbilityDialog::IsOthersShown() const { return m_apcFont[1] != nullptr && m_apcFont[1]->isVisible(); }

// ======== input ========

void CCampaignIkuseiAbilityDialog::EventHandle(SEventRecord& record)
{
    if (record.nType != SEventRecord::kTypePush) {
        return;
    }
    // Matches the event's id against the sliders and ignores pushes from anything else.
    for (int32_t k = 0; k < kAbilityNum; ++k) {
        if (m_apcSlider[k] != nullptr && m_apcSlider[k]->uiGetId() == record.uiId) {
            UpdateSlider(static_cast<EKizunaParamKind>(k));
            return;
        }
    }
}

int32_t CCampaignIkuseiAbilityDialog::on_rr_up(EVENT_DATA* /*event*/)
{
    PlayDialogSE(kSeAbilityDecide);
    EnterDecideButton();
    return 1;
}

// Commits the sliders to the working image before the base class handles the decision, so whatever
// follows finds the new values there. The saved values are not written here.
void CCampaignIkuseiAbilityDialog::EnterDecideButton()
{
    if (S* work = CCampaignDataManager::pcGetTmpData()) {
        ReflectParam(work);
    }
    CQuorDialog::EnterDecideButton();
}

// Nothing needs undoing, because until a decision the slider changes go into local images only.
void CCampaignIkuseiAbilityDialog::EnterCancelButton() { CQuorDialog::EnterCancelButton(); }

// Opens the near-bond window for the values now on the sliders, not those last decided, at a
// priority raised above this dialog's own.
int32_t CCampaignIkuseiAbilityDialog::on_rl_up(EVENT_DATA* /*event*/)
{
    S pending;
    ReflectParam(&pending);
    CCampaignIkuseiDialog::ShowNearKizuna(pGetParamAllocator(), rGetParam().uiPriority + kKizunaWinPriority, &pending);
    return 0;
}

// Shows the bond list against the same kind of pending image, leaving the working data as it was.
int32_t CCampaignIkuseiAbilityDialog::on_l2_up(EVENT_DATA* /*event*/)
{
    S pending;
    ReflectParam(&pending);
    PlayDialogSE(kSeAbilityDecide);
    ShowKizunaList(pGetParamAllocator(), &pending);
    return 0;
}
