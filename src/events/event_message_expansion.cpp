// Event texts made ready to show: the message manager's event arguments filled from script variables,
// escape sequences replaced by names, numbers, script strings and whole messages, single-byte
// characters widened to full width, and the voice of an inserted message.
#include <cstring>
#include <new>

#include "core/lowlib/printf_core.h"
#include "core/lowlib/sjis_string.h"
#include "events/event_environment.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_kinds.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/kingdom.h"
#include "gamedata/record_table.h"
#include "sound/sound_manager.h"
#include "text/quor_message_manager.h"
#include "text/string_util.h"
#include "text/vqx_msg_mgr.h"
#include "gamedata/game_data.h"

namespace {

constexpr uint32_t kBufferBytes = 2048;
constexpr int32_t kEscapeNum = 113;
// Lies outside the entries 0 to 112, so a failed search cannot be mistaken for one of them.
constexpr int32_t kEscapeNone = 114;
constexpr int32_t kSlotNum = 9;
constexpr int32_t kMessageBase = 25000;
constexpr int32_t kVoiceFirst = 25001;
constexpr int32_t kVoiceLast = 25520;
// Subtracted from a message number to get its sound: message 25001 plays sound 207 and message
// 25520 plays sound 726.
constexpr int32_t kVoiceSeOffset = 24794;
constexpr uint32_t kFullNameMax = 127;
constexpr int32_t kNoPersonAbove = 1500;

// The escape entries that insert something.
enum EEscape : int32_t {
    // These values are entry numbers, not the characters written in the text.
    // GetEventMessageEscapeSequence turns the character into the entry, so entry 5 is written '+'
    // and entry 32 is written 'F'.
    ESC_PERSON = 0,
    ESC_STRING = 1,
    ESC_MESSAGE = 2,
    ESC_NOTHING = 3,
    ESC_NUMBER = 5,
    ESC_STRING2 = 11,
    ESC_CITY = 32,
    ESC_DISTRICT = 39,
    ESC_FORCE = 47,
    ESC_ITEM = 65,
    ESC_KINGDOM = 70,
    ESC_FULL_NAME = 82,
    ESC_RANK = 85,
};

// A person operand packs two things: the low eleven bits are the number given to GetPersonIndex,
// the three bits above them choose the form of the name. 0x0005 is number 5 with the full name,
// 0x0805 its given name and 0x1005 its family name.
constexpr uint32_t kPersonCodeMask = 0x7FF;
constexpr uint32_t kPersonFormMask = 0x3800;
constexpr uint32_t kFormGivenName = 0x800;
constexpr uint32_t kFormFamilyName = 0x1000;

// The expansion's one buffer. Whole characters only: a character that would not fit before the
// terminator ends the text there.
constinit char s_acBuffer[kBufferBytes];

// Each instance keeps its own length but writes to the shared s_acBuffer. Two must not be in use
// at once, and a result has to be copied before the next instance is built, because the
// constructor empties the buffer.
class CExpansionOut {
public:
    CExpansionOut() { s_acBuffer[0] = '\0'; }
    bool isFull() const { return m_bFull; }
    uint32_t uiGetLength() const { return m_uiLength; }

