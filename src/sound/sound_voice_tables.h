// The voice choice tables: for each voice type (or talk type) and voice base, the voice id of the
// line to play: the strategy lines, the battle lines, the single-combat lines, the tactic candidate
// lists and the messenger and civil-official lines.
#pragma once
#include <cstdint>

inline constexpr int32_t kVoiceTypeCount = 45;
inline constexpr int32_t kSenryakuRowCount = 24;
inline constexpr int32_t kSenryakuBaseCount = 44;
inline constexpr int32_t kSentouBaseCount = 12;
inline constexpr int32_t kIkkiuchiBaseCount = 12;
inline constexpr int32_t kTacticsTypeCount = 10;
inline constexpr int32_t kTacticsCandidateCount = 5;

struct SVoiceChoiceTables {
    int32_t SenryakuVoiceTable[kSenryakuRowCount][kSenryakuBaseCount];
    int32_t SentouVoiceTable[kVoiceTypeCount][kSentouBaseCount];
    int32_t IkkiuchiVoiceTable[kVoiceTypeCount][kIkkiuchiBaseCount];
    // Per tactic type, per voice type: the candidates first, then -1.
    int32_t TacticsVoiceTable[kTacticsTypeCount][kVoiceTypeCount][kTacticsCandidateCount];
};

// The tables, made from the voice file list by the naming rules on first use (then constant); a cell
// whose file is missing holds -1.
const SVoiceChoiceTables& VoiceChoiceTables();

// The messenger lines of bases 44-46 and the civil official's of bases 47-53 (first variants).
inline constexpr uint16_t DenreiVoiceTable[3] = {1549, 1551, 1554};
inline constexpr uint16_t BunkanVoiceTable[7] = {1535, 1537, 1539, 1541, 1543, 1545, 1547};

// The voice id of a voice file named without folder and ".g1l" ("S_OR_01_984_01"); -1 when no voice
// file has that name.
int32_t nVoiceIdByName(const char* name);

// The own voice code of a voice type (988 for type 44) and the code of its talk type; "" for a type
// outside 0-44.
const char* strVoiceCode(int32_t type);
const char* strTalkVoiceCode(int32_t type);
