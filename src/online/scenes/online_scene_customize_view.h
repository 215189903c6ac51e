// The customisation scene: the player's record card dressed with the backgrounds (by colour), the
// avatars (by type) and the plates the player owns, each choice shown at once on a preview of the
// card; decide stores the choice through the card request layer, leaving without it keeps nothing.
#pragma once

#include <cstdint>

#include "online/core/net_record_card.h"
#include "online/scenes/online_base_view.h"
#include "ui/lists/sel_data.h"

class CColorSelectView;
class CFontSelectView;
class CImageSprite;
class CKeyGuideHelper;
class CParamView2;
class CRecordCardPartsImageListCtrl;

class COnlineSceneCustomizeView : public COnlineBaseView {
public:
    static constexpr int32_t kPages = 3;
    static constexpr int32_t kPartsMax = 287;
    static constexpr int32_t kHelp = 256;
    static constexpr int32_t kAvatarTypes = 5;
    // The pages in order: background, avatar, plate.
    enum EPage : int32_t { PAGE_BACKGROUND = 0, PAGE_AVATAR = 1, PAGE_PLATE = 2 };

    // A page's parts: the list, the owned-count row, its chooser, the entries shown and the parts of
    // the page's category owned.
    struct S_CUSTOMIZE {
        CRecordCardPartsImageListCtrl* pcList = nullptr;
        CParamView2* pcOwned = nullptr;
        CColorSelectView* pcColor = nullptr;
        CFontSelectView* pcType = nullptr;
        uint32_t uiEntries = 0;
        uint32_t uiOwned = 0;
        CSelData aEntry[kPartsMax];
    };

    // A page's parts category (1 plate, 2 background, 3 avatar), its number of groups, and the card
    // field it sets (the record card's part index: 0 plate, 1 background, 2 avatar).
    static int32_t nCategory(int32_t page);
    static int32_t nGroups(int32_t page);
    static int32_t nCardPart(int32_t page);

    COnlineSceneCustomizeView();
    ~COnlineSceneCustomizeView() override;
    COnlineSceneCustomizeView(const COnlineSceneCustomizeView&) = delete;
    COnlineSceneCustomizeView& operator=(const COnlineSceneCustomizeView&) = delete;

    void Open() override;
    void Close() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    void UpdateAll() override;
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_r3_up(EVENT_DATA* event) override;

    // Rebuilds page p's entries (reset: from group 0, counting the owned parts, on to the group that
    // holds the part the card wears); the entry to show first.
    int32_t UpdateSelData(int32_t page, int32_t reset);
    // Takes the list's chosen entry of the current page onto the card (what every frame does).
    void TakeChoice();
    // Chooses a page, a group of the page and an entry, as the choosers and the list do.
    void ChoosePage(int32_t page);
    void ChooseGroup(int32_t page, int32_t group);
    bool bChoosePart(int32_t page, int32_t part);

    // What the scene shows, for tests.
    const S_CUSTOMIZE& rGetPage(int32_t p) const { return m_aPage[p >= 0 && p < kPages ? p : 0]; }
    int32_t nGetPage() const { return m_nPage; }
    int32_t nGetGroup(int32_t p) const { return p == PAGE_BACKGROUND ? m_nColor : p == PAGE_AVATAR ? m_nAvatarType : 0; }
    const _SNetRecordCardData* pcGetCard() const { return m_pCard; }
    CImageSprite* pcGetPreview() const { return m_pcPreview; }
    CFontSelectView* pcGetTab() const { return m_pcTab; }

protected:
    // A customize line of the run script: its three parts chosen on their pages, then decide.
    void AnswerRunScript() override;

private:
    void BuildPage(int32_t page);
    void UpdateList(int32_t page);
    void ShowPages();
    void SetPadLinks();
    void DrawPreview();
    void SetBaseParts();
    // Puts the saved name and parts back on the card.
    void Restore();
    bool isChanged() const;
    void InputName();
    void DestroyAll();
    // A customize line of the run script taken when the scene cannot open.
    static void DropScriptLine();

    char m_szSavedName[_SNetRecordCardData::kNameBytes] = {};
    int32_t m_nLastAvatarType = -1;
    CView* m_pcSceneView = nullptr;
    CKeyGuideHelper* m_pcKeyGuide = nullptr;
    CFontSelectView* m_pcTab = nullptr;
    CImageSprite* m_pcPreview = nullptr;
    _SNetRecordCardData* m_pCard = nullptr;
    int32_t m_anSaved[3] = {};
    int32_t m_nListCategory = 0;
    int32_t m_nListMode = 0;
    int32_t m_nPage = 0;
    int32_t m_nColor = 0;
    int32_t m_nAvatarType = 0;
    int32_t m_nPlateGroup = 0;
    int32_t m_nBuilt = 0;
    // Set once decide has stored the choice.
    int32_t m_nStored = 0;
    S_CUSTOMIZE m_aPage[kPages];
};