    // One character of n (1 or 2) bytes.
    void PutChar(const char* bytes, uint32_t n) {
        // One byte is kept back for the terminator. At length 2046 a single byte still fits, but a
        // pair would make 2048, which is above 2047, and sets the flag. The flag stays set, so a
        // shorter character cannot slip in behind one that was left out.
        if (m_bFull || m_uiLength + n > kBufferBytes - 1) {
            m_bFull = true;
            return;
        }
        std::memcpy(s_acBuffer + m_uiLength, bytes, n);
        m_uiLength += n;
    }
    void PutWide(uint16_t code) {
        // The lead byte goes first, the order in which isKanji and the copying loops read a pair.
        const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        PutChar(bytes, 2);
    }
    // A text as it is, character by character; a lead byte without its trail is dropped.
    void PutText(const char* text) {
        if (text == nullptr) {
            return;
        }
        for (const char* p = text; *p != '\0' && !m_bFull;) {
            if (isKanji(static_cast<uint8_t>(*p))) {
                // Stepping on by two here would carry p past the terminator.
                if (p[1] == '\0') {
                    return;
                }
                PutChar(p, 2);
                p += 2;
            } else {
                PutChar(p, 1);
                ++p;
            }
        }
    }
    // At most max bytes of text, never a split character.
    void PutTextCut(const char* text, uint32_t max) {
        char cut[kFullNameMax + 1];
        // A null text counts as empty. The limit is capped at 127 so that cut, with 128 bytes,
        // keeps room for a terminator.
        szStrNCpy(cut, text != nullptr ? text : "", max < kFullNameMax ? max : kFullNameMax);
        PutText(cut);
    }
    const char* pszFinish() {
        s_acBuffer[m_uiLength] = '\0';
        return s_acBuffer;
    }

private:
    uint32_t m_uiLength = 0;
    bool m_bFull = false;
};

// Tries the ASCII table first and the half-width conversion second. NewExtractMessageCore takes a
// result of 0 to mean that there is no wide form and copies the byte as it is.
uint16_t wWiden(uint8_t c) {
    if (const uint16_t code = string_util::wWideAscii(c); code != 0) {
        return code;
    }
    return CZenkakuHankaku::Hankaku2Zenkaku(c);
}

template <class THandle>
const THandle* pcExisting(const THandle* handle) {
    return pcValid(handle);
}

// The range is tested before the cast, so a number from a script variable that is negative or too
// large gives null instead of reaching the table.
const CPerson* pcPerson(int32_t n) {
    return n >= 0 && n < CPerson::kPersonNum ? pcExisting(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)))
                                             : nullptr;
}
const CCity* pcCity(int32_t n) { return n < 0 ? nullptr : pcExisting(cGetCityElement()->pcGetCity(static_cast<ECity>(n))); }
const CDistrict* pcDistrict(int32_t n) {
    return n < 0 ? nullptr : pcExisting(cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(n)));
}
const CForce* pcForce(int32_t n) {
    if (n < 0) {
        return nullptr;
    }
    const CForce* force = cGetForceElement()->pcGetForce(static_cast<EForce>(n));
    // The record pointer is tested before IsDataValid is asked, and a force failing either test is
    // treated like one that was not found.
    return force != nullptr && force->pGetRecord() != nullptr && force->IsDataValid() ? force : nullptr;
}
const CItem* pcItem(int32_t n) { return n < 0 ? nullptr : pcExisting(cGetItemElement()->pcGetItem(static_cast<EItem>(n))); }
const CKingdom* pcKingdom(int32_t n) {
    // Goes through pcBound, not through pcExisting as the other lookups do, so the two tests must
    // not be swapped without checking what each accepts.
    return n < 0 ? nullptr : pcBound(cGetKingdomElement()->pcGetKingdom(static_cast<EKingdom>(n)));
}
const CRank* pcRank(int32_t n) { return n < 0 ? nullptr : pcExisting(cGetRankElement()->pcGetRank(static_cast<ERank>(n))); }

template <SRawBytes Field, class THandle>
const char* pszField(const THandle* handle) {
    return strGetRecordText(handle->pGetRecord()->template pbyGet<Field>(), Field.uiLength);
}

