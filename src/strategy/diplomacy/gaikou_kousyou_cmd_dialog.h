// The negotiation dialog: the screen on which the player takes part in one step of a negotiation
// between forces, over the negotiation record: its six pages, text buttons, content buttons with their
// faces and refusals, rows, contents panels, portraits and plates.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/diplomacy/gaikou_kousyou_cmd_ctrl.h"
#include "strategy/diplomacy/gaikou_rules_enable.h"  // SGaikouParties
#include "strategy/diplomacy/gaikou_rules_estimate.h"  // E_SHINSHOU_MIKOMI
#include "strategy/diplomacy/gaikou_rules_marker.h"
#include "strategy/diplomacy/gaikou_rules_page.h"
#include "ui/dialogs/strategy_cmd_dialog.h"

class CFontSprite;
class CGaikouKousyouContentsView;
class CImageSprite;
class CMarkerView;
class CParamView2;
class CQuorNarButton;
class CQuorStrNarButton;
class CQuorSurface;

class CGaikouKousyouCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kTextButtonNum = 12;
    static constexpr int32_t kImageStates = 6;
    static constexpr int32_t kRowNum = 10;
    static constexpr int32_t kPanelNum = 10;
    static constexpr int32_t kTextNum = 7;
    static constexpr int32_t kViewNum = 5;
    static constexpr int32_t kWishCapacity = 3770;
    static constexpr int32_t kCityNum = 40;
    // Ids after the dialog's: text buttons 1-12, content buttons 13-32.
    static constexpr uint32_t kTextButtonId = 1;
    static constexpr uint32_t kMarkerButtonId = 13;
    static constexpr int32_t kMsgKeyGuide = 7122;

    CGaikouKousyouCmdDialog() = default;
    ~CGaikouKousyouCmdDialog() override;

    // Copies the record and looks the parties up (the target's sovereign district, ruler and his
    // city, the envoy's force and district, that force's ruler and his city), stopping at the first
    // that is missing; with all seven the page and the page to return to become the record's step.
    void SetParam(const SStrategyGaikouKousyouCmdParam& record);
    // Copies the record out; true.
    bool GetParam(SStrategyGaikouKousyouCmdParam& record) const;

    using CStrategyBaseCmdDialog2::DoModal;
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    void UpdateAll() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    void EnterThirdButton() override;
    // L2: the information window on the player's ruler's city.
    int32_t on_l2_down(EVENT_DATA* event) override;
    // The decide key presses the page's confirming text button.
    int32_t on_ru_up(EVENT_DATA* event) override;
    // The cancel key.
    int32_t on_rd_up(EVENT_DATA* event) override;

    // The page handlers: each reacts to the pushes of its own buttons.
    void EventHandleYoukyuu(SEventRecord& record);
    void EventHandleYoukyuuDetail(SEventRecord& record);
    void EventHandleKoushou(SEventRecord& record);
    void EventHandleKakunin(SEventRecord& record);
    void EventHandleKoushouDetail(SEventRecord& record);

    void UpdateStrButton();
    // The content buttons of the page enabled, or disabled with the message that tells why.
    void UpdateMarkerButton();
    void UpdateParamView();
    void UpdateContentsView();
    void SetDefaultFocusView();
    // Disables a content button with its message (nothing for a missing button or a null message).
    void SetDisableMarkerButton(E_MARKERBTN button, const char* message);

    // The content commands: true when the record changed.
    bool bRunMarkerCommand(E_MARKERBTN button);
    bool bCmdYoukyuuMITSUGIMONO();
    bool bCmdYoukyuuDOUMEI();
    bool bCmdYoukyuuDOUMEIENCHOU();
    bool bCmdYoukyuuTEISEN();
    bool bCmdYoukyuuTEISENENCHOU();
    bool bCmdYoukyuuYOUSEI();
    bool bCmdYoukyuuGOLD() { return bCmdBusshi(true, GAIKOU_NAIYOU_GOLD); }
    bool bCmdYoukyuuFOOD() { return bCmdBusshi(true, GAIKOU_NAIYOU_HYOUROU); }
    bool bCmdYoukyuuSOLDIER() { return bCmdBusshi(true, GAIKOU_NAIYOU_HEIRYOKU); }
    bool bCmdYoukyuuITEM() { return bCmdSelect(true, GAIKOU_NAIYOU_MEIHIN); }
    bool bCmdYoukyuuHORYO() { return bCmdSelect(true, GAIKOU_NAIYOU_HORYO); }
    bool bCmdYoukyuuTECH() { return bCmdTech(true); }
    bool bCmdYoukyuuKANKOKU();
    bool bCmdTeijiGOLD() { return bCmdBusshi(false, GAIKOU_NAIYOU_GOLD); }
    bool bCmdTeijiFOOD() { return bCmdBusshi(false, GAIKOU_NAIYOU_HYOUROU); }
    bool bCmdTeijiSOLDIER() { return bCmdBusshi(false, GAIKOU_NAIYOU_HEIRYOKU); }
    bool bCmdTeijiITEM() { return bCmdSelect(false, GAIKOU_NAIYOU_MEIHIN); }
    bool bCmdTeijiHORYO() { return bCmdSelect(false, GAIKOU_NAIYOU_HORYO); }
    bool bCmdTeijiTECH() { return bCmdTech(false); }
    bool bCmdTeijiNONE();
    // The secret-plan commands (no button leads to them): a plan of the target's (demand) or the
    // envoy's force (tribute) chosen in the plan dialog; a demand asks first when the envoy's force
    // has no room for another plan.
    bool bCmdYoukyuuHISAKU() { return bCmdHisaku(true); }
    bool bCmdTeijiHISAKU() { return bCmdHisaku(false); }

    // The faces of the content buttons for the dialog's step; one face (nothing for a button of 20 or
    // more, an outlook of 4 or more, or a missing button).
    void DrawMarkerButton();
    void DrawMarkerButton(E_MARKERBTN button, E_SHINSHOU_MIKOMI outlook, int32_t need);
    // The quick test of one content between the parties of the page.
    bool bCheckSimpleMikomi(E_MARKERBTN button) const;

    const SGaikouParties& rGetParties() const { return m_Parties; }
    bool bHasParties() const { return m_bParties; }
    int32_t nGetPage() const { return m_nPage; }
    int32_t nGetReturnPage() const { return m_nReturnPage; }
    int32_t nGetWarningKind() const { return m_nWarningKind; }
    int32_t nGetWishCount() const { return m_nWishCount; }
    const SStrategyGaikouKousyouCmdParam& rGetRecord() const { return m_Record; }
    CQuorStrNarButton* pcGetTextButton(int32_t i) const {
        return i >= 0 && i < kTextButtonNum ? m_apcTextButton[i] : nullptr;
    }
    CQuorNarButton* pcGetMarkerButton(int32_t i) const {
        return i >= 0 && i < MARKERBTN_NUM ? m_apcMarkerButton[i] : nullptr;
    }
    CParamView2* pcGetRow(int32_t i) const { return i >= 0 && i < kRowNum ? m_apcRow[i] : nullptr; }
    CGaikouKousyouContentsView* pcGetView(int32_t i) const { return i >= 0 && i < kViewNum ? m_apcView[i] : nullptr; }
    // The outlook and need a content button's face was last drawn with (-1: not drawn).
    int32_t nGetFaceOutlook(int32_t button) const { return button >= 0 && button < MARKERBTN_NUM ? m_anOutlook[button] : -1; }
    int32_t nGetFaceNeed(int32_t button) const { return button >= 0 && button < MARKERBTN_NUM ? m_anNeed[button] : -1; }
    // The message a content button was last disabled with (0: enabled by the rules).
    int32_t nGetDisableMessage(int32_t button) const {
        return button >= 0 && button < MARKERBTN_NUM ? m_anDisableMsg[button] : 0;
    }

