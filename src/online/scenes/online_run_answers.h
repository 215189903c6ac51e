// The run script's online lines as the scenes take them: the home scene and the battle-type menu
// press the button a line names, as a player would. Without a script the scenes wait for the player.
#pragma once

#include <cstdint>

// What a line asks for.
enum EONLINE_RUN_ANSWER : int32_t {
    ONLINE_RUN_ANSWER_NONE = -1,    // no script, or none left
    ONLINE_RUN_ANSWER_LEAVE = 0,    // leave the mode from the home scene
    ONLINE_RUN_ANSWER_BATTLE = 1,   // the official battle of the battle-type menu
    ONLINE_RUN_ANSWER_MIMIC_0 = 2,  // the mock battle
    ONLINE_RUN_ANSWER_MIMIC_1 = 3,  // the mock gain battle
};

namespace online_run_answers {
// The most lines a script holds.
constexpr int32_t kMax = 32;

// A script of lines is in force (an empty one: leave at once).
void Set(const EONLINE_RUN_ANSWER* answers, int32_t count);
// No script: the scenes wait for the player.
void Clear();
bool bActive();
// The next line without taking it; LEAVE when the script has run out, NONE without a script.
EONLINE_RUN_ANSWER ePeek();
// The next line, taken.
EONLINE_RUN_ANSWER eTake();
// The lines taken so far.
int32_t nTaken();
}  // namespace online_run_answers
