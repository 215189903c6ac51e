// The campaign's start menu: the view of the campaign officer and his progress, the dialog with Start
// and the reset, and the free functions the game shell calls.
#include "startup/startup_campaign_menu.h"

#include <cstdio>
#include <cstring>

#include "core/lowlib/sjis_string.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/kizuna.h"
#include "gamedata/person.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "params/param_person.h"
#include "sound/sound_manager.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/startup_util.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace startup_campaign_menu {

using SItem = CParamView2::SLayoutParamBase;
using SLayout = CParamView2::SLayoutParam;

// The view passes this list to LoadGroups with 1 in Create and with 0 in Destroy. Groups 82 and 86
// are also in the dialog's list below, which is loaded and released separately in Open and Close,
// so each list must keep its own pair of calls.
constexpr int32_t kViewGroups[5] = {82, 86, 289, 290, 50};
constexpr int32_t kDialogGroups[3] = {82, 46, 86};
// These three are offsets added to the view's own priority, not absolute values. Sprites, rows
// with markers, and the Start button each get their own level.
constexpr uint32_t kSpritePriority = 0x10001;
constexpr uint32_t kRowPriority = 0x10002;
constexpr uint32_t kButtonPriority = 0x10110;
constexpr uint32_t kFadeInRequestMs = 500;
constexpr int32_t kStartPart = 739;
constexpr CREGION kStartRegion{714, 523, 120, 56};
// "開始"
constexpr const char* kStartCaption = "\x8a\x4a\x8e\x6e";
// "神算"
constexpr const char* kShinsan = "\x90\x5f\x8e\x5a";
// "（", "）"
constexpr const char* kOpenParen = "\x81\x69";
constexpr const char* kCloseParen = "\x81\x6a";

constexpr SLayout kWide = {10, 160, 2, 190, 160, 1, 2};
constexpr SLayout kWideRight = {10, 160, 2, 190, 160, 0, 2};
constexpr SLayout kAbility = {10, 40, 2, 70, 30, 1, 0};
constexpr SLayout kTactic = {10, 480, 0, 0, 0, 1, 8};
constexpr SLayout kHeading = {0, 100, 2, 0, 0, 1, 2};

// One text row. An entry's index in kRows is also its index in m_apcRow and m_aszRight and fixes
// its child id, so reordering the table means changing the literal row numbers in CreateParam too.
struct SRow {
    SItem region;
    const SLayout* pLayout;
    const char* pszLeft;  // null: a column title or the tactic's explanation
};
// "軍師", "クリアステージ数", "仲間武将", "育成Ｐ", "獲得絆", "習得秘策数", "能力", "特技", "戦法"
constexpr SRow kRows[CStartupCampaignView::kRowNum] = {
    {{414, 151, 380, 36}, &kWide, "\x8c\x52\x8e\x74"},
    {{414, 197, 380, 36}, &kWide, "\x83\x4e\x83\x8a\x83\x41\x83\x58\x83\x65\x81\x5b\x83\x57\x90\x94"},
    {{414, 243, 380, 36}, &kWide, "\x92\x87\x8a\xd4\x95\x90\x8f\xab"},
    {{414, 289, 380, 36}, &kWide, "\x88\xe7\x90\xac\x82\x6f"},
    {{794, 243, 380, 36}, &kWideRight, "\x8a\x6c\x93\xbe\xe3\x4a"},
    {{794, 289, 380, 36}, &kWideRight, "\x8f\x4b\x93\xbe\x94\xe9\x8d\xf4\x90\x94"},
    {{514, 350, 120, 36}, &kAbility, nullptr},
    {{634, 350, 120, 36}, &kAbility, nullptr},
    {{754, 350, 120, 36}, &kAbility, nullptr},
    {{874, 350, 120, 36}, &kAbility, nullptr},
    {{634, 467, 490, 36}, &kTactic, nullptr},
    {{414, 350, 100, 36}, &kHeading, "\x94\x5c\x97\xcd"},
    {{414, 395, 100, 36}, &kHeading, "\x93\xc1\x8b\x5a"},
    {{414, 467, 100, 36}, &kHeading, "\x90\xed\x96\x40"},
};
// The ability rows' columns: titles 15-18, texts 19-22.
constexpr int32_t kFirstAbilityRow = 6;
// Column numbers for SParamPerson::GetListParam. The four ability rows step through both ranges
// together, so row 8 (k = 2) takes its title from column 17 and its value from column 21.
constexpr int32_t kFirstTitleColumn = 15;
constexpr int32_t kFirstTextColumn = 19;

