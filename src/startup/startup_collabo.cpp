// The collaboration pages: the four pages' descriptions, the page and character dialogs with their
// views, and the apply that writes the ticked portraits into the officers' edit records.
#include "startup/startup_collabo.h"

#include <algorithm>

#include "edit/creation/person_edit_manager.h"
#include "edit/creation/person_edit_util.h"
#include "edit/mode/person_edit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "shell/game_system.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/startup_util.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_typed.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace startup_collabo {

// "紹介ページ", "キャラ説明"
constexpr const char* kLinkLabel = "\x8f\xd0\x89\xee\x83\x79\x81\x5b\x83\x57";
constexpr const char* kButtonLabel = "\x83\x4c\x83\x83\x83\x89\x90\xe0\x96\xbe";
// The key glyph of the right stick, then "全選択" / "全解除".
constexpr const char* kGuideSelectAll = "\x87\x64\x91\x53\x91\x49\x91\xf0";
constexpr const char* kGuideClearAll = "\x87\x64\x91\x53\x89\xf0\x8f\x9c";

constexpr int32_t kPage1Portrait[15] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr EPerson kPage1Officer[15] = {
    static_cast<EPerson>(152), static_cast<EPerson>(823), static_cast<EPerson>(224), static_cast<EPerson>(227),
    static_cast<EPerson>(220), static_cast<EPerson>(213), static_cast<EPerson>(288), static_cast<EPerson>(458),
    static_cast<EPerson>(548), static_cast<EPerson>(194), static_cast<EPerson>(808), static_cast<EPerson>(235),
    static_cast<EPerson>(95),  static_cast<EPerson>(39),  static_cast<EPerson>(396)};
constexpr int32_t kPage1Face[15] = {1128, 1129, 1130, 1131, 1132, 1133, 1134, 1135,
                                    1136, 1137, 1138, 1139, 1147, 1148, 1149};
constexpr int32_t kPage2Portrait[5] = {0, 1, 2, 3, 4};
constexpr EPerson kPage2Officer[5] = {static_cast<EPerson>(1298), static_cast<EPerson>(1299),
                                      static_cast<EPerson>(194), static_cast<EPerson>(152),
                                      static_cast<EPerson>(165)};
constexpr int32_t kPage2Face[5] = {1140, 1141, 1142, 1143, 1144};
constexpr int32_t kPage2Selectable[5] = {0, 0, 1, 1, 1};
constexpr int32_t kPage3Portrait[2] = {0, 1};
constexpr EPerson kPage3Officer[2] = {static_cast<EPerson>(235), static_cast<EPerson>(442)};
constexpr int32_t kPage3Face[2] = {1145, 1146};
constexpr int32_t kPage4Portrait[5] = {0, 1, 2, 3, 4};
constexpr EPerson kPage4Officer[5] = {static_cast<EPerson>(417), static_cast<EPerson>(194), static_cast<EPerson>(67),
                                      static_cast<EPerson>(273), static_cast<EPerson>(437)};
constexpr int32_t kPage4Face[5] = {1190, 1191, 1192, 1193, 1194};

const SCollaboParam kPages[4] = {
    {337, 5223, 5208, kLinkLabel, kButtonLabel, 5326, 5326, 5327, "", kPage1Portrait, 15, 167, nullptr, kPage1Officer,
     kPage1Face},
    {338, 5232, 5227, kLinkLabel, kButtonLabel, 5328, 5328, 5329, "", kPage2Portrait, 5, 169, kPage2Selectable,
     kPage2Officer, kPage2Face},
    {339, 5226, 5224, kLinkLabel, kButtonLabel, 5330, 5330, 5331, "", kPage3Portrait, 2, 170, nullptr, kPage3Officer,
     kPage3Face},
    {340, 5238, 5233, kLinkLabel, kButtonLabel, 5332, 5332, 5333, "", kPage4Portrait, 5, 171, nullptr, kPage4Officer,
     kPage4Face},
};

constexpr int32_t kPageGroups[4] = {68, 69, 93, 86};
constexpr int32_t kFaceMax = 1999;
constexpr int32_t kCharaGroup = 289;
constexpr int32_t kFrameGroup = 68;
constexpr int32_t kButtonPart = 303;

const char* pszMessage(uint32_t id) { return id != 0 ? CreateMessage(CMsgArgs(id)) : nullptr; }

