// The officers' voices: the voice type an officer speaks with, and the choice of his strategy,
// battle, single-combat and tactic lines (by what is said, his rank towards the one he addresses and a
// random or officer-dependent variant), the messenger's and civil official's lines, the variants and
// the preloading of tactic lines. Every line is played as sndmgrPlaySE plays it (no flag, cancel type 3).
#include "core/lowlib/int_math.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/tactics.h"
#include "rules/person_util.h"
#include "rules/quorfunc.h"
#include "sound/res/sndres.h"
#include "sound/sound_call_log.h"
#include "sound/sound_manager.h"
#include "sound/sound_voice_tables.h"

namespace {

constexpr int32_t kFaceOfTypeThree = 1126;
constexpr int32_t kOwnTacticType = 21;
constexpr int32_t kOwnTacticNumber = 61;
constexpr int32_t kOwnTacticVoice = 1002;

// Strategy kinds 0-15: the base for a sovereign, a superior, anyone else.
constexpr int32_t kSenryakuBase[16][3] = {
    {2, 0, 1},    {5, 3, 4},    {8, 6, 7},    {11, 9, 10},  {14, 12, 13}, {17, 15, 16}, {20, 18, 19}, {23, 21, 22},
    {26, 24, 25}, {29, 27, 28}, {32, 30, 31}, {33, 33, 34}, {37, 35, 36}, {40, 38, 39}, {41, 41, 42}, {43, 43, 43},
};

// The play of a chosen line: sndmgrPlaySE's (no flag, cancel type 3), logged as a voice line
// ("sndmgrPlayVoice": id) so that the log tells the officers' lines from the sound effects.
int32_t nPlayVoice(int32_t id)
{
    LogSoundCall("sndmgrPlayVoice", id);
    CSoundManager* sound = sndmgrGetSoundManager();
    return sound != nullptr ? sound->PlaySE(static_cast<eSE_ID>(id), 0) : 0;
}

int32_t nNumber(CPerson* person)
{
    return pcBound(person) != nullptr ? static_cast<int32_t>(person->eGetNumber()) : -1;
}

// The officer's own tactic when none is given; null when he has none.
const CTactics* pcTacticOf(CPerson* officer, const CTactics* tactic)
{
    if (tactic != nullptr) {
        return tactic;
    }
    CTacticsElement* tactics = cGetTacticsElement();
    return tactics != nullptr ? pcBound(tactics->pcGetTactics(officer->eGetTactics())) : nullptr;
}

// The tactic line chosen for an officer: the special line, or the list's candidate; -1 with no line
// (a voice type of 45 or more, or a tactic type without a list).
int32_t nTacticsVoiceId(int32_t officer, int32_t type, int32_t tacticType)
{
    if (static_cast<uint32_t>(type) >= static_cast<uint32_t>(kVoiceTypeCount) ||
        static_cast<uint32_t>(tacticType) >= static_cast<uint32_t>(kTacticsTypeCount)) {
        return -1;
    }
    int32_t n = sndmgrGetTacticsVoicePatternNum(static_cast<EVoiceType>(type), static_cast<ETacticsType>(tacticType));
    n = n < 1 ? 1 : n;
    int32_t index = officer % n;
    index = index < 0 ? 0 : (index > 4 ? 4 : index);
    return VoiceChoiceTables().TacticsVoiceTable[tacticType][type][index];
}

}  // namespace

EVoiceType eGetVoiceTypeForVoice(CPerson* person, int32_t face)
{
    if (pcBound(person) == nullptr) {
        return static_cast<EVoiceType>(0);
    }
    // A type beyond the 45 voices (damaged data) is kept: its battle, single-combat and tactic lines
    // refuse it, and its strategy lines take row 0 through its talk type.
    const int32_t type = person->nGetVoiceType();
    return static_cast<EVoiceType>(face == kFaceOfTypeThree && type == 23 ? 3 : type);
}

