// The run script's online lines as the scenes take them: the home scene and the battle-type menu
// press the button a line names, as a player would. Without a script the scenes wait for the player.
#pragma once

#include <cstdint>

// What a line asks for.
enum EONLINE_RUN_ANSWER : int32_t {
    ONLINE_RUN_ANSWER_NONE = -1,    // no script, or none left
    ONLINE_RUN_ANSWER_LEAVE = 0,    // leave the mode from the home scene
    ONLINE_RUN_ANSWER_BATTLE = 1,   // the official battle of the battle-type menu; 1 after it: the opponent awaited
    ONLINE_RUN_ANSWER_MIMIC_0 = 2,  // the mock battle
    ONLINE_RUN_ANSWER_MIMIC_1 = 3,  // the mock gain battle
    ONLINE_RUN_ANSWER_DECK = 4,       // store a main deck: six card ids
    ONLINE_RUN_ANSWER_COMPOSE = 5,    // compose: the base card's id, then the materials' ids
    ONLINE_RUN_ANSWER_RANKING = 6,    // read the ranking's first page; a principal id after it: choose that card
    ONLINE_RUN_ANSWER_CUSTOMIZE = 7,  // store the record card's background, avatar and plate
    ONLINE_RUN_ANSWER_SAVE = 8,       // save the card data from the home scene
    ONLINE_RUN_ANSWER_DUMP = 9,       // the next scene ready to answer has its frame dumped under a name first
    ONLINE_RUN_ANSWER_GPU = 10,       // the GPU backend (gl, null) switched as the next scene is made, or by the scene ready to answer
    ONLINE_RUN_ANSWER_SURRENDER = 11,  // in the next online battle, ZL and ZR held and - pressed again and again
    ONLINE_RUN_ANSWER_COLLECTION = 12,  // the collection: its first obtained card's detail pane opened, then closed
};

namespace online_run_answers {
// The most lines a script holds, and the most numbers a line carries after its word.
constexpr int32_t kMax = 32;
constexpr int32_t kArgMax = 101;
// The longest name of a dump line (letters, digits and underscores).
constexpr int32_t kNameMax = 64;

// A line: what it asks for and the numbers after its word.
struct SLine {
    EONLINE_RUN_ANSWER eAnswer = ONLINE_RUN_ANSWER_NONE;
    int32_t nArgs = 0;
    int32_t anArg[kArgMax] = {};
    char szName[kNameMax + 1] = {};  // a dump line's name, a gpu line's backend
};

// A script of lines is in force (an empty one: leave at once).
void Set(const EONLINE_RUN_ANSWER* answers, int32_t count);
void SetLines(const SLine* lines, int32_t count);
// No script: the scenes wait for the player.
void Clear();
bool bActive();
// The next line without taking it; LEAVE when the script has run out, NONE without a script.
EONLINE_RUN_ANSWER ePeek();
// The next line, taken.
EONLINE_RUN_ANSWER eTake();
// The lines taken so far.
int32_t nTaken();
// The numbers of the line last taken (none before the first take or once the script has run out).
int32_t nLastArgs();
int32_t nLastArg(int32_t k);
// The name of the line last taken (empty for any line but a dump or a gpu line).
const char* pcLastName();
// The line last taken is a battle whose opponent is on its way (`battle 1`: another program the run's
// test starts, however long the host takes to bring it): its matching waits for the pair without the
// time limit, which only a player's wait for a stranger has; a hang is the test's own limit to end.
bool bOpponentAwaited();
}  // namespace online_run_answers
