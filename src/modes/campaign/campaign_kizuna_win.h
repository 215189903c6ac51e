// The training screens' bond displays: the list of every bond judged against the training state or a
// pending image, the window that announces one newly gained bond with its unlocked officers, the bond
// card (name, conditions met or not, the officers it makes available) and the window of the four bonds
// nearest to completion.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/framework/font_color.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/text_area_base.h"
#include "ui/framework/view.h"
#include "ui/framework/window.h"
#include "modes/campaign/campaign_modal_win.h"
#include "ui/widgets/widget_enums.h"

class CFontSprite;
class CImageSprite;
class CParamView2;
class CQuorSurface;
struct SCampaignDataSaveData;
namespace ovra {
class IMemoryAllocator;
}

namespace campaign_kizuna {

// Shows every valid bond as a view-only list (a row selectable when the bond was held when training
// began; every row "not held" without campaign record 0). With image, the working copy is swapped for
// it while the list is open and given back byte for byte afterwards; nothing at all when an image is
// given and there is no working copy.
void ShowKizunaList(ovra::IMemoryAllocator* allocator, SCampaignDataSaveData* image);

}  // namespace campaign_kizuna
using campaign_kizuna::ShowKizunaList;

struct SKizunaGetWinParam {
    ovra::IMemoryAllocator* pAllocator = nullptr;
    uint32_t uiKept = 0;
    uint32_t uiId = 4096;
    uint32_t uiPriority = 0x58000;
    EKizuna eKizuna = static_cast<EKizuna>(0);
};

// The content of the acquisition window: frame, name plate and eight texts.
class CKizunaGetView : public CView {
public:
    static constexpr int32_t kWidth = 672;
    static constexpr int32_t kHeight = 260;
    static constexpr int32_t kTextNum = 8;
    static constexpr uint32_t kMsgTitle = 30033;

    CKizunaGetView() = default;
    ~CKizunaGetView() override;

    void Create(uint32_t id, uint32_t priority, CView* parent, ovra::IMemoryAllocator* allocator);
    // The texts of the bond (empty without its record or campaign record 0).
    void SetKizuna(EKizuna bond);
    virtual void UpdateAll() {}
    void Destroy() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    CFontSprite* pcGetText(int32_t i) const { return i >= 0 && i < kTextNum ? m_apcText[i] : nullptr; }
    // The text and colour text i was last given.
    const char* pszGetText(int32_t i) const { return i >= 0 && i < kTextNum ? m_aszText[i] : ""; }
    int32_t nGetTextColour(int32_t i) const { return i >= 0 && i < kTextNum ? m_anColour[i] : 0; }

private:
    void SetText(int32_t i, const char* text, int32_t colour);

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CImageSprite* m_pcFrame = nullptr;
    CImageSprite* m_pcPlate = nullptr;
    CFontSprite* m_apcText[kTextNum] = {};
    char m_aszText[kTextNum][64] = {};
    int32_t m_anColour[kTextNum] = {};
};

// The modal window announcing one bond; decide and cancel both close it.
class CKizunaGetWin : public CCampaignModalWin {
public:
    static constexpr int32_t kWidth = 672;
    static constexpr int32_t kHeight = 260;

    CKizunaGetWin() = default;
    ~CKizunaGetWin() override;

    virtual void Initialize(SKizunaGetWinParam& param);
    virtual void CreateBase();
    void Open() override;
    void SetVisible(int32_t visible) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    CKizunaGetView* pcGetView() const { return m_pcView; }

private:
    void DeleteKizunaGetView();

    CKizunaGetView* m_pcView = nullptr;
    SKizunaGetWinParam m_Param;
};

// One bond card: a 400 x 128 sprite of its own surface.
class CCampaignKizunaSprite : public CQuorSprite {
public:
    static constexpr int32_t kWidth = 400;
    static constexpr int32_t kHeight = 128;
    static constexpr int32_t kPartGroup = 325;
    static constexpr int32_t kSlotNum = 3;
    // The first officers number that is not listed.
    static constexpr int32_t kPersonLimit = 1500;