int32_t sndmgrGetVoicePattern(eSE_ID id)
{
    int32_t n = sndmgrGetVoicePatternNum(id);
    n = n < 1 ? 1 : n;
    return static_cast<int32_t>(id) + static_cast<int32_t>(ushRand()) % n;
}

// ---- strategy lines ----

int32_t sndmgrPlaySenryakuVoice(int32_t row, E_SENRYAKU_VOICE_BASE base, int32_t randomVariant)
{
    if (static_cast<uint32_t>(row) >= static_cast<uint32_t>(kSenryakuRowCount) ||
        static_cast<uint32_t>(base) >= static_cast<uint32_t>(kSenryakuBaseCount)) {
        return -1;
    }
    int32_t id = VoiceChoiceTables().SenryakuVoiceTable[row][base];
    if (randomVariant != 0) {
        id = sndmgrGetVoicePattern(static_cast<eSE_ID>(id));
    }
    return nPlayVoice(id);
}

int32_t sndmgrPlaySenryakuVoice(EVoiceType type, E_SENRYAKU_VOICE_BASE base)
{
    // Types 24 and more speak their strategy lines with their talk type (0 for a damaged type).
    const int32_t row = type >= 0 && type < 24 ? static_cast<int32_t>(type) : static_cast<int32_t>(person_util::eVoice2Talk(type));
    return sndmgrPlaySenryakuVoice(row, base, 1);
}

int32_t sndmgrPlayDenreiVoice(E_SENRYAKU_VOICE_BASE base, int32_t randomVariant)
{
    const uint32_t entry = static_cast<uint32_t>(base) - 44u;
    int32_t id = entry < 3u ? DenreiVoiceTable[entry] : -1;
    if (randomVariant != 0) {
        id = sndmgrGetVoicePattern(static_cast<eSE_ID>(id));
    }
    return nPlayVoice(id);
}

int32_t sndmgrPlayBunkanVoice(E_SENRYAKU_VOICE_BASE base, int32_t randomVariant)
{
    LogSoundCall("sndmgrPlayBunkanVoice", base, randomVariant);
    const uint32_t entry = static_cast<uint32_t>(base) - 47u;
    int32_t id = entry < 7u ? BunkanVoiceTable[entry] : -1;
    if (randomVariant != 0) {
        id = sndmgrGetVoicePattern(static_cast<eSE_ID>(id));
    }
    return nPlayVoice(id);
}

int32_t sndmgrPlaySenryakuVoice(EVoiceType type, E_SENRYAKU_VOICE kind, int32_t isSovereign, int32_t isSuperior)
{
    const int32_t k = static_cast<int32_t>(kind);
    if (static_cast<uint32_t>(k) > 25u) {
        return -1;
    }
    if (k >= 19) {
        return sndmgrPlayBunkanVoice(static_cast<E_SENRYAKU_VOICE_BASE>(47 + k - 19), 1);
    }
    if (k >= 16) {
        return sndmgrPlayDenreiVoice(static_cast<E_SENRYAKU_VOICE_BASE>(44 + k - 16), 1);
    }
    const int32_t which = isSovereign != 0 ? 0 : (isSuperior != 0 ? 1 : 2);
    // Kinds 11 and 14 tell only superior from not.
    const int32_t base = (k == 11 || k == 14) ? kSenryakuBase[k][isSuperior != 0 ? 1 : 2] : kSenryakuBase[k][which];
    return sndmgrPlaySenryakuVoice(type, static_cast<E_SENRYAKU_VOICE_BASE>(base));
}