// Indexed by sprite slot: 0 is the large panel, 1 the portrait, whose size is also the size of the
// copied face, 2 and 3 the two thin lines, and 4 the small part between the two bond and plan
// columns.
constexpr CREGION kSpriteRegions[CStartupCampaignView::kSpriteNum] = {
    {48, 134, 1184, 452}, {96, 158, 288, 410}, {374, 334, 820, 10}, {374, 514, 820, 10}, {784, 289, 20, 36},
};

// An inclusive last id, so the companion loop runs with <= over 899 ids. kPlanNum below is a
// count, and its loop runs with <.
constexpr int32_t kCompanionLast = 898;
constexpr int32_t kPlanNum = 60;


}  // namespace startup_campaign_menu

using namespace startup_campaign_menu;

// ======== the view ========

CStartupCampaignView::~CStartupCampaignView() { Destroy(); }

// Joins both names as name（courtesy） and leaves out the brackets when the courtesy name is null or
// empty. A null name counts as empty text.
void CStartupCampaignView::MakeNameText(char (&out)[kNameBytes + 1], const char* name, const char* courtesy)
{
    char full[128];
    if (courtesy != nullptr && courtesy[0] != '\0') {
        std::snprintf(full, sizeof(full), "%s%s%s%s", name != nullptr ? name : "", kOpenParen, courtesy, kCloseParen);
    } else {
        std::snprintf(full, sizeof(full), "%s", name != nullptr ? name : "");
    }
    // Cut on a character boundary: a lone lead byte before the terminator would make the text
    // routine read the terminator as its trail byte and run on.
    szStrNCpy(out, full, kNameBytes);
}

// The order matters: the base view must have its id and priority before children derive theirs
// from them, and m_pcPerson must be set before CreateParam and CreateMarker read it. The fade-in
// starts once the children exist.
void CStartupCampaignView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                                  ovra::IMemoryAllocator* allocator)
{
    // A non-null m_pAllocator also tells Destroy that there is something to release.
    m_pAllocator = pWidgetAllocator(allocator);
    newgame_parts::LoadGroups(kViewGroups, 1);
    CView::Create(id, priority, region, parent, m_pAllocator);
    m_pcPerson = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(CCampaignDataManager::kCampaignPerson));
    CreateButton();
    CreateSprite();
    CreateParam();
    CreateMarker();
    SetAnime(kFadeInRequestMs);
}

// Can be called repeatedly: the first call clears the allocator, and later ones, such as the
// destructor's after an explicit Destroy, return at once.
void CStartupCampaignView::Destroy()
{
    if (m_pAllocator == nullptr) {
        return;
    }
    newgame_parts::LoadGroups(kViewGroups, 0);
    DeleteButton();
    DeleteSprite();
    DeleteParam();
    DeleteMarker();
    // Cleared last, because the Delete methods above hand this allocator to the helpers that free
    // the widgets.
    m_pAllocator = nullptr;
}

void CStartupCampaignView::CreateButton()
{
    LayoutHelper::LoadHanyouBtnParts(1);
    m_pcStart = pNewWidgetObject<CQuorStrNarButton>(m_pAllocator);
    if (m_pcStart == nullptr) {
        return;
    }
    // The dialog recognises a press on Start by its own child id base plus the same
    // kStartIdOffset, so the id must go on being built this way.
    m_pcStart->Create(uiGetId() + kStartIdOffset, uiGetPriority() + kButtonPriority, kStartRegion, this, m_pAllocator);
    LayoutHelper::SetButtonMultiParts(m_pcStart, static_cast<ESurfaceParts>(kStartPart));
    m_pcStart->SetString(kStartCaption, nullptr, TEXT_LOCATE_CENTER);
    AddView(m_pcStart);
    g_WindowSystem.SetFocusView(m_pcStart, 0);
}

void CStartupCampaignView::DeleteButton()
{
    if (m_pcStart != nullptr) {
        newgame_parts::DropView(m_pcStart, m_pAllocator);
        LayoutHelper::LoadHanyouBtnParts(0);
    }
}