bool isSelectable(const SCollaboParam& param, int32_t i)
{
    return param.pnSelectable == nullptr || param.pnSelectable[i] != 0;
}

// The page or character dialog's parameters over region, with the caption from the page.
void RunDialog(CStartupBaseDialog& dialog, ovra::IMemoryAllocator* allocator, uint32_t priority, const CREGION& region,
               uint32_t id)
{
    SQuorDialogParam param = STARTUP_UTIL::MakeDialogParam(allocator, priority, region, id, -1);
    dialog.Initialize(param);
    STARTUP_UTIL::SetCancelOnly(dialog);
}

int32_t RunPage(int32_t page, ovra::IMemoryAllocator* allocator)
{
    CStartupCollaboBaseDialog dialog;
    RunDialog(dialog, allocator, 16, CREGION(0, 0, 1024, 432), 0x10000);
    dialog.SetParam(kPages[page - 1]);
    dialog.DoModal();
    return 10;
}

}  // namespace startup_collabo

using namespace startup_collabo;

const SCollaboParam* pcGetCollaboParam(int32_t page) { return page >= 1 && page <= 4 ? &kPages[page - 1] : nullptr; }

int32_t StartUpCollaboPage1(ovra::IMemoryAllocator* allocator) { return RunPage(1, allocator); }
int32_t StartUpCollaboPage2(ovra::IMemoryAllocator* allocator) { return RunPage(2, allocator); }
int32_t StartUpCollaboPage3(ovra::IMemoryAllocator* allocator) { return RunPage(3, allocator); }
int32_t StartUpCollaboPage4(ovra::IMemoryAllocator* allocator) { return RunPage(4, allocator); }

// ======== the page view ========

CStartupCollaboBaseView::~CStartupCollaboBaseView() { Destroy(); }

void CStartupCollaboBaseView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                                     ovra::IMemoryAllocator* allocator, const SCollaboParam& param)
{
    m_pAllocator = pWidgetAllocator(allocator);
    m_Param = param;
    CView::Create(id, priority, region, parent, m_pAllocator);
    LoadDialogParts(44, 1);
    m_pcPanel = newgame_parts::pcCreatePanel(*this, 44, CParamView2::SLayoutParamBase{-80, 0, 1184, 424}, {537, 545}, m_pAllocator);
    LoadDialogParts(44, 0);
    newgame_parts::LoadGroups(kPageGroups, 1);
    LoadDialogParts(m_Param.nGroup, 1);
    m_apcPicture[0] = newgame_parts::pMakePartSprite(this, m_pAllocator, CREGION(24, 14, 976, 276), uiGetPriority() + 48,
                                                     m_Param.nMainPart, 0);
    m_apcPicture[1] = newgame_parts::pMakePartSprite(this, m_pAllocator, CREGION(7, 294, 1010, 84),
                                                     uiGetPriority() + 48, 667, 675);
    if (const char* intro = pszMessage(m_Param.uiIntroMessage)) {
        m_pcText = newgame_parts::pMakeText(this, m_pAllocator, CREGION(37, 302, 950, 70), uiGetPriority() + 144);
        newgame_parts::DrawText(m_pcText, intro, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0));
    }
    LayoutHelper::LoadHanyouBtnParts(1);
    m_pcButton = pNewWidgetObject<CQuorStrNarButton>(m_pAllocator);
    if (m_pcButton != nullptr) {
        m_pcButton->Create(uiGetId() + kButtonIdOffset, uiGetPriority() + 96, CREGION(297, 377, 430, 36), this,
                           m_pAllocator);
        LayoutHelper::SetButtonMultiParts(m_pcButton, static_cast<ESurfaceParts>(kButtonPart));
        m_pcButton->SetString(m_Param.pszButtonLabel != nullptr ? m_Param.pszButtonLabel : "", nullptr,
                              TEXT_LOCATE_CENTER);
        AddView(m_pcButton);
        if (!IsEnableCharacterPage()) {
            m_pcButton->SetEnable(0);
            m_pcButton->SetVisible(0);
        }
    }
    if (m_pcButton != nullptr && IsEnableCharacterPage()) {
        g_WindowSystem.SetFocusView(m_pcButton, 0);
    } else {
        g_WindowSystem.SetFocusView(this, 0);
    }
}

