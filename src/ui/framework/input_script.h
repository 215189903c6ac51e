// The player's input scripts: a small line format turned into one GamePad sample per frame (buttons,
// sticks, touch) and the software keyboard's answers, read by the program's --input and by the
// screen tests (which add reactive lines of their own).
//
//   # a comment                      blank lines and comments are skipped
//   press A [B ...]                  held one frame, then one frame with nothing held
//   hold A [B ...] <frames>          held for that many frames
//   wait <frames>                    nothing held
//   stick L|R <x> <y> <frames>       a stick at (x, y) for that many frames
//   touch <x> <y>                    the panel touched one frame at (x, y), then released
//   drag <x0> <y0> <x1> <y1> <frames> the panel touched from the first point to the second over
//                                    frames + 1 frames, then released
//   keyboard "<text>" ok|cancel [<frames>]   the answer of the software keyboard's next form
//   dump <name>                      (takes no frame) the TV frame presented at the end of this
//                                    frame is written as <name>.png into QUOR_GPU_DUMP's folder
//                                    (letters, digits and underscores); right after an await, the
//                                    frame in which the point was reached
//   gpu gl|null                      (takes no frame) the backend draws from this frame on (after
//                                    a dump line of the same frame, from the next: the dumped frame
//                                    is the earlier backend's): the gl one takes memory as the
//                                    processor wrote it, so a run on the null backend can draw and
//                                    dump a later screen (one drawn afresh); in the desktop window
//                                    null draws nothing, the window showing a plain picture (and
//                                    still hearing its keys and its close) until gl draws again
//   await <point>                    nothing held until the program has reached that point once more
//                                    (the n-th await of a point waits for its n-th reaching); points:
//                                    title (the title listens for its press), menu (the main menu has
//                                    faded in and takes a room's push), slots (a save or load dialog
//                                    has opened and its slot line has the focus), council (the war
//                                    council before a battle has opened and takes input), battle (a
//                                    battle has made its first tick: its loading is over), result (a
//                                    battle's result screen has opened and takes its decide: the
//                                    battle is over), map (the strategy screen has come to take the
//                                    player's pad, its events and messages over), stages (the
//                                    campaign's stage map has opened, its explanations and its save
//                                    over, and takes the player's pad), formation (the campaign's
//                                    formation dialog has opened, its explanation over, and takes the
//                                    pad; or a strategy sortie's formation dialog has opened and takes
//                                    the pad, also one a turn opens for a reinforcement or an
//                                    interception the player's district answers), directions (the campaign's card dialog has opened and waits
//                                    for a direction), cards (drawn cards are dealt, or turned up, and
//                                    their confirm takes the press: twice in each presentation), duel
//                                    (a duel's screen has opened and waits for the player to read its
//                                    first speech), round (a duel's round waits for the player's cards:
//                                    its hands are dealt and the screen takes the pad), choice (a screen of the promoted officer where the
//                                    player chooses or looks has opened: the house, candidate, edit and
//                                    training-card dialogs and the officer's sheet), officers (the
//                                    editor's new-officer menu has faded in and takes a push), creation
//                                    (the officer's creation dialog has opened, a new campaign's
//                                    explanation of it over, and takes the pad), items
//                                    (the editor's new-item menu has faded in and takes a push), page
//                                    (a page of the battle tutorial is shown and waits for the player
//                                    to read it: its decide reads on), middlemap (the map of the
//                                    realm's cities where the player picks forces, districts or
//                                    cities has opened, its pointer on its first city, and takes the
//                                    pad), lists (a list shows and waits for the pad), editors (an
//                                    editor of the edit mode has opened, its first button focused),
//                                    messages (a message window shows its page and waits for the
//                                    player's press), training (the campaign's training screen has
//                                    opened, its explanation over, and takes the pad)
//
// Buttons: A B X Y L R ZL ZR PLUS MINUS UP DOWN LEFT RIGHT L3 R3.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/vpad/vpad.h"