void CStartupCampaignView::CreateSprite()
{
    const uint32_t priority = uiGetPriority() + kSpritePriority;
    // Parts group 44 is held just while the panel sprite is made and is released straight after
    // it.
    LoadDialogParts(44, 1);
    m_apcSprite[0] = newgame_parts::pMakePartSprite(this, m_pAllocator, kSpriteRegions[0], priority, 537, 545);
    LoadDialogParts(44, 0);
    m_apcSprite[1] = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(kSpriteRegions[1].x, kSpriteRegions[1].y),
                                               CNPOINT(kSpriteRegions[1].width, kSpriteRegions[1].height), priority);
    const SCampaignDataSaveData* save = CCampaignDataManager::pcGetCampaignDataSaveData();
    // Without a surface or save data the portrait sprite stays in its slot but gets no face.
    if (m_apcSprite[1] != nullptr && m_apcSprite[1]->pGetOwnSurface() != nullptr && save != nullptr) {
        CQuorSurface* surface = m_apcSprite[1]->pGetOwnSurface();
        // The face number comes from the campaign save, not from m_pcPerson, which supplies the
        // names, abilities and skills.
        const int32_t face = static_cast<int32_t>(save->nGet<SCampaignDataSaveData::kFace>());
        LayoutHelper::CopyKaoSurface(surface, face, static_cast<enDiffSize>(0),
                                     CREGION(0, 0, kSpriteRegions[1].width, kSpriteRegions[1].height));
        // Set after the copy, so that the surface is marked as changed once the new pixels are in
        // it.
        surface->SetFlag(CQuorSurface::kFlagUpdate);
    }
    for (int32_t i = 2; i < 4; ++i) {
        m_apcSprite[i] = newgame_parts::pMakePartSprite(this, m_pAllocator, kSpriteRegions[i], priority, 577, 579);
    }
    m_apcSprite[4] = newgame_parts::pMakePartSprite(this, m_pAllocator, kSpriteRegions[4], priority, 890, 0);
}

void CStartupCampaignView::DeleteSprite()
{
    for (CImageSprite*& sprite : m_apcSprite) {
        newgame_parts::Drop(sprite, m_pAllocator);
    }
}

// Keeps the text in the row's own m_aszRight buffer and passes that buffer on. CreateParam reuses
// one local array for several rows, so a row that held on to the caller's pointer would end up
// with another row's text or a dead buffer. Null becomes empty text.
void CStartupCampaignView::SetRight(int32_t row, const char* text)
{
    std::snprintf(m_aszRight[row], sizeof(m_aszRight[row]), "%s", text != nullptr ? text : "");
    if (m_apcRow[row] != nullptr) {
        m_apcRow[row]->set_right(m_aszRight[row]);
    }
}

