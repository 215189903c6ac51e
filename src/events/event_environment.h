// The state event scripts read and write: 256 variables, 10 strings, two id containers, the axis
// set-up, and the lookups that turn script operand codes into record numbers.
#pragma once

#include <cstdint>

#include "events/event_container.h"
#include "events/event_file_reader.h"
#include "events/event_situation.h"
#include "gamedata/data_index.h"

// Script variables 0-255 (the fixed ones named).
enum EEventScriptVariable : int32_t {
    EV_VAR_ZERO = 0,
    EV_VAR_RANDOM = 1,        // a new draw 0-65,535 on every read
    EV_VAR_KEYED_RANDOM = 2,  // 0-100, keyed by the month and the first held city's soldiers
    EV_VAR_YEAR = 3,
    EV_VAR_MONTH = 4,         // 1-12
    EV_VAR_SCENARIO = 5,
    EV_VAR_HISTORY_EVENT_MODE = 6,
    EV_VAR_EMPEROR = 7,
    EV_VAR_SIT_RANK = 8,      // the situation's rank, force and officer
    EV_VAR_SIT_FORCE = 9,
    EV_VAR_SIT_PERSON = 10,
    EV_VAR_SIT_LOCAL_FIRST = 17,  // 17-25: words 6-14 of the situation
    EV_VAR_LOCAL_FIRST = 26,      // 26-34: cleared before every condition block
    EV_VAR_LOCAL_LAST = 34,
    EV_VAR_CONTAINER_COUNT = 35,
    EV_VAR_CONTAINER_SELECT = 36,
    EV_VAR_NUMBER_BANK = 38,      // 38-46 numbers of the message slots
    EV_VAR_PERSON_BANK = 64,      // 64-89
    EV_VAR_CITY_BANK = 90,        // 90-98
    EV_VAR_DISTRICT_BANK = 99,    // 99-107
    EV_VAR_FORCE_BANK = 108,      // 108-116
    EV_VAR_ITEM_BANK = 117,       // 117-125
    EV_VAR_RANK_BANK = 126,       // 126-134
    EV_VAR_KINGDOM_BANK = 135,    // 135-143
    EV_VAR_NUM = 256,
};

// Script strings 0-9.
enum EEventScriptString : int32_t {
    EV_STRING_NUM = 10,
};

enum EElectedBushouCategory : int32_t { ELECTED_BUSHOU_CATEGORY_NUM = 2 };
enum EElectedBushouType : int32_t { ELECTED_BUSHOU_TYPE_NUM = 3 };

class CEventEnvironment {
public:
    static constexpr uint32_t kStringBytes = 256;
    static constexpr int32_t kForceNum = 40;

    constexpr CEventEnvironment() = default;
    virtual ~CEventEnvironment();
    CEventEnvironment(const CEventEnvironment&) = delete;
    CEventEnvironment& operator=(const CEventEnvironment&) = delete;

    // The situation of the running pull (filled by the situation holder).
    virtual const CEventSituation& GetSituation() const = 0;

    // Variable n as the table of variables says; 0 for n above 255.
    int32_t GetVariable(EEventScriptVariable n) const;
    // Stores value in variable n (36 sets the main container's selection when -1 or below 1,536);
    // nothing for n above 255.
    void SetVariable(EEventScriptVariable n, int32_t value);
    // String n; the empty text for n outside 0-9.
    const char* GetString(EEventScriptString n) const;
    // String n := at most 255 bytes of text, never splitting a two-byte character; nothing for n
    // outside 0-9.
    void SetString(EEventScriptString n, const char* text);

    // Main container emptied, strings emptied, time counter, local variables and axis reset; the other
    // variables keep their values.
    void ResetVariable();
    // Variables 26-34 := 0.
    void ResetLocalVariable();
    // The time counter := the system time in milliseconds, low 32 bits.
    void ResetTimeCounter();
    void ResetHiClassVariable() { m_nHiClass = 0; }
    // Axis leader -1, every member flag 0.
    void ResetAxisData();
    void GetAxisData(EForce& leader, int32_t* members) const;
    // The axis leader := leader unless -1; member's flag set unless -1 (or outside the forces).
    void SetAxis(EForce leader, EForce member);
    // Variables 17-25 := words 6-14 of the situation.
    void SetSit2EvLocalVariable();