private:
    void CreatePanels();
    void CreateTexts();
    void CreatePlates();
    void CreateRows();
    void CreateViews();
    void UpdatePanels();
    void UpdateTexts();
    void UpdatePlates();
    void LinkPadNavigation();
    void DeleteSprite();
    void DeleteMembers();
    // The page's contents as the page rules read them, and written back.
    SGaikouPageContents GetContents() const;
    void SetContents(const SGaikouPageContents& contents);
    void ChangePage(int32_t page);
    // The success rate of the contents (type 1 with the wish list on page 1, else type 2); the
    // refusal reason into the record.
    int32_t nCalcSuccessRate();
    // The counterpart's impression: the target's friendship toward the envoy's force on side 0, the
    // envoy force's toward the target on side 1; -1 without the parties.
    int32_t nGetCounterpartShinshou() const;
    int32_t nGetTargetShinshou() const;
    CForce* pcGetCounterpart() const;
    bool bIsTextButtonOnPage(int32_t button) const;
    // Whether the page shows and handles a content button: the demand page the demand buttons, the
    // tribute page the tribute buttons.
    bool bIsMarkerButtonOnPage(int32_t button) const;
    bool bCmdBusshi(bool demand, EGaikouNaiyou kind);
    bool bCmdSelect(bool demand, EGaikouNaiyou kind);
    bool bCmdTech(bool demand);
    bool bCmdHisaku(bool demand);
    // A yes/no question of a numbered message; true for yes.
    static bool bAsk(int32_t message);
    // A tribute command's choice into the record by the step.
    void SetTeiji(EGaikouNaiyou kind, int32_t value);
    // A command's choice into the demand, or as a tribute by the step.
    void SetChoice(bool demand, EGaikouNaiyou kind, int32_t value);

    CQuorStrNarButton* m_apcTextButton[kTextButtonNum] = {};
    CQuorNarButton* m_apcMarkerButton[MARKERBTN_NUM] = {};
    CQuorSurface* m_apcButtonImage[MARKERBTN_NUM * kImageStates] = {};
    CParamView2* m_apcRow[kRowNum] = {};
    CImageSprite* m_apcPanel[kPanelNum] = {};
    CFontSprite* m_apcText[kTextNum] = {};
    CGaikouKousyouContentsView* m_apcView[kViewNum] = {};
    CMarkerView* m_apcPlate[2] = {};
    ECity m_aeCity[kCityNum];
    int32_t m_nCityCount = 0;
    SGaikouParties m_Parties{};
    bool m_bParties = false;
    int32_t m_nEventsOn = 1;
    int32_t m_nPage = 0;
    int32_t m_nReturnPage = 0;
    int32_t m_nAnimation = 0;
    SStrategyGaikouKousyouCmdParam m_Record{};
    int32_t m_nWarningKind = 0;
    EGaikouNaiyou m_aeWishKind[kWishCapacity];
    int32_t m_anWishValue[kWishCapacity];
    int32_t m_nWishCount = 0;
    int32_t m_anOutlook[MARKERBTN_NUM];
    int32_t m_anNeed[MARKERBTN_NUM];
    int32_t m_anDisableMsg[MARKERBTN_NUM] = {};
    int32_t m_nGroupsLoaded = 0;
};