// Builds the rows from kRows first, then fills in the values. A row that could not be allocated
// leaves its slot null, and the later steps skip it.
void CStartupCampaignView::CreateParam()
{
    for (int32_t r = 0; r < kRowNum; ++r) {
        auto* row = pNewWidgetObject<CParamView2>(m_pAllocator);
        if (row == nullptr) {
            continue;
        }
        // Rows take the ids from +1 upwards, so the 14 rows end at +14, and the markers start at
        // +15. Adding a row means moving the marker ids as well.
        row->Create(uiGetId() + 1 + static_cast<uint32_t>(r), uiGetPriority() + kRowPriority, &kRows[r].region,
                    kRows[r].pLayout, this, m_pAllocator, 20);
        AddView(row);
        m_apcRow[r] = row;
        if (kRows[r].pszLeft != nullptr) {
            row->set_left(kRows[r].pszLeft);
        }
    }
    CPerson* person = pcValid(m_pcPerson);
    for (int32_t k = 0; k < 4; ++k) {
        if (CParamView2* row = m_apcRow[kFirstAbilityRow + k]) {
            // The title is set even without a valid person; in that case just the value on the
            // right is left unset.
            row->set_left(SParamPerson::GetListParam(kFirstTitleColumn + k));
            if (person != nullptr) {
                row->set_right(SParamPerson::GetListParam(kFirstTextColumn + k), person);
            }
        }
    }
    // The tactic's explanation goes into the left slot of row 10. Its name is shown by the last
    // marker, not by a row.
    if (m_apcRow[10] != nullptr) {
        m_apcRow[10]->SetSlotColour(CParamView2::SPRITE_LEFT, static_cast<EFontColor>(0));
        m_apcRow[10]->set_left(STARTUP_UTIL::pszPersonText(&SParamPerson::str_tactics_exp, person));
    }
    char name[kNameBytes + 1];
    MakeNameText(name, STARTUP_UTIL::pszPersonText(&SParamPerson::str_name, person), STARTUP_UTIL::pszPersonText(&SParamPerson::str_azaname, person));
    SetRight(0, name);

    const CCampaignData* campaign = CCampaignDataManager::pcGetCampaignData(0);
    const SCampaignDataSaveData* save = CCampaignDataManager::pcGetCampaignDataSaveData();
    char text[32];
    std::snprintf(text, sizeof(text), "%d", campaign != nullptr ? static_cast<int>(campaign->nGetClearNum()) : 0);
    SetRight(1, text);

    int32_t won = 0;
    int32_t valid = 0;
    CPersonElement* persons = g_GameData.cGetPersonElement();
    // Counts companions as won/valid. Ids without valid data count in neither number, so with
    // three valid persons of whom one has joined, the row reads 1/3. Without campaign data, won
    // stays 0 but the total is still counted.
    for (int32_t n = 0; n <= kCompanionLast; ++n) {
        const CPerson* p = persons->pcGetPerson(static_cast<EPerson>(n));
        if (p != nullptr && p->IsDataValid()) {
            ++valid;
            won += campaign != nullptr && campaign->IsGetNakama(static_cast<EPerson>(n)) ? 1 : 0;
        }
    }
    std::snprintf(text, sizeof(text), "%d/%d", static_cast<int>(won), static_cast<int>(valid));
    SetRight(2, text);

    std::snprintf(text, sizeof(text), "%d",
                  save != nullptr ? static_cast<int>(save->nGet<SCampaignDataSaveData::kIkuseiPoint>()) : 0);
    SetRight(3, text);

    won = 0;
    valid = 0;
    // Unlike the companion and plan rows, this one skips the whole count without a save, so it
    // reads 0/0 instead of 0 over the real total.
    if (save != nullptr) {
        CKizunaElement* bonds = g_GameData.cGetKizunaElement();
        for (int32_t k = 0; k < CCampaignData::kKizunaNum; ++k) {
            const CKizuna* bond = bonds->pcGetKizuna(static_cast<EKizuna>(k));
            if (bond != nullptr && bond->IsDataValid()) {
                ++valid;
                won += CAMPAIGN_DATA_UTIL::IsGetKizuna(bond, save) ? 1 : 0;
            }
        }
    }
    std::snprintf(text, sizeof(text), "%d/%d", static_cast<int>(won), static_cast<int>(valid));
    SetRight(4, text);

    won = 0;
    valid = 0;
    CHisakuElement* plans = g_GameData.cGetHisakuElement();
    // The same won/valid count for the secret plans, over ids 0 to 59.
    for (int32_t n = 0; n < kPlanNum; ++n) {
        const CHisaku* plan = plans->pcGetHisaku(static_cast<EHisaku>(n));
        if (plan != nullptr && plan->IsDataValid()) {
            ++valid;
            won += campaign != nullptr && campaign->IsGetHisaku(static_cast<EHisaku>(n)) ? 1 : 0;
        }
    }
    std::snprintf(text, sizeof(text), "%d/%d", static_cast<int>(won), static_cast<int>(valid));
    SetRight(5, text);
}

void CStartupCampaignView::DeleteParam()
{
    for (CParamView2*& row : m_apcRow) {
        newgame_parts::DropRow(row, m_pAllocator);
    }
}

// Makes one marker per skill and a last one, at index kSkillNum, for the tactic's name. Skills the
// person lacks are still listed by name, but on a different marker base.
void CStartupCampaignView::CreateMarker()
{
    CPerson* person = pcValid(m_pcPerson);
    const CCampaignData* campaign = CCampaignDataManager::pcGetCampaignData(0);
    const bool allClear = campaign != nullptr && campaign->IsAllClear();
    for (int32_t i = 0; i < kMarkerNum; ++i) {
        auto* marker = pNewWidgetObject<CMarkerView>(m_pAllocator);
        if (marker == nullptr) {
            continue;
        }
        // Two lines of ten skill markers, 60 apart, and the tactic below them. Index 3 lands at x
        // = 514 + 180 = 694, y = 399; index 13 at the same x, y = 427; index 20 at 514, 471 with
        // double width.
        const CREGION region = i < 10   ? CREGION(514 + 60 * i, 399, 60, 28)
                               : i < 20 ? CREGION(514 + 60 * (i - 10), 427, 60, 28)
                                        : CREGION(514, 471, 120, 28);
        marker->Create(uiGetId() + 15 + static_cast<uint32_t>(i), uiGetPriority() + kRowPriority, region,
                       static_cast<EG1T>(i < kSkillNum ? 38 : 37), this, m_pAllocator);
        AddView(marker);
        m_apcMarker[i] = marker;
        // The tactic marker keeps the base given in Create and leaves the loop here, because its
        // index is not a skill id and must not reach IsGetSkills, pcGetSkill or SetSkill.
        if (i == kSkillNum) {
            marker->SetString(STARTUP_UTIL::pszPersonText(&SParamPerson::str_tactics, person));
            continue;
        }
        const bool has = person != nullptr && person->IsGetSkills(static_cast<ESkill>(i));
        // The special caption needs all three: the person has the skill, it is kShinsanSkill, and
        // the campaign is all clear. Otherwise this skill is shown under its ordinary name like
        // the rest.
        if (has && i == kShinsanSkill && allClear) {
            marker->SetMarkerBase(static_cast<EG1T>(35), 1);
            marker->SetString(kShinsan);
        } else {
            marker->SetMarkerBase(static_cast<EG1T>(has ? 38 : 42), 1);
            const CSkill* skill = pcValid(g_GameData.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(i)));
            marker->SetString(skill != nullptr ? skill->strGetName() : "");
        }
        marker->SetSkill(i);
    }
}