int32_t sndmgrPlaySenryakuVoice(CPerson* speaker, E_SENRYAKU_VOICE kind)
{
    if (pcBound(speaker) == nullptr) {
        return -1;
    }
    const EVoiceType type = eGetVoiceTypeForVoice(speaker, speaker->nGetFace());
    CPersonElement* persons = cGetPersonElement();
    CPerson* sovereign = persons != nullptr ? pcBound(persons->pcGetPerson(speaker->eGetSovereign())) : nullptr;
    const bool isSovereign = speaker->IsSovereign();
    bool isSuperior = false;
    if (sovereign != nullptr) {
        isSuperior = quorfunc::IsSuperiorForMsg(speaker, sovereign);
    } else if (kind == 13) {
        return sndmgrPlaySentouVoice(speaker, speaker->nGetFace(), static_cast<E_SENTOU_VOICE>(8));
    }
    return sndmgrPlaySenryakuVoice(type, kind, isSovereign ? 1 : 0, isSuperior ? 1 : 0);
}

int32_t sndmgrPlaySenryakuVoice(CPerson* speaker, CPerson* listener, E_SENRYAKU_VOICE kind)
{
    LogSoundCall("sndmgrPlaySenryakuVoice", nNumber(speaker), nNumber(listener), kind);
    if (pcBound(speaker) == nullptr) {
        return -1;
    }
    const EVoiceType type = eGetVoiceTypeForVoice(speaker, speaker->nGetFace());
    const bool isSovereign = speaker->IsSovereign();
    if (!isSovereign && kind == 13) {
        return sndmgrPlaySentouVoice(speaker, speaker->nGetFace(), static_cast<E_SENTOU_VOICE>(8));
    }
    const bool isSuperior = pcBound(listener) != nullptr && quorfunc::IsSuperiorForMsg(speaker, listener);
    return sndmgrPlaySenryakuVoice(type, kind, isSovereign ? 1 : 0, isSuperior ? 1 : 0);
}

// ---- battle lines ----

int32_t sndmgrPlaySentouVoice(EVoiceType type, E_SENTOU_VOICE_BASE base)
{
    if (static_cast<uint32_t>(type) >= static_cast<uint32_t>(kVoiceTypeCount)) {
        return -1;
    }
    return nPlayVoice(VoiceChoiceTables().SentouVoiceTable[type][base]);
}

int32_t sndmgrPlaySentouVoice(CPerson* person, int32_t face, E_SENTOU_VOICE kind)
{
    LogSoundCall("sndmgrPlaySentouVoice", nNumber(person), face, kind);
    if (pcBound(person) == nullptr) {
        return -1;
    }
    const EVoiceType type = eGetVoiceTypeForVoice(person, face);
    const int32_t k = static_cast<int32_t>(kind);
    if (static_cast<uint32_t>(k) > 10u) {
        return -1;
    }
    int32_t base = k + 1;
    if (k == 0) {
        base = 0;
    } else if (k == 1) {
        base = person->IsSovereign() ? 1 : 2;
    }
    return sndmgrPlaySentouVoice(type, static_cast<E_SENTOU_VOICE_BASE>(base));
}

// ---- single-combat lines ----

eSE_ID eGetIkkiuchiVoiceID(EVoiceType type, E_IKKIUCHI_VOICE_BASE base)
{
    if (static_cast<uint32_t>(type) >= static_cast<uint32_t>(kVoiceTypeCount)) {
        return static_cast<eSE_ID>(-1);
    }
    return static_cast<eSE_ID>(VoiceChoiceTables().IkkiuchiVoiceTable[type][base]);
}

int32_t sndmgrPlayIkkiuchiVoice(EVoiceType type, E_IKKIUCHI_VOICE_BASE base)
{
    LogSoundCall("sndmgrPlayIkkiuchiVoiceType", type, base);
    if (static_cast<uint32_t>(type) >= static_cast<uint32_t>(kVoiceTypeCount)) {
        return -1;
    }
    return nPlayVoice(eGetIkkiuchiVoiceID(type, base));
}

