// The event script player: the block walk, the tests that end it, the evaluation of conditions and
// the flow commands (blocks, branches, switches, loops, exit, inspections, substitutions, updates).
#include "events/event_script_player.h"

#include "core/lowlib/little_endian.h"
#include "events/event_command_handlers.h"
#include "events/event_manager.h"
#include "events/event_script_code.h"
#include "events/event_valuate_data.h"
#include "shell/game_system.h"

namespace {

// Walks event script byte-code: PlayBlock measures a command, runs its handler from the opcode
// table and moves on by the measured length. Handlers of block commands play their bodies with a
// nested player, so nesting in the script becomes recursion here. Each player has its own result,
// exit and else state, while the condition flag and the depth are shared by all of them.
// Inspections set the result that later branches and exits match. A malformed command breaks its
// player, and PlayBody passes that on to the enclosing one.
constinit int32_t s_nCondition = 0;
constinit int32_t s_nDepth = 0;

constexpr uint32_t kWord = event_code::kWordBytes;
constexpr uint32_t kDesc = event_code::kDescBytes;
constexpr uint8_t kTruthKind = 18;

uint32_t uiMatchValue(const uint8_t* command) { return uiReadLe16(command + 2); }

// The match value is an unsigned 16-bit number, so a negative result matches only kMatchAny. After
// an inspection the result is 0 or 1: a branch with value 1 runs when it held, one with value 0
// when it failed.
bool isMatch(const CEventScriptPlayer& player, const uint8_t* command) {
    const uint32_t match = uiMatchValue(command);
    return match == CEventScriptPlayer::kMatchAny || static_cast<int32_t>(match) == player.nGetResult();
}

}  // namespace

// ======== the walk ========

CEventScriptPlayer::~CEventScriptPlayer() = default;

bool CEventScriptPlayer::isGameEnding() {
    const CGame* game = pGetGame();
    return game != nullptr && game->nGetGameEndState() != 0;
}

int32_t CEventScriptPlayer::nGetConditionFlag() { return s_nCondition; }
void CEventScriptPlayer::SetConditionFlag(int32_t value) { s_nCondition = value; }
int32_t CEventScriptPlayer::nGetNestingDepth() { return s_nDepth; }

// The result stays with this player, but the flag is shared, so a test inside a nested branch can
// also end the any-of or all-of block around it.
void CEventScriptPlayer::SetResult(int32_t value) {
    m_nResult = value;
    s_nCondition = value;
}

void CEventScriptPlayer::SetBroken() {
    m_bBroken = true;
    SetResult(0);
}

// The flag starts at the value that does not end the block: 0 for any-of, 1 for all-of. Otherwise
// a leftover value could stop the walk after its first command. A plain block keeps the flag as it
// was.
int32_t CEventScriptPlayer::Play(const uint8_t* block, uint32_t available) {
    if (m_eKind == EV_BLOCK_ANY) {
        s_nCondition = 0;
    } else if (m_eKind == EV_BLOCK_ALL) {
        s_nCondition = 1;
    }
    PlayBlock(block, available);
    return m_bBroken ? 0 : s_nCondition;
}

int32_t CEventScriptPlayer::PlayBlock(const uint8_t* block, uint32_t available) {
    ++s_nDepth;
    // A fresh block starts with result 1, so a branch on 1 runs even when no inspection came
    // before it.
    m_nResult = 1;
    m_nExit = 0;
    m_nElsePending = 1;
    m_nInspectChain = 0;
    uint32_t at = 0;
    for (;;) {
        // The offset cannot pass available, because a measured length never exceeds the bytes
        // left; the unsigned subtraction therefore does not wrap. A block that runs out before its
        // zero word counts as broken.
        if (block == nullptr || available - at < kWord) {
            SetBroken();
            break;
        }
        const uint8_t* command = block + at;
        const uint32_t opcode = command[0];
        if (opcode == event_code::SC_END) {
            if (m_nCounting != 0) {
                m_uiPosition += kWord;
            }
            break;
        }
        const uint32_t length = uiMeasure(command, available - at);
        if (length == 0) {
            SetBroken();
            break;
        }
        Action(command, length);
        if (m_bBroken) {
            break;
        }
        // Set after the handler ran, so a handler sees whether the command before its own was an
        // inspection.
        m_nInspectChain = IsInspectCommand(opcode) ? 1 : 0;
        at += length;
        if (m_nCounting != 0) {
            m_uiPosition += length;
        }
        if (isGameEnding() || IsExit() || IsBreak()) {
            break;
        }
    }
    --s_nDepth;
    return m_nResult;
}