    CCampaignKizunaSprite() = default;
    ~CCampaignKizunaSprite() override;

    bool bCreateCampaignKizunaSprite(SCampaignDataSaveData* image, const CNPOINT& position, CField* parent,
                                     uint32_t priority, ovra::IMemoryAllocator* allocator);
    void SetKizuna(EKizuna bond);
    void DestroyCampaignKizunaSprite();
    void RenderFont(EFontColor colour, CREGION region, const char* text, ETextLocate locate, EFontType font);
    void RenderMidashi(CREGION region, const char* text, ETextLocate locate);
    void RenderParam(CREGION region, const char* text, ETextLocate locate, EFontColor colour);

    // What the last drawing put in each condition slot: -1 nothing, 0..3 an ability kind, 4 a skill;
    // the slot's plate kind (38 met, 42 not) and the skill or required value; the officers line.
    int32_t nGetSlotKind(int32_t slot) const { return slot >= 0 && slot < kSlotNum ? m_anSlotKind[slot] : -1; }
    int32_t nGetSlotPlate(int32_t slot) const { return slot >= 0 && slot < kSlotNum ? m_anSlotPlate[slot] : 0; }
    int32_t nGetSlotValue(int32_t slot) const { return slot >= 0 && slot < kSlotNum ? m_anSlotValue[slot] : 0; }
    const char* pszGetPersonLine() const { return m_szPersons; }
    EKizuna eGetKizuna() const { return m_eKizuna; }
    CQuorSurface* pcGetSurface() const { return m_pcSurface; }

    // The officers line of a bond's officers: companions first (each in the colour escapes), then the
    // others, "、" between names, "他" in place of the third and everything after it; officers without
    // a record or numbered 1,500 and up are left out. Written into out (size bytes).
    static void BuildPersonLine(const EPerson* persons, int32_t count, char* out, uint32_t size);

private:
    void RenderSurface();

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pcSurface = nullptr;
    EKizuna m_eKizuna = static_cast<EKizuna>(-1);
    SCampaignDataSaveData* m_pImage = nullptr;
    bool m_bGroupLoaded = false;
    int32_t m_anSlotKind[kSlotNum] = {-1, -1, -1};
    int32_t m_anSlotPlate[kSlotNum] = {};
    int32_t m_anSlotValue[kSlotNum] = {};
    char m_szPersons[256] = {};
};

struct SCampaignKizunaWinParam {
    static constexpr int32_t kKizunaNum = 4;
    ovra::IMemoryAllocator* pAllocator = nullptr;
    uint32_t uiKept = 0;
    uint32_t uiId = 4096;
    uint32_t uiPriority = 0x58000;
    EKizuna aeKizuna[kKizunaNum] = {static_cast<EKizuna>(-1), static_cast<EKizuna>(-1), static_cast<EKizuna>(-1),
                                    static_cast<EKizuna>(-1)};
    SCampaignDataSaveData* pImage = nullptr;
};

// The near-bond window: a heading and up to four cards; only cancel closes it.
class CCampaignKizunaWin : public CCampaignModalWin {
public:
    static constexpr int32_t kWidth = 868;
    static constexpr int32_t kHeight = 326;
    static constexpr int32_t kCardNum = SCampaignKizunaWinParam::kKizunaNum;

    CCampaignKizunaWin() = default;
    ~CCampaignKizunaWin() override;

    virtual void Initialize(SCampaignKizunaWinParam& param);
    virtual void CreateBase();
    void Open() override;
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void UpdateVisible();
    void UpdateAll() { UpdateVisible(); }

    CCampaignKizunaSprite* pcGetCard(int32_t i) const { return i >= 0 && i < kCardNum ? m_apcCard[i] : nullptr; }
    CParamView2* pcGetHeading() const { return m_pcHeading; }

private:
    void CreateParam();
    void DeleteParam();
    void CreateSprite();
    void DeleteSprite();

    CParamView2* m_pcHeading = nullptr;
    CCampaignKizunaSprite* m_apcCard[kCardNum] = {};
    SCampaignKizunaWinParam m_Param;
};