void CStartupCollaboBaseView::Destroy()
{
    if (m_pAllocator == nullptr) {
        return;
    }
    if (m_pcButton != nullptr) {
        newgame_parts::DropView(m_pcButton, m_pAllocator);
        LayoutHelper::LoadHanyouBtnParts(0);
    }
    newgame_parts::Drop(m_pcText, m_pAllocator);
    for (CImageSprite*& picture : m_apcPicture) {
        newgame_parts::Drop(picture, m_pAllocator);
    }
    LoadDialogParts(m_Param.nGroup, 0);
    newgame_parts::LoadGroups(kPageGroups, 0);
    DestroyBaseSprite();
    if (m_pcPanel != nullptr) {
        m_pcPanel->Clear();
        m_pcPanel = nullptr;
    }
    m_pAllocator = nullptr;
}

bool CStartupCollaboBaseView::IsCharacterButton(uint32_t id) const
{
    return m_pcButton != nullptr && m_pcButton->uiGetId() == id;
}

void CStartupCollaboBaseView::SetVisible(int32_t visible)
{
    for (CImageSprite* picture : m_apcPicture) {
        newgame_parts::Show(picture, visible);
    }
    newgame_parts::Show(m_pcText, visible);
    if (m_pcButton != nullptr) {
        m_pcButton->SetVisible(visible != 0 && IsEnableCharacterPage() ? 1 : 0);
    }
    CView::SetVisible(visible);
}

void CStartupCollaboBaseView::EventHandle(SEventRecord& record)
{
    if (record.nType != SEventRecord::kTypePush || !IsCharacterButton(record.uiId) || !IsEnableCharacterPage()) {
        return;
    }
    if (CGame* game = pGetGame()) {
        game->LoadScenario(static_cast<EScenario>(0));
    }
    g_PersonEditManager.bCreateEditPerson(m_pAllocator);
    PERSON_EDIT_UTIL::bLoadEditPersonData();
    SetVisible(0);
    CStartupCollaboBaseCharaDialog dialog;
    RunDialog(dialog, m_pAllocator, 0x50000, CREGION(0, 0, 1024, 444), 0x20000);
    dialog.SetParam(m_Param);
    m_nLastCharaResult = dialog.DoModal(nullptr);
    SetVisible(1);
    if (m_pcButton != nullptr && IsEnableCharacterPage()) {
        g_WindowSystem.SetFocusView(m_pcButton, 0);
    }
    if (m_nLastCharaResult == 1) {
        PERSON_EDIT_UTIL::bSaveEditPersonData();
    }
    g_PersonEditManager.DeleteEditPerson(m_pAllocator);
}

bool CStartupCollaboBaseView::bAddToManager()
{
    for (CImageSprite* picture : m_apcPicture) {
        if (picture != nullptr) {
            picture->bAddToManager();
        }
    }
    if (m_pcText != nullptr) {
        m_pcText->bAddToManager();
    }
    if (m_pcButton != nullptr && !isChildView(*this, m_pcButton)) {
        AddView(m_pcButton);
    }
    return CView::bAddToManager();
}

// ======== the character view ========

CStartupCollaboBaseCharaView::~CStartupCollaboBaseCharaView() { Destroy(); }

void CStartupCollaboBaseCharaView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                                          ovra::IMemoryAllocator* allocator, const SCollaboParam& param)
{
    m_pAllocator = pWidgetAllocator(allocator);
    m_Param = param;
    m_Param.nCount = std::clamp(m_Param.nCount, 0, static_cast<int32_t>(kRowMax));
    CView::Create(id, priority, region, parent, m_pAllocator);
    LoadDialogParts(kFrameGroup, 1);
    m_pcFrame = newgame_parts::pMakePartSprite(this, m_pAllocator, CREGION(7, 363, 1010, 60), uiGetPriority() + 48, 667,
                                               675);
    m_pcKeyGuide = pNewWidgetObject<CKeyGuideHelper>(m_pAllocator);
    if (m_pcKeyGuide != nullptr &&
        !m_pcKeyGuide->bInitialize(CNPOINT(872, 8), uiGetPriority() + 48, CNPOINT(128, 36), this, m_pAllocator)) {
        DeleteWidgetObject(m_pcKeyGuide, m_pAllocator);
    }
    if (const char* text = pszMessage(m_Param.uiCharaMessage)) {
        m_pcText = newgame_parts::pMakeText(this, m_pAllocator, CREGION(37, 371, 950, 70), uiGetPriority() + 96);
        newgame_parts::DrawText(m_pcText, text, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0));
    }
    LoadDialogParts(kCharaGroup, 1);
    for (int32_t i = 0; i < m_Param.nCount; ++i) {
        const CEditPerson* edit = pcBound(g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(m_Param.peOfficer[i])));
        const bool wears = edit != nullptr && edit->IsDataValid() &&
                           edit->pGetRecord()->nGet<SEditPersonSaveData::kFace>() == m_Param.pnFace[i];
        m_aRows[i] = CSelData(const_cast<int32_t*>(&m_Param.pnPortrait[i]), isSelectable(m_Param, i) ? 1 : 0,
                              wears ? 1 : 0);
    }
    m_pcList = pNewWidgetObject<CCollaboImageListCtrl>(
        m_pAllocator, uiGetPriority() + 48, CREGION(4, 44, 1016, 302), static_cast<uint32_t>(m_Param.nCount),
        static_cast<uint32_t>(m_Param.nCount), m_aRows, static_cast<uint32_t>(m_Param.nCount), nullptr, nullptr, 5,
        m_Param.nFirstPortraitPart, this, m_pAllocator, 0x10000);
    UpdateKeyGuide();
    if (m_pcList != nullptr) {
        g_WindowSystem.SetFocusView(m_pcList, 0);
    }
}