uint32_t CEventScriptPlayer::uiMeasure(const uint8_t* command, uint32_t available) const {
    const uint32_t opcode = command[0];
    if (opcode == event_code::SC_CASE || opcode == event_code::SC_CASE_PERSON) {
        return kWord;  // cases act only in a switch body
    }
    return event_code::uiMeasureCommand(command, available);
}

// PlayBlock ignores the returned length and advances by the measured one, so a handler cannot move
// the walk through its return value.
uint32_t CEventScriptPlayer::Action(const uint8_t* command, uint32_t length) {
    const uint32_t opcode = command[0];
    if (opcode == event_code::SC_CASE || opcode == event_code::SC_CASE_PERSON) {
        return length;  // cases act only in a switch body
    }
    return uiRunHandler(command, length);
}

uint32_t CEventScriptPlayer::uiRunHandler(const uint8_t* command, uint32_t length) {
    const uint32_t opcode = command[0];
    EventCommandHandler handler = event_commands::pfnGetHandler(opcode);
    if (handler == nullptr || (m_nSkip != 0 && !event_commands::isActingWhenSkipped(opcode))) {
        return length;
    }
    return handler(*this, command, length);
}

bool CEventScriptPlayer::IsExit() const {
    return m_nExit != 0 || EventSceneManager()->isFlag(EV_SCENE_FLAG_EXIT);
}

// Stops as soon as the outcome is settled: any-of at the first nonzero flag, all-of at the first
// zero. The walk asks this after each command, not just after inspections.
bool CEventScriptPlayer::IsBreak() const {
    switch (m_eKind) {
        case EV_BLOCK_ANY:
            return s_nCondition != 0;
        case EV_BLOCK_ALL:
            return s_nCondition == 0;
        default:
            return false;
    }
}

// Inspections in a row are joined by "and": once one gives 0, the next is not evaluated and the 0
// stays. In an any-of block each one is evaluated on its own.
bool CEventScriptPlayer::IsInspect() const {
    if (m_eKind == EV_BLOCK_ANY || m_nInspectChain == 0) {
        return true;
    }
    return m_nResult != 0;
}

// The kind is inherited too, so a branch body inside an any-of block also ends once the flag
// becomes nonzero.
void CEventScriptPlayer::InitNested(const CEventScriptPlayer& parent, bool caseBody) {
    m_eKind = parent.m_eKind;
    m_nSkip = parent.m_nSkip;
    m_nResultMsg = caseBody ? 0 : parent.m_nResultMsg;
}

// Uses PlayBlock and not Play, so the shared flag is not reset for the body. The broken state is
// copied up, which ends the enclosing walks one after the other.
int32_t CEventScriptPlayer::PlayBody(CEventScriptPlayer& nested, const uint8_t* body, uint32_t available) {
    const int32_t result = nested.PlayBlock(body, available);
    if (nested.isBroken()) {
        SetBroken();
    }
    return result;
}

// ======== conditions ========

int32_t CEventScriptPlayer::Inspect(uint32_t op, const uint8_t* descs) {
    CEventValuateData valuate;
    const auto* first = reinterpret_cast<const SEvDescHead*>(descs);
    valuate.InspectData(first);
    // The first value is taken out before the same object evaluates the second descriptor.
    // EV_OP_VALUE returns before that, so it needs only one descriptor to be present.
    const int32_t l = valuate.nGetValue();
    if (op == EV_OP_VALUE) {
        return l;
    }
    const auto* second = reinterpret_cast<const SEvDescHead*>(descs + kDesc);
    valuate.InspectData(second);
    const int32_t r = valuate.nGetValue();
    // When either side is of this kind, equality compares only zero against nonzero: 5 and 1 are
    // equal then, but differ otherwise. The order comparisons still use the plain numbers.
    const bool truth = first->aby[0] == kTruthKind || second->aby[0] == kTruthKind;
    // Sums, differences and products are formed unsigned so that an overflow wraps, where signed
    // arithmetic would be undefined.
    const auto ul = static_cast<uint32_t>(l);
    const auto ur = static_cast<uint32_t>(r);
    switch (op) {
        case EV_OP_ADD:
            return static_cast<int32_t>(ul + ur);
        case EV_OP_SUB:
            return static_cast<int32_t>(ul - ur);
        case EV_OP_MUL:
            return static_cast<int32_t>(ul * ur);
        case EV_OP_DIV:
            // Division by zero gives 0. INT32_MIN / -1 does not fit the type and gives INT32_MIN
            // back.
            return r == 0 || (l == INT32_MIN && r == -1) ? (r == 0 ? 0 : l) : l / r;
        case EV_OP_MOD:
            // A remainder by -1 is 0 for every number, so answering directly avoids the overflow
            // of INT32_MIN % -1.
            return r == 0 || r == -1 ? 0 : l % r;
        case EV_OP_EQ:
            return truth ? ((l != 0) == (r != 0)) : l == r;
        case EV_OP_NE:
            return truth ? ((l != 0) != (r != 0)) : l != r;
        case EV_OP_GT:
            return l > r;
        case EV_OP_LT:
            return l < r;
        case EV_OP_GE:
            return l >= r;
        case EV_OP_LE:
            return l <= r;
        default:
            return 0;
    }
}

