// The campaign's start menu: the campaign officer (refreshed from the campaign data) with his portrait,
// name, cleared stages, companions, training points, bonds, learned secret plans, abilities, skills and
// tactic; Start begins the campaign, cancel goes back to the main menu, the left face button resets the
// campaign after a question and saves it.
#pragma once

#include <cstdint>

#include "startup/startup_anime.h"
#include "startup/startup_base_dialog.h"
#include "ui/framework/view.h"

class CImageSprite;
class CMarkerView;
class CParamView2;
class CPerson;
class CQuorStrNarButton;
class CQuorSprite;

namespace ovra {
class IMemoryAllocator;
}

class CStartupCampaignView : public CView {
public:
    static constexpr int32_t kRowNum = 14;
    static constexpr int32_t kSpriteNum = 5;
    static constexpr int32_t kMarkerNum = 21;
    static constexpr int32_t kSkillNum = 20;
    static constexpr uint32_t kStartIdOffset = 4099;
    static constexpr int32_t kNameBytes = 16;
    // The skill shown as "神算" while the campaign is all cleared.
    static constexpr int32_t kShinsanSkill = 18;

    CStartupCampaignView() = default;
    ~CStartupCampaignView() override;

    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& /*record*/) override {}
    bool bAddToManager() override;
    virtual void CreateButton();
    virtual void DeleteButton();

    void SetAnime(uint32_t ms);
    void SetFadeOutAnime();
    bool IsAnime() const { return m_Fade.IsAnime(); }
    void UpdateAnime();
    void SetAnimeAlpha(int32_t alpha);
    void SetAlphaMain(int32_t alpha);

    CParamView2* pcGetRow(int32_t i) const { return i >= 0 && i < kRowNum ? m_apcRow[i] : nullptr; }
    CMarkerView* pcGetMarker(int32_t i) const { return i >= 0 && i < kMarkerNum ? m_apcMarker[i] : nullptr; }
    CImageSprite* pcGetSprite(int32_t i) const { return i >= 0 && i < kSpriteNum ? m_apcSprite[i] : nullptr; }
    CQuorStrNarButton* pcGetStart() const { return m_pcStart; }
    // The right-hand texts the rows were given (for the rows with one).
    const char* pszGetRowText(int32_t i) const { return i >= 0 && i < kRowNum ? m_aszRight[i] : ""; }

    // The name row's text: the name, then "（", the courtesy name and "）" when there is one, in at most
    // 16 bytes, never ending inside a two-byte character. out holds 17 bytes.
    static void MakeNameText(char (&out)[kNameBytes + 1], const char* name, const char* courtesy);

private:
    void CreateSprite();
    void DeleteSprite();
    void CreateParam();
    void DeleteParam();
    void CreateMarker();
    void DeleteMarker();
    void SetRight(int32_t row, const char* text);

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSprite* m_apcFade[2] = {};
    CParamView2* m_apcRow[kRowNum] = {};
    CImageSprite* m_apcSprite[kSpriteNum] = {};
    CMarkerView* m_apcMarker[kMarkerNum] = {};
    CQuorStrNarButton* m_pcStart = nullptr;
    CStartupAnimeManager m_Fade;
    CPerson* m_pcPerson = nullptr;
    int32_t m_nFadingOut = 0;
    char m_aszRight[kRowNum][32] = {};
};

class CStartupCampaignDialog : public CStartupBaseDialog {
public:
    static constexpr int32_t kHelpTopic = 113;
    static constexpr int32_t kCaption = 166;
    static constexpr uint32_t kKeyGuideMessage = 7226;
    static constexpr uint32_t kResetQuestion = 30001;
    static constexpr uint32_t kResetDone = 30003;
    static constexpr uint32_t kResetSaveFailed = 5354;
    static constexpr uint32_t kStartIdOffset = 4100;

    CStartupCampaignDialog() { m_eHelpId = static_cast<EHelpId>(kHelpTopic); }
    ~CStartupCampaignDialog() override;

    void Initialize(SQuorDialogParam& param) override { CStartupBaseDialog::Initialize(param); }
    virtual int32_t DoModal() { return CStartupBaseDialog::DoModal(nullptr); }
    int32_t DoModal(CWindow* parent) override { return CStartupBaseDialog::DoModal(parent); }
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    // The reset: the question, the campaign invalidated and saved, its narration, closed as cancelled.
    int32_t on_rl_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;

    int32_t nGetResult() const { return m_nResult; }
    CStartupCampaignView* pcGetView() const { return m_pcView; }

private:
    CStartupCampaignView* m_pcView = nullptr;
    int32_t m_nResult = -1;
};

// The menu run with preset -1; -1 when left, 8 to play the campaign.
uint32_t CampaignMenu(ovra::IMemoryAllocator* allocator);
// The menu (preset -1) or, with another preset, that value without showing it; a result of 0 is 8.
uint32_t CampaignMenuDlg(int32_t preset, ovra::IMemoryAllocator* allocator);