// Inserts what escape entry with its operand stands for.
void InsertEscape(CEventEnvironment& env, CExpansionOut& out, int32_t entry, uint32_t operand) {
    const auto code = static_cast<int32_t>(operand);
    switch (entry) {
        case ESC_PERSON: {
            const CPerson* person = pcPerson(env.GetPersonIndex(static_cast<int32_t>(operand & kPersonCodeMask)));
            if (person == nullptr) {
                return;
            }
            switch (operand & kPersonFormMask) {
                case 0:
                    out.PutTextCut(person->strGetFullName(), kFullNameMax);
                    break;
                case kFormGivenName:
                    out.PutText(pszField<SPersonSaveData::kMeiName>(person));
                    break;
                case kFormFamilyName:
                    out.PutText(pszField<SPersonSaveData::kSeiName>(person));
                    break;
                // Other form bits, such as 0x1800 or 0x2000, insert nothing.
                default:
                    break;
            }
            return;
        }
        case ESC_STRING:
        case ESC_STRING2:
            out.PutText(env.GetString(static_cast<EEventScriptString>(code)));
            return;
        case ESC_MESSAGE:
            if (CQuorMessageManager* messages = VQXMSGMGR(); messages != nullptr) {
                // PutText copies the finished message unchanged: its characters are not widened
                // and a backslash in it starts no escape here.
                out.PutText(messages->strDoMessage(static_cast<uint32_t>(code + kMessageBase)));
            }
            // Runs even without a message manager, so the voice is set although no text went in.
            // Operand 0x001 gives 25001, the first number PlayEventVoice accepts.
            env.SetVoiceNumber(code + kMessageBase);
            return;
        case ESC_NUMBER: {
            const int32_t value = env.GetVariable(static_cast<EEventScriptVariable>(code));
            char number[48];
            SNprintf(number, sizeof number, value < 10 ? "%w" : "%d", value);
            out.PutText(number);
            return;
        }
        case ESC_CITY:
            // The names from here on are found in two steps: the environment turns the operand
            // into an index, then the lookup turns the index into a record. If the lookup gives
            // null, the escape simply vanishes from the text.
            if (const CCity* city = pcCity(env.GetCityIndex(code)); city != nullptr) {
                out.PutText(city->strGetName());
            }
            return;
        case ESC_DISTRICT:
            if (const CDistrict* district = pcDistrict(env.GetDistrictIndex(code)); district != nullptr) {
                out.PutText(district->strGetName());
            }
            return;
        case ESC_FORCE:
            if (const CForce* force = pcForce(env.GetForceIndex(code)); force != nullptr) {
                out.PutText(force->strGetName());
            }
            return;
        case ESC_ITEM:
            if (const CItem* item = pcItem(env.GetItemIndex(code)); item != nullptr) {
                out.PutText(item->strGetName());
            }
            return;
        case ESC_KINGDOM:
            if (const CKingdom* kingdom = pcKingdom(env.GetKingdomIndex(code)); kingdom != nullptr) {
                out.PutText(pszField<SKingdomSaveData::kName>(kingdom));
            }
            return;
        case ESC_FULL_NAME:
            if (const CPerson* person = pcPerson(env.GetPersonIndex(code)); person != nullptr) {
                out.PutTextCut(person->strGetFullName(), kFullNameMax);
            }
            return;
        case ESC_RANK:
            if (const CRank* rank = pcRank(env.GetRankIndex(code)); rank != nullptr) {
                out.PutText(rank->strGetName());
            }
            return;
        default:
            return;
    }
}

}  // namespace

int32_t GetEventMessageEscapeSequenceCharactor(int32_t entry) {
    constexpr char kFirst[4] = {'#', '$', '%', '&'};
    if (entry < 0 || entry >= kEscapeNum) {
        return 0;
    }
    // The entries follow the character codes but leave out 0x27 to 0x29: entry 3 is '&' (0x26) and
    // entry 4 is '*' (0x2A). Entry 11 gives 0x2A + 7 = 0x31, the character '1'.
    return entry < 4 ? kFirst[entry] : 0x2A + (entry - 4);
}

// Inverts GetEventMessageEscapeSequenceCharactor by trying each entry, so the two cannot drift
// apart. No valid entry yields 0, so a terminator gives kEscapeNone.
int32_t GetEventMessageEscapeSequence(int32_t c) {
    for (int32_t e = 0; e < kEscapeNum; ++e) {
        if (GetEventMessageEscapeSequenceCharactor(e) == c) {
            return e;
        }
    }
    return kEscapeNone;
}

int32_t GetEventMessageEscapeOperandLength(int32_t entry) {
    if (entry < 0 || entry >= kEscapeNum) {
        return 0;
    }
    // Entries that insert nothing still have three digits. The caller reads them past, so they do
    // not show up in the text.
    return entry == ESC_PERSON || entry == ESC_MESSAGE ? 4 : 3;
}

// Reads up to n digits and leaves p behind the last one read. A character that is neither digit
// nor letter counts as 0 but is still consumed, which keeps the operand's width fixed.
uint32_t CEventEnvironment::GetHexNumber(const char*& p, int32_t n) {
    uint32_t value = 0;
    for (int32_t i = 0; i < n; ++i) {
        value *= 16u;
        const char c = *p;
        if (c == '\0') {
            // The value was already multiplied for a digit that did not come, so that step is
            // undone: "1A" read with n = 4 stands at 0x1A0 here and returns 0x1A. p stays on the
            // terminator, which ends the caller's loop.
            return value >> 4;
        }
        if (c >= '0' && c <= '9') {
            value += static_cast<uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'z') {
            value += static_cast<uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'Z') {
            value += static_cast<uint32_t>(c - 'A' + 10);
        }
        ++p;
    }
    return value;
}

