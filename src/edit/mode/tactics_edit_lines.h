// The tactic editor's slider lines: which battle values of a tactic get a line, in what order, and how
// a line's slider reads from and writes back into the tactic record, keeping the value's sign.
#pragma once
#include <cstdint>

#include "gamedata/tactics.h"

namespace tactics_edit_lines {

// The kind of one line (the editor's E_EDIT).
enum E_EDIT : int32_t {
    EDIT_COST = 0,
    EDIT_RANGE = 1,
    EDIT_TIME = 2,
    EDIT_TOUSOTSU = 3,
    EDIT_BURYOKU = 4,
    EDIT_CHIRYOKU = 5,
    EDIT_TOTAL_POWER = 6,
    EDIT_OFFENCE = 7,
    EDIT_HAKAI = 8,
    EDIT_PROTECTION = 9,
    EDIT_MOBILE = 10,
    EDIT_RANGE_RATE = 11,
    EDIT_VIEW = 12,
    EDIT_HEIRYOKU = 13,
    EDIT_NUM = 14,
};

inline constexpr int32_t kLineMax = 7;

// Effect groups by tactic type: strengthening, hindering, neither.
enum EGroup : int32_t { GROUP_STRENGTHEN = 0, GROUP_HINDER = 1, GROUP_NONE = 2 };
EGroup eGroupOf(const STacticsSaveData& record);

// Whether kind gets a line: the effect range tests working, every other kind game (the tactic as the
// menu reflected it).
bool isOffered(E_EDIT kind, const STacticsSaveData& game, const STacticsSaveData& working);
// The lines in their order (0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11, 12, 13), at most seven; their count.
int32_t nBuildLines(const STacticsSaveData& game, const STacticsSaveData& working, E_EDIT (&lines)[kLineMax]);

struct SSlider {
    uint32_t dwMin;
    uint32_t dwMax;
    uint32_t dwStep;
    uint32_t dwValue;
};
// The slider of a line over the working record: its range, step and starting value.
SSlider GetSlider(E_EDIT kind, const STacticsSaveData& working);
// The slider's value written into the working record: scaled, with the current sign, clamped.
void WriteBack(E_EDIT kind, uint32_t slider, STacticsSaveData& working);
// The line's caption by the sign of its value (null: none) and its value text.
const char* pszCaption(E_EDIT kind, const STacticsSaveData& working);
void FormatValue(E_EDIT kind, const STacticsSaveData& working, char (&out)[32]);

}  // namespace tactics_edit_lines