void CStartupCollaboBaseCharaView::Destroy()
{
    if (m_pAllocator == nullptr) {
        return;
    }
    if (m_pcList != nullptr) {
        newgame_parts::DropView(m_pcList, m_pAllocator);
    }
    LoadDialogParts(kCharaGroup, 0);
    newgame_parts::Drop(m_pcText, m_pAllocator);
    newgame_parts::Drop(m_pcFrame, m_pAllocator);
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->Terminate();
        DeleteWidgetObject(m_pcKeyGuide, m_pAllocator);
    }
    LoadDialogParts(kFrameGroup, 0);
    m_pAllocator = nullptr;
}

void CStartupCollaboBaseCharaView::UpdateKeyGuide()
{
    bool all = m_Param.nCount > 0;
    for (int32_t i = 0; i < m_Param.nCount; ++i) {
        all = all && m_aRows[i].isSelected();
    }
    m_nGuideAllClear = all ? 1 : 0;
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->SetText(all ? kGuideClearAll : kGuideSelectAll, 80, nullptr, 0, 8);
    }
}

void CStartupCollaboBaseCharaView::SwitchAllSelect()
{
    if (m_pcList != nullptr) {
        m_pcList->SwitchAllSelect();
        m_pcList->RefreshBtn();
    }
    UpdateKeyGuide();
}

void CStartupCollaboBaseCharaView::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush && m_pcList != nullptr) {
        m_pcList->RefreshBtn();
        UpdateKeyGuide();
    }
}

int32_t CStartupCollaboBaseCharaView::nApply()
{
    int32_t changes = 0;
    CPersonElement* persons = g_GameData.cGetPersonElement();
    for (int32_t i = 0; i < m_Param.nCount; ++i) {
        if (!isSelectable(m_Param, i)) {
            continue;
        }
        const EPerson officer = m_Param.peOfficer[i];
        CEditPerson* edit = pcBound(g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(officer)));
        CPerson* person = pcBound(persons->pcGetPerson(officer));
        if (edit == nullptr || person == nullptr) {
            continue;
        }
        SEditPersonSaveData& record = *edit->pGetRecord();
        const bool ticked = m_aRows[i].isSelected();
        if (edit->IsDataValid() && record.nGet<SEditPersonSaveData::kFace>() == m_Param.pnFace[i]) {
            if (!ticked) {
                record.Set<SEditPersonSaveData::kFace>(std::clamp(person->nGetFace(), 0, kFaceMax));
                if (!CPersonEdit::IsChangedEditPersonSaveData(person)) {
                    record.Set<SEditPersonSaveData::kEdited>(0);
                }
                ++changes;
            }
        } else if (ticked) {
            if (!edit->IsDataValid()) {
                g_PersonEditManager.RestoreEditPerson(static_cast<uint32_t>(officer));
            }
            record.Set<SEditPersonSaveData::kFace>(std::clamp(m_Param.pnFace[i], 0, kFaceMax));
            record.Set<SEditPersonSaveData::kEdited>(1);
            ++changes;
        }
    }
    return changes;
}