    EEventTriggerKind eGetTriggerKind() const { return GetSituation().eGetKind(); }
    bool IsCampaignMode() const { return GetSituation().nGetWord(CEventSituation::kWordCampaign) != 0; }
    uint32_t uiGetTimeCounter() const { return m_uiTimeCounter; }
    int32_t nGetHiClass() const { return m_nHiClass; }
    int32_t nGetVoiceNumber() const { return m_nVoice; }

    // The operand lookups: the record number of a code, -1 for none.
    int32_t GetPersonIndex(int32_t code) const;
    int32_t GetCityIndex(int32_t code) const;
    int32_t GetForceIndex(int32_t code) const;
    int32_t GetDistrictIndex(int32_t code) const;
    int32_t GetItemIndex(int32_t code) const;
    int32_t GetKingdomIndex(int32_t code) const;
    int32_t GetRankIndex(int32_t code) const;
    // Entry category x 3 + type of the elected officers; -1 for none and out of range.
    EPerson GetElectedBushou(EElectedBushouCategory category, EElectedBushouType type) const;

    CEventContainer& GetContainer() { return m_Container; }
    const CEventContainer& GetContainer() const { return m_Container; }
    CEventContainer& GetBackupContainer() { return m_Backup; }

    // The texts of scripts made ready to show: the message arguments filled from the variables (the
    // speaker and listener, below 1,500, into officer slots 0 and 1), escape sequences expanded and
    // single-byte characters widened. A new text the caller gives back to DestroyMessage; the text is
    // cut at 2,047 bytes on a whole character. Never null unless memory runs out.
    char* NewExtractMessage(const char* text, EPerson speaker, EPerson listener);
    char* NewExtractMessageCore(const char* text);
    void DestroyMessage(char* text);
    // The message manager's event slots 0-8 from the variable banks and script strings 1-9.
    void ResetMessageVariables();
    // An operand of up to n characters read at p (digits and letters up to base 36; other characters
    // count 0); a terminator ends it early.
    static uint32_t GetHexNumber(const char*& p, int32_t n);
    // The voice of an event message (25,001-25,520) played; -1 for any other number.
    static int32_t PlayEventVoice(int32_t message);
    void SetVoiceNumber(int32_t voice) { m_nVoice = voice; }

private:
    int32_t m_anVariable[EV_VAR_NUM]{};
    char m_aszString[EV_STRING_NUM][kStringBytes]{};
    uint32_t m_uiTimeCounter = 0;
    CEventContainer m_Container;
    CEventContainer m_Backup;
    int32_t m_nVoice = -1;
    int32_t m_nHiClass = 0;
    int32_t m_aeElected[6]{-1, -1, -1, -1, -1, -1};
    int32_t m_eAxisLeader = -1;
    uint32_t m_auiAxisMember[kForceNum]{};
};

// The escape characters of event texts: the character of entry 0-112 (0 for any other), and the
// lowest entry of a character (114 for none).
int32_t GetEventMessageEscapeSequenceCharactor(int32_t entry);
int32_t GetEventMessageEscapeSequence(int32_t c);
// The operand characters an escape entry reads after its character: four for a person's name and an
// inserted message, three for every other entry, none for a character outside the table (114).
int32_t GetEventMessageEscapeOperandLength(int32_t entry);

// The holder of the situation of the running pull: the environment's situation, and the matcher that
// decides whether a trigger record's condition block is to be evaluated.
class CEventSituationHolder : public CEventEnvironment {
public:
    constexpr CEventSituationHolder() = default;
    ~CEventSituationHolder() override;

    const CEventSituation& GetSituation() const override { return m_Situation; }
    void SetSituation(const CEventSituation& situation) { m_Situation = situation; }
    // The record's condition block (right after its 16-byte header) for the held kinds 0, 2-6, 8 and
    // 9; null for kinds 1 and 7, 10 and above, and a null record.
    const uint8_t* psIsMatchSituation(const EventFileHeader::SEventTriggerHeader* record) const;
    // The matchers of kinds 1 and 7: never.
    static bool IsMatchSituationBattle(uint32_t, uint32_t) { return false; }
    static bool IsMatchSituationGameScene(uint32_t) { return false; }
    static const char* strEvTriggerFHName(uint32_t) { return ""; }

private:
    CEventSituation m_Situation;
};
