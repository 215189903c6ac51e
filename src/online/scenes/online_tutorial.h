// The online mode's first-visit explanations: the screen dimmed and the tutorial officer speaking a
// kind's lines in the message window, once per player (the seen-flags live in the system data).
#pragma once

#include <cstdint>

#include "ui/framework/quor_sprite.h"

class CPerson;

// The explanation kinds; each has its own seen-flag.
enum EOnlineTutorial : int32_t {
    ONLINE_TUTORIAL_FIRST_ENTRY = 0,
    ONLINE_TUTORIAL_1 = 1,
    ONLINE_TUTORIAL_AFTER_BATTLE_TUTORIAL = 2,
    ONLINE_TUTORIAL_DECK_EDIT = 3,
    ONLINE_TUTORIAL_4 = 4,
    ONLINE_TUTORIAL_5 = 5,
    ONLINE_TUTORIAL_COMPOSE = 6,
    ONLINE_TUTORIAL_CUSTOMIZE = 7,
    ONLINE_TUTORIAL_GET_CARD = 8,
    ONLINE_TUTORIAL_NARRATION = 9,
    ONLINE_TUTORIAL_10 = 10,
    ONLINE_TUTORIAL_11 = 11,
    ONLINE_TUTORIAL_NUM = 12,
};

// The still shown beside a line (-1 none).
enum eONLINE_TUTOSTILL : int32_t {
    ONLINE_TUTOSTILL_NONE = -1,
};

// Where a still is put.
enum E_ONLINE_PUT_POS : int32_t {};

// The still beside the tutorial's lines: the online mode has no stills, so it never shows one.
class COnlineTutoStill : public CQuorSprite {
public:
    void Show(eONLINE_TUTOSTILL /*kind*/, E_ONLINE_PUT_POS /*pos*/) {}
    bool isShow() const { return false; }
};

namespace online_tutorial {
// The officer who explains, and the sound the explanation opens with.
constexpr int32_t kSpeaker = 194;
constexpr int32_t kOpenSe = 30;
// The message window's mode while it speaks, and the dimming's priority, level and times.
constexpr uint32_t kMesWinPriority = 0x10001000;
constexpr uint32_t kDimPriority = 0x10000FFE;
constexpr int32_t kDimLevel = 128;
constexpr uint32_t kDimInMs = 1000;
constexpr uint32_t kDimOutMs = 500;

// One line of the line table: its message, still and text kind (0 plain, 1 with the player's short
// name as argument 0).
struct SLine {
    uint32_t uiMessage;
    eONLINE_TUTOSTILL eStill;
    int32_t nTextKind;
};
// The first and last line of a kind (lines outside the table for a kind outside 0..11).
struct SKindLines {
    int32_t nFirst;
    int32_t nLast;
};
SKindLines GetKindLines(EOnlineTutorial kind);
const SLine* pGetLine(int32_t line);
}  // namespace online_tutorial

// Shows the explanation of kind unless it was seen; then marks it seen and saves the system data.
// The second argument is not read.
void DoOnlineTutorial(EOnlineTutorial kind, void* unused);
// One line: plain narration without a speaker, else the speaker's message.
void DoOnlineTutorialMes(const CPerson* speaker, COnlineTutoStill& still, const char* text, eONLINE_TUTOSTILL kind);
// The dimming and the message window around the lines.
void StartOnlineTutorialCommon();
void EndOnlineTutorialCommon();