// ======== the switch body ========

uint32_t CEventSwitchScriptPlayer::uiMeasure(const uint8_t* command, uint32_t available) const {
    const uint32_t opcode = command[0];
    if (opcode == event_code::SC_CASE || opcode == event_code::SC_CASE_PERSON) {
        return event_code::uiMeasureCommand(command, available);
    }
    // Anything between the cases is passed one word at a time, without a handler, until a case or
    // the zero word turns up.
    return available >= kWord ? kWord : 0;
}

uint32_t CEventSwitchScriptPlayer::Action(const uint8_t* command, uint32_t length) {
    const uint32_t opcode = command[0];
    if (opcode != event_code::SC_CASE && opcode != event_code::SC_CASE_PERSON) {
        return kWord;
    }
    return uiRunHandler(command, length);
}

// ======== the flow commands ========

namespace event_commands {

// Each pass gets a new player, so result, else and exit state start afresh. The pass limit ends a
// loop whose exit never matches.
uint32_t ActLoopBlock(CEventScriptPlayer& player, const uint8_t* command, uint32_t length) {
    for (uint32_t pass = 0; pass < CEventScriptPlayer::kLoopPassMax; ++pass) {
        CEventScriptPlayer nested;
        nested.InitNested(player, false);
        // The measured length of a block command is at least its 8-byte head and one word, so
        // length - 8 leaves 4 bytes or more.
        player.PlayBody(nested, command + 8, length - 8);
        if (player.isBroken() || nested.IsExit() || CEventScriptPlayer::isGameEnding()) {
            break;
        }
    }
    return length;
}

uint32_t ActExitBlock(CEventScriptPlayer& player, const uint8_t* command, uint32_t length) {
    if (isMatch(player, command)) {
        player.SetExitFlag();
    }
    return length;
}

// A miss leaves the else open, a match closes it. With result 0, a branch on 1 misses, a following
// else on 0 runs, and a further else is passed over.
uint32_t ActBranch(CEventScriptPlayer& player, const uint8_t* command, uint32_t length) {
    if (!isMatch(player, command)) {
        player.SetElsePending(1);
        return length;
    }
    player.SetElsePending(0);
    CEventScriptPlayer nested;
    nested.InitNested(player, false);
    player.PlayBody(nested, command + 8, length - 8);
    return length;
}

uint32_t ActElseBranch(CEventScriptPlayer& player, const uint8_t* command, uint32_t length) {
    return player.nGetElsePending() != 0 ? ActBranch(player, command, length) : length;
}

uint32_t ActSwitch(CEventScriptPlayer& player, const uint8_t* command, uint32_t length) {
    if (command[1] == 0) {
        return length;
    }
    // The switch value is evaluated once, before the body, so a case body that changes the
    // underlying data does not affect it.
    CEventSwitchScriptPlayer nested(CEventScriptPlayer::Inspect(EV_OP_VALUE, command + 4));
    nested.InitNested(player, false);
    player.PlayBody(nested, command + 4 + kDesc, length - 4 - kDesc);
    return length;
}

// A case body walked when the case matched.
uint32_t PlayCase(CEventScriptPlayer& player, const uint8_t* command, uint32_t length, uint32_t body) {
    static_cast<CEventSwitchScriptPlayer&>(player).SetMatched();
    CEventScriptPlayer nested;
    nested.InitNested(player, true);
    player.PlayBody(nested, command + body, length - body);
    return length;
}

uint32_t ActCase(CEventScriptPlayer& player, const uint8_t* command, uint32_t length) {
    auto& sw = static_cast<CEventSwitchScriptPlayer&>(player);
    if (!sw.isUnmatched()) {
        return length;
    }
    // With byte 1 zero the case has no descriptor and takes any value, its body starting at +4
    // instead of +12. Placed before other cases, it keeps them from being reached.
    if (command[1] != 0 && CEventScriptPlayer::Inspect(EV_OP_VALUE, command + 4) != sw.nGetSwitchValue()) {
        return length;
    }
    return PlayCase(player, command, length, command[1] != 0 ? 4 + kDesc : 4);
}

uint32_t ActCasePlayer(CEventScriptPlayer& player, const uint8_t* command, uint32_t length) {
    auto& sw = static_cast<CEventSwitchScriptPlayer&>(player);
    if (!sw.isUnmatched()) {
        return length;
    }
    // The code is turned into a person index before comparing, so the switch value must be an
    // index as well; kMatchAny makes this the default case.
    const uint32_t code = uiMatchValue(command);
    if (code != CEventScriptPlayer::kMatchAny &&
        EventEnvironment()->GetPersonIndex(static_cast<int32_t>(code)) != sw.nGetSwitchValue()) {
        return length;
    }
    return PlayCase(player, command, length, 8);
}

uint32_t ActInspect(CEventScriptPlayer& player, const uint8_t* command, uint32_t length) {
    if (player.IsInspect()) {
        // Reduced to 0 or 1 so that a match on 1 also works for arithmetic: 7 - 4 gives 3 and is
        // stored as 1.
        player.SetResult(CEventScriptPlayer::Inspect(command[2], command + 4) != 0 ? 1 : 0);
    }
    return length;
}

// Stores the full value, not 0 or 1, and leaves the player's result alone.
uint32_t ActSubstitute(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    EventEnvironmentUpdatable()->SetVariable(static_cast<EEventScriptVariable>(command[1]),
                                             CEventScriptPlayer::Inspect(command[2], command + 4));
    return length;
}

// Commands 14 and 15: an all-of or any-of block whose outcome becomes the player's result.
uint32_t PlayLogicBlock(CEventScriptPlayer& player, const uint8_t* command, uint32_t length, EEventBlockKind kind) {
    if (!player.IsInspect()) {
        return length;
    }
    // Sets the shared flag to the block's neutral value before the body is walked; a flag left
    // from earlier could end the nested walk at once.
    player.SetResult(kind == EV_BLOCK_ALL ? 1 : 0);
    CEventScriptPlayer nested;
    nested.InitNested(player, false);
    nested.SetKind(kind);
    const int32_t result = player.PlayBody(nested, command + 8, length - 8);
    // A broken body has already set the result to 0 through SetBroken, and that is kept.
    if (!player.isBroken()) {
        player.SetResult(result != 0 ? 1 : 0);
    }
    return length;
}

uint32_t ActAndBlock(CEventScriptPlayer& player, const uint8_t* command, uint32_t length) {
    return PlayLogicBlock(player, command, length, EV_BLOCK_ALL);
}

uint32_t ActOrBlock(CEventScriptPlayer& player, const uint8_t* command, uint32_t length) {
    return PlayLogicBlock(player, command, length, EV_BLOCK_ANY);
}

// The mode decides where the new value comes from: the operand itself for 0 and 2, the variable it
// numbers for 1. In mode 3 the descriptor at +8 supplies the value and the one at +16 is the
// target, so the command has 24 bytes instead of 16. Other modes change nothing.
uint32_t ActUpdate(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    const uint32_t mode = command[1];
    const auto operand = static_cast<int32_t>(uiReadLe32(command + 4));
    CEventValuateData valuate;
    switch (mode) {
        case 0:
        case 2:
            valuate.UpdateData(reinterpret_cast<const SEvDescHead*>(command + 8), operand);
            break;
        case 1:
            valuate.UpdateData(reinterpret_cast<const SEvDescHead*>(command + 8),
                               EventEnvironment()->GetVariable(static_cast<EEventScriptVariable>(operand)));
            break;
        case 3:
            valuate.UpdateData(reinterpret_cast<const SEvDescHead*>(command + 8 + kDesc),
                               CEventScriptPlayer::Inspect(EV_OP_VALUE, command + 8));
            break;
        default:
            break;
    }
    return length;
}

}  // namespace event_commands