void CEventEnvironment::ResetMessageVariables() {
    CQuorMessageManager* messages = VQXMSGMGR();
    if (messages == nullptr) {
        return;
    }
    for (int32_t i = 0; i < kSlotNum; ++i) {
        auto variable = [this](int32_t bank, int32_t i) {
            return GetVariable(static_cast<EEventScriptVariable>(bank + i));
        };
        // A variable that names nothing sends a null pointer of the matching type, so all nine
        // slots are set on each call.
        messages->SetDataEvent(i, pcPerson(variable(EV_VAR_PERSON_BANK, i)));
        messages->SetDataEvent(i, pcCity(variable(EV_VAR_CITY_BANK, i)));
        messages->SetDataEvent(i, pcDistrict(variable(EV_VAR_DISTRICT_BANK, i)));
        messages->SetDataEvent(i, pcForce(variable(EV_VAR_FORCE_BANK, i)));
        messages->SetDataEvent(i, pcItem(variable(EV_VAR_ITEM_BANK, i)));
        messages->SetDataEvent(i, variable(EV_VAR_NUMBER_BANK, i));
        // Script strings are counted from 1, the slots from 0.
        messages->SetDataEvent(i, GetString(static_cast<EEventScriptString>(i + 1)));
    }
}

// The reset has to come first, because it fills slots 0 and 1 from the script variables and the
// speaker and listener then replace them. The result belongs to the caller, who gives it back
// through DestroyMessage.
char* CEventEnvironment::NewExtractMessage(const char* text, EPerson speaker, EPerson listener) {
    ResetMessageVariables();
    if (CQuorMessageManager* messages = VQXMSGMGR(); messages != nullptr) {
        // A number of 1500 or more leaves the person from the script variable in the slot.
        if (speaker < kNoPersonAbove) {
            messages->SetDataEvent(0, pcPerson(speaker));
        }
        if (listener < kNoPersonAbove) {
            messages->SetDataEvent(1, pcPerson(listener));
        }
    }
    return NewExtractMessageCore(text);
}

char* CEventEnvironment::NewExtractMessageCore(const char* text) {
    CExpansionOut out;
    const char* p = text != nullptr ? text : "";
    while (*p != '\0' && !out.isFull()) {
        const auto c = static_cast<uint8_t>(*p);
        // Pairs are tested before the backslash, since the second byte of a Shift-JIS character
        // can be 0x5C and would otherwise start an escape.
        if (isKanji(c)) {
            if (p[1] == '\0') {
                break;
            }
            out.PutChar(p, 2);
            p += 2;
            continue;
        }
        // Digits stay single-byte; without this branch they would go on to wWiden.
        if (c >= '0' && c <= '9') {
            out.PutChar(p, 1);
            ++p;
            continue;
        }
        if (c == '\\') {
            ++p;
            const int32_t entry = GetEventMessageEscapeSequence(static_cast<uint8_t>(*p));
            // Only the backslash is dropped. p already stands on the character behind it, which
            // the next round treats as ordinary text, or which ends the loop if it is the
            // terminator.
            if (entry == kEscapeNone || *p == '\0') {
                continue;
            }
            ++p;
            const uint32_t operand = GetHexNumber(p, GetEventMessageEscapeOperandLength(entry));
            InsertEscape(*this, out, entry, operand);
            continue;
        }
        if (const uint16_t code = wWiden(c); code != 0) {
            out.PutWide(code);
        } else {
            out.PutChar(p, 1);
        }
        ++p;
    }
    const char* result = out.pszFinish();
    const size_t length = std::strlen(result);
    // The text leaves the shared buffer here, so the next expansion cannot overwrite it. A null
    // input gives an empty string, and null is returned only when the allocation fails.
    char* copy = new (std::nothrow) char[length + 1];
    if (copy != nullptr) {
        std::memcpy(copy, result, length + 1);
    }
    return copy;
}

void CEventEnvironment::DestroyMessage(char* text) { delete[] text; }

int32_t CEventEnvironment::PlayEventVoice(int32_t message) {
    if (message < kVoiceFirst || message > kVoiceLast) {
        return -1;
    }
    return sndmgrPlaySE(static_cast<eSE_ID>(message - kVoiceSeOffset), false, static_cast<eSE_CANCEL_TYPE>(3));
}