int32_t sndmgrPlayIkkiuchiVoice(CPerson* person, int32_t face, E_IKKIUCHI_VOICE kind)
{
    LogSoundCall("sndmgrPlayIkkiuchiVoice", nNumber(person), face, kind);
    if (pSNDMGR() == nullptr) {
        return 0;
    }
    if (pcBound(person) == nullptr) {
        return -1;
    }
    const EVoiceType type = eGetVoiceTypeForVoice(person, face);
    // The draw is made for every kind, the fixed and the refused ones too.
    const int32_t r = static_cast<int32_t>(ushRand()) & 1;
    const int32_t k = static_cast<int32_t>(kind);
    if (static_cast<uint32_t>(k) > 6u) {
        return -1;
    }
    const int32_t base = k <= 4 ? 2 * k + r : (k == 5 ? 10 : 11);
    return sndmgrPlayIkkiuchiVoice(type, static_cast<E_IKKIUCHI_VOICE_BASE>(base));
}

// ---- tactic lines ----

int32_t sndmgrGetTacticsVoicePatternNum(EVoiceType type, ETacticsType tacticType)
{
    if (static_cast<uint32_t>(type) >= static_cast<uint32_t>(kVoiceTypeCount) ||
        static_cast<uint32_t>(tacticType) >= static_cast<uint32_t>(kTacticsTypeCount)) {
        return 1;
    }
    const int32_t* list = VoiceChoiceTables().TacticsVoiceTable[tacticType][type];
    int32_t n = 0;
    while (n < kTacticsCandidateCount && list[n] != -1) {
        ++n;
    }
    return n;
}

int32_t sndmgrPlayTacticsVoice(EPerson officer, EVoiceType type, ETacticsType tacticType)
{
    if (static_cast<uint32_t>(type) >= static_cast<uint32_t>(kVoiceTypeCount)) {
        return -1;
    }
    if (static_cast<uint32_t>(tacticType) >= static_cast<uint32_t>(kTacticsTypeCount)) {
        // No candidate list: nothing plays.
        return 1;
    }
    return nPlayVoice(nTacticsVoiceId(static_cast<int32_t>(officer), type, tacticType));
}

int32_t sndmgrPlayTacticsVoice(CPerson* officer, int32_t face, const CTactics* tactic)
{
    LogSoundCall("sndmgrPlayTacticsVoice", nNumber(officer), face, tactic != nullptr ? tactic->nGetNumber() : -1);
    if (pcBound(officer) == nullptr) {
        return -1;
    }
    const CTactics* used = pcTacticOf(officer, tactic);
    if (used == nullptr) {
        return -1;
    }
    const EVoiceType type = eGetVoiceTypeForVoice(officer, face);
    if (type == kOwnTacticType && used->nGetNumber() == kOwnTacticNumber) {
        return nPlayVoice(kOwnTacticVoice);
    }
    return sndmgrPlayTacticsVoice(officer->eGetNumber(), type, static_cast<ETacticsType>(used->nGetTacticsType()));
}

void sndmgrLoadTacticsVoice(CPerson* officer, int32_t face, const CTactics* tactic)
{
    LogSoundCall("sndmgrLoadTacticsVoice", nNumber(officer), face, tactic != nullptr ? tactic->nGetNumber() : -1);
    if (pcBound(officer) == nullptr) {
        return;
    }
    const CTactics* used = pcTacticOf(officer, tactic);
    if (used == nullptr) {
        return;
    }
    const EVoiceType type = eGetVoiceTypeForVoice(officer, face);
    int32_t id = kOwnTacticVoice;
    if (type != kOwnTacticType || used->nGetNumber() != kOwnTacticNumber) {
        id = nTacticsVoiceId(static_cast<int32_t>(officer->eGetNumber()), type, used->nGetTacticsType());
        if (id == -1 && (static_cast<uint32_t>(type) >= static_cast<uint32_t>(kVoiceTypeCount) ||
                         static_cast<uint32_t>(used->nGetTacticsType()) >= static_cast<uint32_t>(kTacticsTypeCount))) {
            return;
        }
    }
    sndmgrClearLoadVoice();
    sndmgrLoadVoice(static_cast<eSE_ID>(id));
}