void CStartupCollaboBaseCharaView::SetVisible(int32_t visible)
{
    newgame_parts::Show(m_pcFrame, visible);
    newgame_parts::Show(m_pcText, visible);
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->SetVisible(visible);
    }
    if (m_pcList != nullptr) {
        m_pcList->SetVisible(visible);
    }
    CView::SetVisible(visible);
}

bool CStartupCollaboBaseCharaView::bAddToManager()
{
    if (m_pcFrame != nullptr) {
        m_pcFrame->bAddToManager();
    }
    if (m_pcText != nullptr) {
        m_pcText->bAddToManager();
    }
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->bAddToManager();
    }
    if (m_pcList != nullptr && !isChildView(*this, m_pcList)) {
        AddView(m_pcList);
    }
    return CView::bAddToManager();
}

// ======== the dialogs ========

CStartupCollaboBaseDialog::~CStartupCollaboBaseDialog() { DeleteContentView(m_pcView); }

void CStartupCollaboBaseDialog::Open()
{
    CreateBase();
    CreateButton();
    newgame_parts::CreateScreenView(*this, m_pcView, m_Param);
    SetTitle(static_cast<E_DLGCAPTION>(m_Param.nCaption), 0);
    CStartupBaseDialog::Open();
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuideMessage)));
}

void CStartupCollaboBaseDialog::Close()
{
    if (isOpen()) {
        CStartupBaseDialog::Close();
    }
}

void CStartupCollaboBaseDialog::SetVisible(int32_t visible)
{
    if (m_pcView != nullptr) {
        m_pcView->SetVisible(visible);
    }
    CStartupBaseDialog::SetVisible(visible);
}

void CStartupCollaboBaseDialog::EventHandle(SEventRecord& record)
{
    if (record.nType != 9) {
        CStartupBaseDialog::EventHandle(record);
    }
}

bool CStartupCollaboBaseDialog::bAddToManager()
{
    AddContentView(m_pcView);
    return CStartupBaseDialog::bAddToManager();
}

bool CStartupCollaboBaseDialog::bRemoveFromManager()
{
    DeleteContentView(m_pcView);
    DeleteButton();
    return CStartupBaseDialog::bRemoveFromManager();
}

CStartupCollaboBaseCharaDialog::~CStartupCollaboBaseCharaDialog() { DeleteContentView(m_pcView); }

void CStartupCollaboBaseCharaDialog::Open()
{
    CreateBase();
    CreateButton();
    newgame_parts::CreateScreenView(*this, m_pcView, m_Param);
    SetTitle(static_cast<E_DLGCAPTION>(m_Param.nCaption), 0);
    CStartupBaseDialog::Open();
    SetVisibleBaseDecoBtm(0);
    // The bar's key guide, not its narration: the page's guide comes back when this closes.
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuideMessage)));
}

void CStartupCollaboBaseCharaDialog::Close()
{
    if (isOpen()) {
        CStartupBaseDialog::Close();
    }
}

void CStartupCollaboBaseCharaDialog::SetVisible(int32_t visible)
{
    if (m_pcView != nullptr) {
        m_pcView->SetVisible(visible);
    }
    CStartupBaseDialog::SetVisible(visible);
    SetVisibleBaseDecoBtm(0);
}

int32_t CStartupCollaboBaseCharaDialog::on_ru_up(EVENT_DATA* /*event*/)
{
    const int32_t changes = m_pcView != nullptr ? m_pcView->nApply() : 0;
    // The dialog ends at once; 1 only when an edit record changed.
    EnterDecideButton();
    m_nResult = changes != 0 ? 1 : 0;
    return 1;
}

int32_t CStartupCollaboBaseCharaDialog::on_r3_up(EVENT_DATA* /*event*/)
{
    if (m_pcView != nullptr) {
        m_pcView->SwitchAllSelect();
    }
    return 1;
}

void CStartupCollaboBaseCharaDialog::EventHandle(SEventRecord& record)
{
    if (record.nType != 9) {
        CStartupBaseDialog::EventHandle(record);
    }
}

bool CStartupCollaboBaseCharaDialog::bAddToManager()
{
    AddContentView(m_pcView);
    return CStartupBaseDialog::bAddToManager();
}

bool CStartupCollaboBaseCharaDialog::bRemoveFromManager()
{
    DeleteContentView(m_pcView);
    DeleteButton();
    return CStartupBaseDialog::bRemoveFromManager();
}