void CStartupCampaignView::DeleteMarker()
{
    for (CMarkerView*& marker : m_apcMarker) {
        newgame_parts::DropView(marker, m_pAllocator);
    }
}

// Starts the fade; UpdateAnime then advances it on each Update. Clearing m_nFadingOut keeps the
// fade-in to the first fade layer.
void CStartupCampaignView::SetAnime(uint32_t ms)
{
    m_Fade.StartFadeIn(static_cast<int32_t>(ms));
    m_nFadingOut = 0;
}

// With the flag set, SetAnimeAlpha drives both layers, so the second one, untouched by the
// fade-in, fades on the way out.
void CStartupCampaignView::SetFadeOutAnime()
{
    m_Fade.StartFadeOut();
    m_nFadingOut = 1;
}

void CStartupCampaignView::SetAnimeAlpha(int32_t alpha)
{
    newgame_parts::Alpha(m_apcFade[0], alpha);
    if (m_nFadingOut != 0) {
        newgame_parts::Alpha(m_apcFade[1], alpha);
    }
}

// Sets both layers at once, whatever the direction of the fade, unlike SetAnimeAlpha.
void CStartupCampaignView::SetAlphaMain(int32_t alpha)
{
    newgame_parts::Alpha(m_apcFade[0], alpha);
    newgame_parts::Alpha(m_apcFade[1], alpha);
}

void CStartupCampaignView::UpdateAnime()
{
    // Alpha is written just on those updates where the fade reports something to apply.
    if (m_Fade.Update() != 0) {
        SetAnimeAlpha(m_Fade.m_nValue);
    }
}

void CStartupCampaignView::Update(float seconds)
{
    UpdateAnime();
    CView::Update(seconds);
}

void CStartupCampaignView::SetVisible(int32_t visible)
{
    newgame_parts::Show(m_apcFade[0], visible);
    newgame_parts::Show(m_apcFade[1], visible);
    CView::SetVisible(visible);
}

// The Create methods have already added the children, so each row, marker and button is checked
// first and not added a second time. Sprites are registered through their own bAddToManager
// instead.
bool CStartupCampaignView::bAddToManager()
{
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr && !isChildView(*this, row)) {
            AddView(row);
        }
    }
    for (CMarkerView* marker : m_apcMarker) {
        if (marker != nullptr && !isChildView(*this, marker)) {
            AddView(marker);
        }
    }
    for (CImageSprite* sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    if (m_pcStart != nullptr && !isChildView(*this, m_pcStart)) {
        AddView(m_pcStart);
    }
    return CView::bAddToManager();
}

// ======== the dialog ========

CStartupCampaignDialog::~CStartupCampaignDialog() { DeleteContentView(m_pcView); }

// Loads the part groups before anything is built from them, and builds the base, button and screen
// view before the base class opens.
void CStartupCampaignDialog::Open()
{
    newgame_parts::LoadGroups(kDialogGroups, 1);
    // -1 means nothing has been chosen yet. EventHandle accepts Start just in this state, and
    // Update waits for it to change.
    m_nResult = -1;
    CreateBase();
    CreateButton();
    newgame_parts::CreateScreenView(*this, m_pcView);
    SetTitle(static_cast<E_DLGCAPTION>(kCaption), 0);
    CStartupBaseDialog::Open();
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuideMessage)));
}

void CStartupCampaignDialog::Close()
{
    // Returning early when not open keeps the group release below from running again on a repeated
    // Close. The test has to come before the base class closes.
    if (!isOpen()) {
        return;
    }
    CStartupBaseDialog::Close();
    newgame_parts::LoadGroups(kDialogGroups, 0);
}

