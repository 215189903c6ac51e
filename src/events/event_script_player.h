// The event script player: walks a block of script byte-code one command at a time, dispatching each
// opcode to its handler, with the block kinds (plain, any-of, all-of), the counting, skip and
// result-message modes, the flow commands, the conditions over data descriptors and their operators.
// Every command's length and operands are checked against the bytes the walk was given: a command
// that would run past them, or a length of 0, ends the walk as a false block and marks it broken.
#pragma once

#include <cstdint>

// The kinds of block a walk goes over.
enum EEventBlockKind : int32_t {
    EV_BLOCK_PLAIN = 0,
    EV_BLOCK_ANY = 1,  // the walk ends at the first true condition
    EV_BLOCK_ALL = 2,  // the walk ends at the first false condition
};

// The operators of inspect and substitute commands.
enum EEventOperator : uint32_t {
    EV_OP_ADD = 0,
    EV_OP_SUB = 1,
    EV_OP_MUL = 2,
    EV_OP_DIV = 3,
    EV_OP_MOD = 4,
    EV_OP_EQ = 5,
    EV_OP_NE = 6,
    EV_OP_GT = 7,
    EV_OP_LT = 8,
    EV_OP_GE = 9,
    EV_OP_LE = 10,
    EV_OP_VALUE = 15,  // the first descriptor's value alone
};

class CEventScriptPlayer {
public:
    // The passes after which a loop ends whatever its body does.
    static constexpr uint32_t kLoopPassMax = 65536;
    // The match value that every result matches.
    static constexpr uint32_t kMatchAny = 1023;

    CEventScriptPlayer() = default;
    explicit CEventScriptPlayer(EEventBlockKind kind) : m_eKind(kind) {}
    virtual ~CEventScriptPlayer();
    CEventScriptPlayer(const CEventScriptPlayer&) = delete;
    CEventScriptPlayer& operator=(const CEventScriptPlayer&) = delete;

    // A walk of the block at block, of which available bytes belong to the script: the condition flag
    // set to 0 for an any-of and to 1 for an all-of block, the block walked, the condition flag
    // returned. A broken walk returns 0.
    int32_t Play(const uint8_t* block, uint32_t available);
    // One block walk; returns the result field (0 for a broken walk).
    int32_t PlayBlock(const uint8_t* block, uint32_t available);
    // Runs the command at command, whose length the walk has checked; returns that length. An opcode
    // without a handler, or one that does not act in skip mode while skipping, only gives its length.
    virtual uint32_t Action(const uint8_t* command, uint32_t length);

    // Whether the walk ends after the current command: scene flag 0 or the exit flag.
    bool IsExit() const;
    // Block kind 1: the condition flag set; kind 2: the condition flag clear; kind 0: never.
    bool IsBreak() const;
    // Whether an inspection is evaluated (see the inspect-chain rule).
    bool IsInspect() const;
    // The value of one (operator 15) or two descriptors at descs under the operator.
    static int32_t Inspect(uint32_t op, const uint8_t* descs);
    static bool IsInspectCommand(uint32_t opcode) { return opcode == 10 || opcode == 14 || opcode == 15; }

    // Builds a nested player over the body of a block command: block kind, skip and result-message
    // flags from the parent (case bodies take result-message flag 0).
    void InitNested(const CEventScriptPlayer& parent, bool caseBody);
    // Walks a body with a nested player; marks this walk broken when the body's is.
    int32_t PlayBody(CEventScriptPlayer& nested, const uint8_t* body, uint32_t available);

    // The command's length as this player measures it; 0 when it is malformed or passes available.
    virtual uint32_t uiMeasure(const uint8_t* command, uint32_t available) const;

protected:
    // The opcode's handler, unless it has none or does not act while skipping; returns the length.
    uint32_t uiRunHandler(const uint8_t* command, uint32_t length);

public:
    // ---- the fields ----
    EEventBlockKind eGetKind() const { return m_eKind; }
    void SetKind(EEventBlockKind kind) { m_eKind = kind; }
    int32_t nGetResult() const { return m_nResult; }
    // The result field and the condition flag := value.
    void SetResult(int32_t value);
    bool isExitFlag() const { return m_nExit != 0; }
    void SetExitFlag() { m_nExit = 1; }
    int32_t nGetElsePending() const { return m_nElsePending; }
    void SetElsePending(int32_t on) { m_nElsePending = on; }
    bool isCounting() const { return m_nCounting != 0; }
    void SetCounting(int32_t on) { m_nCounting = on; }
    bool isSkip() const { return m_nSkip != 0; }
    void SetSkip(int32_t on) { m_nSkip = on; }
    bool isResultMsg() const { return m_nResultMsg != 0; }
    void SetResultMsg(int32_t on) { m_nResultMsg = on; }
    uint32_t uiGetPosition() const { return m_uiPosition; }
    // Whether the walk met a malformed command (and so ended as a false block).
    bool isBroken() const { return m_bBroken; }
    void SetBroken();

    // The condition flag and the nesting depth shared by every player.
    static int32_t nGetConditionFlag();
    static void SetConditionFlag(int32_t value);
    static int32_t nGetNestingDepth();
    // Whether the game is being left (its end state is set): every walk ends after its command.
    static bool isGameEnding();

private:
    EEventBlockKind m_eKind = EV_BLOCK_PLAIN;
    int32_t m_nResult = 1;
    int32_t m_nInspectChain = 0;
    int32_t m_nExit = 0;
    int32_t m_nElsePending = 1;
    int32_t m_nCounting = 0;
    int32_t m_nSkip = 0;
    int32_t m_nResultMsg = 0;
    uint32_t m_uiPosition = 0;
    bool m_bBroken = false;
};

// The player of a switch body: only its case commands act; every other command is stepped over as
// one word.
class CEventSwitchScriptPlayer : public CEventScriptPlayer {
public:
    explicit CEventSwitchScriptPlayer(int32_t value) : m_nSwitchValue(value) {}

    uint32_t Action(const uint8_t* command, uint32_t length) override;
    uint32_t uiMeasure(const uint8_t* command, uint32_t available) const override;

    int32_t nGetSwitchValue() const { return m_nSwitchValue; }
    bool isUnmatched() const { return m_nUnmatched != 0; }
    void SetMatched() { m_nUnmatched = 0; }

private:
    int32_t m_nSwitchValue = 0;
    int32_t m_nUnmatched = 1;
};

// A command handler: the player, the command and its checked length; returns the length.
using EventCommandHandler = uint32_t (*)(CEventScriptPlayer& player, const uint8_t* command, uint32_t length);

namespace event_commands {

// The handler of opcode (null for an opcode without one) and whether the command acts in skip mode.
EventCommandHandler pfnGetHandler(uint32_t opcode);
bool isActingWhenSkipped(uint32_t opcode);

}  // namespace event_commands
