// The bond list of the training screens and the window that announces a newly gained bond.
#include <cstdio>
#include <cstring>
#include <new>

#include "gamedata/game_data.h"
#include "gamedata/kizuna.h"
#include "gamedata/person.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_kizuna_win.h"
#include "modes/campaign/campaign_sprites.h"
#include "modes/campaign/campaign_list_tabs.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/sprite_kinds.h"

namespace campaign_kizuna_get_win_cpp {

constexpr uint32_t kListPriority = 0x58000;
constexpr uint32_t kViewIdOffset = 12288;
constexpr int32_t kFrameFirst = 1399;
constexpr int32_t kFrameLast = 1407;
constexpr int32_t kPanelFirst = 1390;
constexpr int32_t kPanelLast = 1398;
constexpr int32_t kPartPlate = 5806;

struct STextPlace {
    CREGION rcArea;
};
// The index is the text number used by SetText: 0 to 2 are the title, the bond's name and the
// caption, 3 to 5 the upper row of officers and 6 to 7 the lower one.
constexpr STextPlace kText[CKizunaGetView::kTextNum] = {
    {{116, 25, 440, 20}}, {{301, 78, 120, 20}}, {{276, 139, 120, 20}}, {{196, 173, 80, 20}},
    {{296, 173, 80, 20}}, {{396, 173, 80, 20}}, {{246, 198, 80, 20}},  {{346, 198, 80, 20}},
};

// The order matters: IsDataValid is asked only once the bond and its record are known to exist.
const CKizuna* pcValidKizuna(int32_t k)
{
    const CKizuna* bond = g_GameData.cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(k));
    return bond != nullptr && bond->pGetRecord() != nullptr && bond->IsDataValid() ? bond : nullptr;
}

}  // namespace campaign_kizuna_get_win_cpp
using namespace campaign_kizuna_get_win_cpp;

namespace campaign_kizuna {

void ShowKizunaList(ovra::IMemoryAllocator* allocator, SCampaignDataSaveData* image)
{
    SCampaignDataSaveData* work = CCampaignDataManager::pcGetTmpData();
    // A given image needs a working copy to be swapped into. Without an image the list opens on
    // the present state and nothing is swapped.
    if (image != nullptr && work == nullptr) {
        return;
    }
    SCampaignDataSaveData kept{};
    if (image != nullptr) {
        kept = *work;
        // When the image is the working copy itself there is nothing to copy, but kept is still
        // written back at the end, so changes made to it while the list is open do not last.
        if (image != work) {
            *work = *image;
        }
    }
    // Without campaign record 0 no bond counts as held (the list is also reachable outside the mode).
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    // Has a place for each bond number, so count cannot pass the end even if all bonds are valid.
    CSelData rows[CCampaignData::kKizunaNum];
    uint32_t count = 0;
    for (int32_t k = 0; k < CCampaignData::kKizunaNum; ++k) {
        const CKizuna* bond = pcValidKizuna(k);
        if (bond != nullptr) {
            const bool held = data != nullptr && data->IsGetKizunaFlag(static_cast<EKizuna>(k));
            // The row points at the game's own bond and does not copy it. The second value is the
            // held state, 1 or 0.
            rows[count++] = CSelData(const_cast<CKizuna*>(bond), held ? 1 : 0, 0);
        }
    }
    CListCtrl list;
    list.SetFlag(CListCtrl::FLAG_CAMPAIGN_IKUSEI, 1);
    auto* pool = const_cast<ovra::CMemoryAllocator*>(allocator != nullptr ? allocator->AsCMemoryAllocator() : nullptr);
    // The rows and the list are locals and the working copy is put back right after this call, so
    // the swap depends on nOpen returning only when the list is closed.
    list.nOpen(LISTTYPE_NORMAL, kListDataKizuna, rows, count, 0, 1, LBMODE_VIEW, nullptr,
               campaign_list_tabs::pTabs(kListDataKizuna), kListPriority,
               static_cast<ECancel>(2), allocator, pool, -1, 0, nullptr, 0);
    if (image != nullptr) {
        // Fetched again instead of reusing work, so that nothing is written if the working copy is
        // gone by the time the list closes.
        if (SCampaignDataSaveData* after = CCampaignDataManager::pcGetTmpData()) {
            *after = kept;
        }
    }
}

}  // namespace campaign_kizuna

// ======== the content view ========

CKizunaGetView::~CKizunaGetView() { Destroy(); }

// Builds from back to front: frame, plate, texts. If the frame cannot be made, the plate and texts
// are not attempted and their pointers stay null, which bAddToManager allows for.
void CKizunaGetView::Create(uint32_t id, uint32_t priority, CView* parent, ovra::IMemoryAllocator* allocator)
{
    m_pAllocator = allocator;
    CView::Create(id, priority, CREGION(0, 0, kWidth, kHeight), parent, allocator);
    // The frame and the inner panel on a sprite of the view's size.
    m_pcFrame = campaign_sprites::pMakePartSprite(this, allocator, CREGION(0, 0, kWidth, kHeight), priority,
                                                  kFrameFirst, kFrameLast);
    if (m_pcFrame == nullptr) {
        return;
    }
    // The inner panel is drawn into the frame sprite's own surface, so it needs no sprite of its
    // own and goes away with the frame.
    campaign_sprites::Compose(m_pcFrame->pGetOwnSurface(), CREGION(106, 127, 460, 104), kPanelFirst, kPanelLast,
                              allocator);
    m_pcPlate = campaign_sprites::pMakePartSprite(this, allocator, CREGION(246, 62, 180, 52), priority + 256, kPartPlate);
    for (int32_t i = 0; i < kTextNum; ++i) {
        m_apcText[i] = campaign_sprites::pMakeText(this, allocator, kText[i].rcArea, priority + 257);
    }
}

