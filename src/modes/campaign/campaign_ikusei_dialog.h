// The campaign officer's training screen: the frame that hosts the basic training view over the working
// copy of the campaign image, commits it (announcing the bonds it completes) or discards it, and the
// forecast of the four bonds nearest to completion.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/dialogs/strategy_cmd_dialog.h"

class CCampaignIkuseiKihonView;
class CImageSprite;
class CKizuna;
struct SCampaignDataSaveData;

class CCampaignIkuseiDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kNearNum = 4;
    static constexpr int32_t kHelpTopic = 224;
    static constexpr int32_t kCaption = 152;
    static constexpr uint32_t kPriority = 0x10000;
    static constexpr uint32_t kIdBase = 0x10000;
    static constexpr uint32_t kViewIdOffset = 256;
    static constexpr int32_t kTutorial = 6;
    static constexpr int32_t kTutorialPerson = 194;
    static constexpr uint32_t kMsgTutorial = 30010;
    static constexpr uint32_t kMsgKizunaWords = 30013;
    static constexpr uint32_t kMsgCancelQuestion = 30036;

    CCampaignIkuseiDialog();
    ~CCampaignIkuseiDialog() override;

    // The four bonds with the smallest positive completion cost from image, cheapest first (-1 for an
    // empty entry); out is left as it was without image or campaign record 0.
    static void CalcNearKizuna(SCampaignDataSaveData* image, EKizuna* out);
    // Whether any of the four entries names a bond.
    static bool bAnyKizuna(const EKizuna* near);
    // The near-bond window over image at priority (sound 1), or sound 5 when no bond is near.
    static void ShowNearKizuna(ovra::IMemoryAllocator* allocator, uint32_t priority, SCampaignDataSaveData* image);

    // Announces one newly completed bond: sound 23, the acquisition window, then the first companion
    // among its officers speaks.
    virtual void GetKizuna(const CKizuna* bond);
    // Every valid bond not held when training began that the working copy meets, in bond order, then
    // the working copy committed.
    void ReflectTmpData();
    // The working copy differs from the committed image in abilities, skills, plans or tactics.
    bool bChanged() const;

    void SetVisible(int32_t visible) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_l1_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;
    int32_t on_r3_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;

    CCampaignIkuseiKihonView* pcGetKihonView() const { return m_pcKihonView; }
    CImageSprite* pcGetFaceSprite() const { return m_pcSprite; }
    ovra::IMemoryAllocator* pGetAllocator() const { return pGetParamAllocator(); }
    uint32_t uiGetDialogPriority() const { return rGetParam().uiPriority; }

private:
    void CreateKihonView();
    void CreateSprite();
    void DeleteKihonView();
    void DeleteSprite();

    CCampaignIkuseiKihonView* m_pcKihonView = nullptr;
    CImageSprite* m_pcSprite = nullptr;
};