namespace input_script {

// One frame of input.
struct SInputFrame {
    uint32_t uiHold = 0;
    float fLX = 0.0f, fLY = 0.0f, fRX = 0.0f, fRY = 0.0f;
    bool bTouch = false;
    uint16_t wTouchX = 0, wTouchY = 0;
};

// A keyboard answer, handed to the host keyboard when the script reaches it (it takes no frame).
struct SKeyboardAnswer {
    std::u16string strText;
    bool bOk = false;
    uint32_t uiFrames = 0;
};

// What one script line stands for: frames, a keyboard answer, or a point to wait for.
struct SInputAction {
    std::vector<SInputFrame> frames;
    bool bKeyboard = false;
    SKeyboardAnswer keyboard;
    std::string strAwait;
    std::string strDump;
    // A backend to switch to ("gl" or "null"; empty: none).
    std::string strGpu;
};

// The points a script can wait for, reached by the program as it goes.
inline constexpr const char* kPointTitle = "title";
inline constexpr const char* kPointMenu = "menu";
inline constexpr const char* kPointSlots = "slots";
inline constexpr const char* kPointBattle = "battle";
inline constexpr const char* kPointCouncil = "council";
inline constexpr const char* kPointResult = "result";
// A shown battle's end has been announced (its end's cut-ins come next, then the settlement and its
// result screen).
inline constexpr const char* kPointDecided = "decided";
inline constexpr const char* kPointMap = "map";
inline constexpr const char* kPointStages = "stages";
inline constexpr const char* kPointFormation = "formation";
inline constexpr const char* kPointDirections = "directions";
inline constexpr const char* kPointCards = "cards";
inline constexpr const char* kPointDuel = "duel";
inline constexpr const char* kPointRound = "round";
inline constexpr const char* kPointChoice = "choice";
inline constexpr const char* kPointOfficers = "officers";
inline constexpr const char* kPointCreation = "creation";
inline constexpr const char* kPointItems = "items";
inline constexpr const char* kPointPage = "page";
inline constexpr const char* kPointMiddleMap = "middlemap";
// The new game's scenario selection has faded in (it takes the pad from then on); its sovereign
// selection has opened (its fade-in and the cities' pulse run from the next frame).
inline constexpr const char* kPointScenarios = "scenarios";
inline constexpr const char* kPointSovereigns = "sovereigns";
// An entry menu (the option menu, the edit menu) or an extras menu (the records', the collaboration's,
// the editor's new-officer and new-item menus) has opened: its fade-in and the focused button's pulse
// run from the next frame.
inline constexpr const char* kPointEntries = "entries";
inline constexpr const char* kPointExtras = "extras";
// A list (the sortable lists of officers, items, tactics, records...) shows and waits for the pad: its
// dimming and its cursor run from the next frame.
inline constexpr const char* kPointLists = "lists";
// An editor of the edit mode has opened (the officer's, the item's, the city's..., the tactic's, the
// historical officer's face): its rows are drawn and its first button or slider has the focus.
inline constexpr const char* kPointEditors = "editors";
// A message window shows its page (or its question with the yes/no box) and waits for the player's press.
inline constexpr const char* kPointMessages = "messages";
// The campaign's training screen has opened, its guide's explanation over, and takes the pad.
inline constexpr const char* kPointTraining = "training";
// A dialog run over the strategy screen or a mode's screen (a command's, an editor's, the help's, the
// middle map's) has opened: its fog's fade-in and its focused button's pulse run from the next frame.
inline constexpr const char* kPointDialog = "dialog";
// The city view's construction window has opened over its house selection and takes the pad.
inline constexpr const char* kPointBuilding = "building";
// A force's turn the player watches (the demo play) has faded in on its map.
inline constexpr const char* kPointWatching = "watching";
// The program has reached a point (counted, so that a script's n-th await of it is its n-th reaching).
void ReachPoint(const char* name);
// How often a point has been reached since the last reset.
uint32_t uiPointCount(const std::string& name);
// Forgets every point reached (a new run).
void ResetPoints();
// Told each time a point is reached (the program's input player, so that a dump right after an await
// takes the frame that reached the point); null for none.
using PFN_POINT_REACHED = void (*)(const char* name);
void SetPointHook(PFN_POINT_REACHED hook);

// The most frames one line may stand for.
constexpr int64_t kMaxFrames = 100000;

// The words of a line; a double-quoted word keeps its spaces (no escapes) and comes with its opening
// quote. False with the reason for an unterminated quote.
bool bSplit(const std::string& line, std::vector<std::string>* words, std::string* why);
// A whole decimal number within low..high.
bool bNumber(const std::string& word, int64_t low, int64_t high, int64_t* value);
// A stick coordinate within -1..1.
bool bFloat(const std::string& word, float* value);
// A button's name added to the mask of held buttons.
bool bButton(const std::string& word, uint32_t* mask);
// The text of a quoted word.
bool bQuoted(const std::string& word, std::string* text);
// One command's words as an action; false with the reason.
bool bAction(const std::vector<std::string>& words, SInputAction* action, std::string* why);
// The GamePad's sample of a frame.
VPADStatus MakeSample(const SInputFrame& frame);

// A script of plain lines played frame by frame.
class CInputPlayer {
public:
    // Parses the script; false with "line N: ..." in error (nothing kept) on a line it cannot read.
    bool bParse(const std::string& text, std::string* error);
    // The next frame's sample (keyboard answers reached on the way go to the host keyboard); frames
    // with nothing held once the script is played.
    VPADStatus NextSample();
    // The keyboard answers, dumps and backend switches that stand before the script's first frame,
    // taken at once: for a script handed over before a frame that is drawn before its sample is taken
    // (the start-up's first, a battle's first), so that they apply from the next frame drawn on.
    void TakeLeadingLines() { TakeUnframed(); }
    bool bDone() const { return m_Queue.empty() && m_strHeldGpu.empty(); }
    // A point was reached: when the script waits for it and that wait is now over, the wait is passed
    // and the dumps right after it are asked for this frame's present.
    void PointReached();

private:
    struct SQueued {
        bool bKeyboard = false;
        SInputFrame frame;
        SKeyboardAnswer keyboard;
        // An await: the point, and how often it must have been reached.
        std::string strAwait;
        uint32_t uiAwaitCount = 0;
        // A frame dump's name.
        std::string strDump;
        // A backend switched to.
        std::string strGpu;
    };
    // Takes the keyboard answers, dumps and backend switches at the queue's head.
    void TakeUnframed();
    std::deque<SQueued> m_Queue;
    // A dump was asked for this frame's present, and the backend a gpu line after it named, switched
    // to once that frame is presented (empty: none).
    bool m_bDumpAsked = false;
    std::string m_strHeldGpu;
};

}  // namespace input_script