// i is used as an index unchecked and must be 0 to 7. The text is first copied, cut to 63 bytes
// and a terminator, and drawn from that copy, so pszGetText reports what was drawn and the
// caller's string need not last.
void CKizunaGetView::SetText(int32_t i, const char* text, int32_t colour)
{
    std::snprintf(m_aszText[i], sizeof(m_aszText[i]), "%s", text != nullptr ? text : "");
    m_anColour[i] = colour;
    campaign_sprites::DrawText(m_apcText[i], m_aszText[i], 1, colour);
}

// Returns before the first SetText if the bond or campaign record 0 is missing, so texts set by an
// earlier call stay.
void CKizunaGetView::SetKizuna(EKizuna bond)
{
    const CKizuna* record = pcValidKizuna(bond);
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    if (record == nullptr || data == nullptr) {
        return;
    }
    SetText(0, CreateMessage(CMsgArgs(kMsgTitle)), 0);
    SetText(1, record->strGetName(), 0);
    SetText(2, "\x95\xd2\x90\xa7\x89\xf0\x8b\xd6\x95\x90\x8f\xab", 5);
    for (uint32_t k = 0; k < SKizunaSaveData::kPersonNum; ++k) {
        const EPerson p = record->eGetAvailablePerson(k);
        const CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(p);
        if (person == nullptr || person->pGetRecord() == nullptr) {
            // Cleared explicitly, so that an officer of a bond shown before does not remain in
            // this place.
            SetText(3 + static_cast<int32_t>(k), "", 0);
            continue;
        }
        // Officers start at text 3, so k = 4 lands on text 7, the last one; kPersonNum must not
        // exceed 5. Companions get colour 0, the others 4.
        SetText(3 + static_cast<int32_t>(k), person->strGetFullName(), data->IsGetNakama(p) ? 0 : 4);
    }
}

// Drops the sprites before the base view they were created under. The destructor calls this too,
// so it has to bear running twice, hence the references passed to Drop.
void CKizunaGetView::Destroy()
{
    for (CFontSprite*& text : m_apcText) {
        campaign_sprites::Drop(text, m_pAllocator);
    }
    campaign_sprites::Drop(m_pcPlate, m_pAllocator);
    campaign_sprites::Drop(m_pcFrame, m_pAllocator);
    CView::Destroy();
}

// The sprites are added one by one, frame first and texts last, and those that could not be made
// are skipped.
bool CKizunaGetView::bAddToManager()
{
    for (CImageSprite* sprite : {m_pcFrame, m_pcPlate}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    for (CFontSprite* text : m_apcText) {
        if (text != nullptr) {
            text->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

// Keeps the sprites, unlike the window's version, which destroys its view; they are freed in
// Destroy.
bool CKizunaGetView::bRemoveFromManager() { return CView::bRemoveFromManager(); }

// ======== the window ========

CKizunaGetWin::~CKizunaGetWin()
{
    Close();
    DeleteKizunaGetView();
}

// Must precede Open, which takes the bond, ids and allocator from this copy.
void CKizunaGetWin::Initialize(SKizunaGetWinParam& param)
{
    m_Param = param;
    Place(kWidth, kHeight);
}

// The visible frame does not come from here: CKizunaGetView composes parts 1399 to 1407 itself.
void CKizunaGetWin::CreateBase() { CreateModalBase(m_Param.uiId, m_Param.uiPriority, m_Param.pAllocator, -1, 0); }

// The base is made first because the view takes this window as its parent, and the texts are set
// before the window opens. If the view cannot be allocated, the window opens without content.
void CKizunaGetWin::Open()
{
    CreateBase();
    m_pcView = pNewWidgetObject<CKizunaGetView>(m_Param.pAllocator);
    if (m_pcView != nullptr) {
        // The offset keeps the view's id apart from the window's: with the default 4096 it becomes
        // 16384.
        m_pcView->Create(m_Param.uiId + kViewIdOffset, m_Param.uiPriority + 1, this, m_Param.pAllocator);
        m_pcView->SetAreaPos(CNPOINT(0, 0));
        m_pcView->SetKizuna(m_Param.eKizuna);
    }
    CWindow::Open();
    g_WindowSystem.SetFocusView(this, 0);
}

void CKizunaGetWin::SetVisible(int32_t visible) { CView::SetVisible(visible); }

// Ends the window's wait with the decide sound. The event is not looked at, so it makes no
// difference where it happened.
int32_t CKizunaGetWin::on_rr_up(EVENT_DATA* /*event*/)
{
    EndWait(kSeDecide);
    return 0;
}

bool CKizunaGetWin::bAddToManager()
{
    // The view may already be a child when the window is added again; it is not added twice.
    if (m_pcView != nullptr && !isChildView(*this, m_pcView)) {
        AddView(m_pcView);
    }
    return CCampaignModalWin::bAddToManager();
}

// The view first drops its sprites, then leaves the window, and only then is its memory freed.
// Both the destructor and bRemoveFromManager call this, so the pointer must be null afterwards.
void CKizunaGetWin::DeleteKizunaGetView()
{
    if (m_pcView != nullptr) {
        m_pcView->Destroy();
        DelView(m_pcView);
        DeleteWidgetObject(m_pcView, m_Param.pAllocator);
    }
}

// The view does not survive removal; showing the window again takes a new Open.
bool CKizunaGetWin::bRemoveFromManager()
{
    DeleteKizunaGetView();
    return CWindow::bRemoveFromManager();
}