bool CStartupCampaignDialog::bAddToManager()
{
    AddContentView(m_pcView);
    return CStartupBaseDialog::bAddToManager();
}

bool CStartupCampaignDialog::bRemoveFromManager()
{
    DeleteContentView(m_pcView);
    DeleteButton();
    return CStartupBaseDialog::bRemoveFromManager();
}

// Start does not end the dialog here. It starts the fade-out and records result 0, and Update
// finishes the job. Records of type 9 are dropped before the base class sees them.
void CStartupCampaignDialog::EventHandle(SEventRecord& record)
{
    if (record.nType == 9) {
        return;
    }
    // Presses during a running fade, or after a first accepted press, are not acted on here, so
    // the fade-out cannot be restarted.
    if (record.nType == SEventRecord::kTypePush && m_pcView != nullptr &&
        record.uiId == uiGetChildIdBase() + kStartIdOffset && !m_pcView->IsAnime() && m_nResult == -1) {
        m_pcView->SetFadeOutAnime();
        if (pcGetStripSprite() != nullptr) {
            pcGetStripSprite()->SetVisible(0);
        }
        m_nResult = 0;
    }
    CStartupBaseDialog::EventHandle(record);
}

void CStartupCampaignDialog::Update(float seconds)
{
    // Confirms the dialog once a result is set and the fade-out has run to its end. The isOpen
    // test stops a closed dialog from being confirmed again.
    if (m_nResult != -1 && m_pcView != nullptr && !m_pcView->IsAnime() && isOpen()) {
        EnterDecideButton();
    }
    CStartupBaseDialog::Update(seconds);
}

void CStartupCampaignDialog::SetVisible(int32_t visible)
{
    if (m_pcView != nullptr) {
        m_pcView->SetVisible(visible);
    }
    CStartupBaseDialog::SetVisible(visible);
}

// Asks for confirmation, then resets the campaign. Answering no, or having no campaign data,
// changes nothing and leaves the menu open. Every path returns 1.
int32_t CStartupCampaignDialog::on_rl_up(EVENT_DATA* /*event*/)
{
    sndmgrPlaySE(static_cast<eSE_ID>(1), false, static_cast<eSE_CANCEL_TYPE>(3));
    if (!bYesNoNarration(CreateMessage(CMsgArgs(kResetQuestion)), nullptr)) {
        return 1;
    }
    CCampaignData* campaign = CCampaignDataManager::pcGetCampaignData(0);
    if (campaign == nullptr) {
        return 1;
    }
    // The data in memory is invalidated first, because the save that follows has to write the
    // reset state. A failed save changes the message, but the dialog is cancelled either way.
    campaign->InvalidateCampaignData();
    const bool saved = CAMPAIGN_DATA_UTIL::bSaveCampaignData();
    Narration(CreateMessage(CMsgArgs(saved ? kResetDone : kResetSaveFailed)), nullptr, 1, 0);
    EnterCancelButton();
    return 1;
}

// ======== the free functions ========

uint32_t CampaignMenuDlg(int32_t preset, ovra::IMemoryAllocator* allocator)
{
    CStartupCampaignDialog dialog;
    // Must run before the dialog builds its view, since the view reads kCampaignPerson from
    // g_GameData.
    CCampaignDataManager::ReflectCampaignPerson();
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    SQuorDialogParam param = STARTUP_UTIL::MakeDialogParam(allocator, 16, CREGION(0, 0, screen.x, screen.y), 0x10000,
                                                           CStartupCampaignDialog::kCaption);
    dialog.Initialize(param);
    STARTUP_UTIL::SetCancelOnly(dialog);
    int32_t result = preset;
    // A preset other than -1 skips the modal run and is used as the result directly.
    if (preset == -1) {
        if (dialog.DoModal() == 0) {
            return static_cast<uint32_t>(-1);
        }
        result = dialog.nGetResult();
    }
    // Start's result 0 is handed to the caller as 8, and other values pass unchanged, so preset 0
    // gives 8 and preset 3 gives 3. A DoModal that returns 0 has already left above with -1, which
    // the caller sees as 0xFFFFFFFF.
    return static_cast<uint32_t>(result == 0 ? 8 : result);
}

// Passing -1 as the preset makes the dialog really run.
uint32_t CampaignMenu(ovra::IMemoryAllocator* allocator) { return CampaignMenuDlg(-1, allocator); }
