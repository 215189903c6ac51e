// The script player over chunks the event builder compiles: the flow commands (branches and their
// else, switches, loops ended by exit and by the pass cap, any-of and all-of blocks, the inspection
// chain) with the lengths a counting walk gives, every operator of the conditions, the skip mode, and
// the malformed commands that end a walk as a broken, false block (a length of 0 or past the chunk,
// a text without its terminator, a descriptor cut off) beside the unknown opcodes that are stepped.
#include "events/event_script_player.h"

#include <gtest/gtest.h>

#include <climits>

#include "event_script_fixture.h"
#include "events/event_manager.h"
#include "shell/game_system.h"
#include "text/mes_win.h"

namespace {

using event_test::Bytes;

// Takes its realm and content folder from the fixture. Chunk compiles the same set again on each
// call but returns a copy of the bytes, so a test can hold several chunks at once.
class EventScriptPlayer : public event_test::EventScriptTest {};

// One chunk body with what its walk must leave behind.
struct SFlowCase {
    const char* pszWhat;
    // The commands without the chunk's own end, which Chunk appends; an end written here closes a
    // nested block.
    const char* pszBody;
    // Expected value of script variable 40. Both variables start at 0 and no body stores a 0, so
    // an expected 0 means that nothing was stored.
    int32_t n40;
    int32_t n41;
    bool bWholeWalk;  // the walk reaches the block end: the counted position is the chunk's size
};

TEST_F(EventScriptPlayer, FlowCommandsSteerTheWalk) {
    // The first body traced: 1 equals 2 is false, so the branch on 1 is passed over and its else
    // stores 2 in variable 40; inside that else 3 equals 3 holds, so the nested branch stores 7 in
    // variable 41 and the nested else is passed over. In the loop that exits, variable 40 counts
    // 1, 2, 3, 4, 5; only at 5 does the inspection yield the 1 that exit 1 waits for.
    const SFlowCase cases[] = {
        {"a false branch plays its else, whose nested branch and else act on their own result",
         "inspect eq num(1) num(2)\nif 1\nsubstitute 40 value num(1)\nend\nelse 1023\nsubstitute 40 value num(2)\n"
         "inspect eq num(3) num(3)\nif 1\nsubstitute 41 value num(7)\nend\nelse 1023\nsubstitute 41 value num(8)\nend\nend",
         2, 7, true},
        {"an else with a match value is an else-if; a later else is stepped over",
         "inspect eq num(3) num(3)\nif 0\nsubstitute 40 value num(1)\nend\nelse 1\nsubstitute 40 value num(2)\nend\n"
         "else 1023\nsubstitute 40 value num(3)\nend",
         2, 0, true},
        {"an else at the start of a block plays like a branch", "else 1023\nsubstitute 40 value num(4)\nend", 4, 0, true},
        {"exit in a loop body ends the loop; the walk goes on after it",
         "loop\nsubstitute 40 add var(40) num(1)\ninspect ge var(40) num(5)\nexit 1\nend\nsubstitute 41 value num(9)", 5, 9,
         true},
        {"a loop that never exits stops after 65,536 passes",
         "loop\nsubstitute 40 add var(40) num(1)\nend\nsubstitute 41 value num(1)", 65536, 1, true},
        {"exit with the result's value ends the block", "exit 1\nsubstitute 40 value num(1)", 0, 0, false},
        {"exit with another value does nothing", "exit 2\nsubstitute 40 value num(1)", 1, 0, true},
        {"an any-of block ends at its first true condition and yields true",
         "any\ninspect eq num(1) num(2)\ninspect eq num(2) num(2)\nsubstitute 40 value num(5)\nend\nif 1\n"
         "substitute 41 value num(1)\nend",
         0, 1, true},
        {"an all-of block ends at its first false condition and yields false",
         "all\ninspect eq num(1) num(1)\ninspect eq num(1) num(2)\nsubstitute 40 value num(5)\nend\nif 0\n"
         "substitute 41 value num(1)\nend",
         0, 1, true},
        {"an empty all-of block yields true", "all\nend\nif 1\nsubstitute 41 value num(3)\nend", 0, 3, true},
        {"after a false inspection the next one of the run is not evaluated",
         "inspect eq num(1) num(2)\ninspect eq num(1) num(1)\nif 0\nsubstitute 40 value num(1)\nend", 1, 0, true},
        {"another command between two inspections starts a new run",
         "inspect eq num(1) num(2)\nsubstitute 41 value num(2)\ninspect eq num(1) num(1)\nif 1\n"
         "substitute 40 value num(1)\nend",
         1, 2, true},
        {"a switch plays only the first matching case and no default after it",
         "substitute 42 value num(2)\nswitch var(42)\ncase num(1)\nsubstitute 40 value num(1)\nend\ncase num(2)\n"
         "substitute 40 value num(2)\nend\ncase num(2)\nsubstitute 40 value num(3)\nend\ndefault\n"
         "substitute 41 value num(4)\nend\nend",
         2, 0, true},
        {"a switch without a match plays its default",
         "switch num(7)\ncase num(1)\nsubstitute 40 value num(1)\nend\ndefault\nsubstitute 41 value num(4)\nend\nend", 0, 4,
         true},
        {"commands other than cases in a switch body are stepped over",
         "switch num(1)\ncmd 29 0 60\ncase num(1)\nsubstitute 41 value num(1)\nend\nend", 0, 1, true},
        {"a case outside a switch is stepped over as one word: its descriptor's first word ends the block",
         "case num(0)\nsubstitute 40 value num(6)\nend", 0, 0, false},
    };
    for (const SFlowCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        const Bytes bytes = Chunk(c.pszBody);
        // The variables outlive a player, so they are cleared for each case: the loop bodies add
        // to variable 40 and would otherwise count on from the case before.
        SetVar(40, 0);
        SetVar(41, 0);
        SetVar(42, 0);
        CEventScriptPlayer player(EV_BLOCK_PLAIN);
        Play(player, bytes);
        // Ending before the chunk's last command, as by exit, is a normal end and must not be
        // reported as broken.
        EXPECT_FALSE(player.isBroken());
        EXPECT_EQ(Var(40), c.n40);
        EXPECT_EQ(Var(41), c.n41);
        if (c.bWholeWalk) {
            EXPECT_EQ(player.uiGetPosition(), bytes.size());
        } else {
            // The walk stopped early, so the position lies short of the chunk's end.
            EXPECT_LT(player.uiGetPosition(), bytes.size());
        }
        // The depth is shared by the players and not kept in one of them; a block left without
        // being counted down, for example by exit, would show here.
        EXPECT_EQ(CEventScriptPlayer::nGetNestingDepth(), 0);
    }
}

TEST_F(EventScriptPlayer, ABlockOfKindAllGivesItsOutcomeAndItsLength) {
    const Bytes empty = Chunk("");
    // With no condition to fail, the all-of block holds. The position of 4 is the end command
    // alone, one word of four bytes.
    CEventScriptPlayer emptyWalk(EV_BLOCK_ALL);
    EXPECT_EQ(Play(emptyWalk, empty), 1);
    EXPECT_EQ(emptyWalk.uiGetPosition(), 4u);

    const Bytes holds = Chunk("inspect eq num(1) num(1)\ninspect lt num(1) num(2)");
    CEventScriptPlayer holdsWalk(EV_BLOCK_ALL);
    EXPECT_EQ(Play(holdsWalk, holds), 1);
    EXPECT_EQ(holdsWalk.uiGetPosition(), holds.size());

    // The first inspection already decides the block, so the walk stops behind it at 20 bytes: a
    // word of command and two descriptors of 8 bytes. The second inspection, though true, is not
    // reached.
    const Bytes fails = Chunk("inspect eq num(1) num(2)\ninspect lt num(1) num(2)");
    CEventScriptPlayer failsWalk(EV_BLOCK_ALL);
    EXPECT_EQ(Play(failsWalk, fails), 0);
    EXPECT_EQ(failsWalk.uiGetPosition(), 20u);
}

TEST_F(EventScriptPlayer, OperatorsComputeWithZeroForDivisionByZeroAndForUnknownOperators) {
    struct SCase {
        const char* pszOp;
        int32_t nLeft;
        int32_t nRight;
        int32_t nValue;
    };
    // Sums wrap: INT32_MAX plus 1 gives INT32_MIN. Division truncates toward zero, so -7 by 2
    // gives -3 with remainder -1. INT32_MIN by -1 has no quotient that fits in 32 bits, and in
    // plain C++ both it and a division by zero are undefined, so the player has to treat them
    // apart.
    const SCase cases[] = {
        {"add", 5, 3, 8},         {"add", INT32_MAX, 1, INT32_MIN}, {"sub", 5, 7, -2},     {"mul", -4, 3, -12},
        {"div", -7, 2, -3},       {"div", 7, 0, 0},                 {"div", INT32_MIN, -1, INT32_MIN},
        {"mod", -7, 2, -1},       {"mod", 7, 0, 0},                 {"mod", INT32_MIN, -1, 0},
        {"eq", 3, 3, 1},          {"eq", 3, 4, 0},                  {"ne", 3, 3, 0},        {"gt", 3, 2, 1},
        {"gt", -3, 2, 0},         {"lt", -3, 2, 1},                 {"ge", 2, 2, 1},        {"le", 3, 2, 0},
        {"op(11)", 3, 3, 0},      {"op(14)", 3, 3, 0},              {"op(16)", 3, 3, 0},    {"op(255)", 3, 3, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.pszOp) + " " + std::to_string(c.nLeft) + " " + std::to_string(c.nRight));
        const Bytes bytes = Chunk("substitute 40 " + std::string(c.pszOp) + " num(" + std::to_string(c.nLeft) + ") num(" +
                                  std::to_string(c.nRight) + ")");
        // A value that no case expects: where 0 is the result, it must really have been stored and
        // not merely left over.
        SetVar(40, 12345);
        CEventScriptPlayer player;
        Play(player, bytes);
        EXPECT_EQ(Var(40), c.nValue);
    }
    // The value operator takes a single operand, so it does not fit the two-operand text built in
    // the loop.
    const Bytes value = Chunk("substitute 40 value num(-9)");
    CEventScriptPlayer player;
    Play(player, value);
    EXPECT_EQ(Var(40), -9);
}

TEST_F(EventScriptPlayer, SkipModeStoresVariablesButShowsNothing) {
    const Bytes bytes = Chunk("substitute 40 value num(3)\nnarration 0 Not shown\nif 1023\nsubstitute 41 value num(2)\nend");
    // The message window keeps a running count, so the test compares with the count before the
    // walk.
    const uint32_t shown = pGetMesWin()->uiGetShownCount();
    CEventScriptPlayer player;
    player.SetSkip(1);
    Play(player, bytes);
    EXPECT_EQ(Var(40), 3);
    // The branch has no inspection before it, yet 1023 lets its body play, in skip mode too.
    EXPECT_EQ(Var(41), 2);
    EXPECT_EQ(pGetMesWin()->uiGetShownCount(), shown);
    // The narration is not shown, but its text must still be stepped over by its full length for
    // the walk to reach the end.
    EXPECT_EQ(player.uiGetPosition(), bytes.size());
}

TEST_F(EventScriptPlayer, AWalkEndsWhenTheGameEndsOrTheSceneAsksToExit) {
    const Bytes bytes = Chunk("substitute 40 value num(1)\ncmd 44 0\nsubstitute 41 value num(1)");
    // The flags belong to the shared scene manager. Cleared first, the flag seen after the walk
    // can only come from command 44.
    EventSceneManager()->ClearAllFlags();
    CEventScriptPlayer player;
    Play(player, bytes);
    EXPECT_EQ(Var(40), 1);
    EXPECT_EQ(Var(41), 0);
    EXPECT_TRUE(EventSceneManager()->isFlag(EV_SCENE_FLAG_SIMPLE));
    // Cleared again so that the next walk is ended by the state of the game and not by this flag.
    EventSceneManager()->ClearAllFlags();

    // The game is being left: the walk ends after the command under way.
    const Bytes two = Chunk("substitute 42 value num(1)\nsubstitute 43 value num(1)");
    SetVar(42, 0);
    SetVar(43, 0);
    // The game is already ending when the walk starts. The first command still stores its 1
    // because the check follows a command; the second is not played.
    pGetGame()->GameLoad(1);
    CEventScriptPlayer leaving;
    Play(leaving, two);
    // The end state is global and would cut short later walks, so it is taken back before the
    // expectations.
    pGetGame()->ClearGameEndState();
    EXPECT_EQ(Var(42), 1);
    EXPECT_EQ(Var(43), 0);
}

// The malformed commands: each ends the walk as a false block.
TEST_F(EventScriptPlayer, MalformedCommandsEndTheWalkAsABrokenFalseBlock) {
    struct SCase {
        const char* pszWhat;
        const char* pszBody;
        // Spoils the compiled bytes in place, since the damage is done after the builder has
        // written a well-formed chunk.
        void (*pfnDamage)(Bytes& bytes);
    };
    // Each body opens with a substitute of 12 bytes, so 12 + n is byte n of the command behind it.
    // A block command keeps its length in bytes 4 to 7, an inspection in byte 3, counted in words:
    // 3 words cover its head and first descriptor only.
    const SCase cases[] = {
        {"a block command of length 0", "substitute 40 value num(1)\nloop\nsubstitute 41 value num(1)\nend",
         [](Bytes& b) { b[12 + 4] = b[12 + 5] = b[12 + 6] = b[12 + 7] = 0; }},
        {"a block command running past the chunk", "substitute 40 value num(1)\nloop\nsubstitute 41 value num(1)\nend",
         [](Bytes& b) { b[12 + 4] = 200; }},
        {"a branch whose body has no end inside it", "substitute 40 value num(1)\nif 1023\nsubstitute 41 value num(1)\nend",
         [](Bytes& b) { b[12 + 4] = 4; }},
        {"a text without its terminator", "substitute 40 value num(1)\nnarration 0 abc",
         [](Bytes& b) {
             // Overwrites everything from the text's terminator on, the chunk's end included, as a
             // zero byte left there would still terminate the text.
             for (size_t i = 12 + 7; i < b.size(); ++i) {
                 b[i] = 'x';
             }
         }},
        {"an inspection whose second descriptor is cut off", "substitute 40 value num(1)\ninspect eq num(1) num(1)",
         [](Bytes& b) { b[12 + 3] = 3; }},
        {"an inspection longer than the chunk", "substitute 40 value num(1)\ninspect eq num(1) num(1)",
         [](Bytes& b) { b[12 + 3] = 60; }},
        {"a block without its end", "substitute 40 value num(1)", [](Bytes& b) { b.resize(b.size() - 4); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Bytes bytes = Chunk(c.pszBody);
        c.pfnDamage(bytes);
        SetVar(40, 0);
        SetVar(41, 0);
        // An all-of block that ends normally without a false condition yields 1, so the 0 expected
        // here can only come from the break.
        CEventScriptPlayer player(EV_BLOCK_ALL);
        EXPECT_EQ(Play(player, bytes), 0);
        EXPECT_TRUE(player.isBroken());
        EXPECT_EQ(player.nGetResult(), 0);
        // The command before the damage has taken effect and is not undone; nothing behind the
        // damage is played.
        EXPECT_EQ(Var(40), 1);
        EXPECT_EQ(Var(41), 0);
        // Breaking off inside a nested block must bring the depth back to 0 as well.
        EXPECT_EQ(CEventScriptPlayer::nGetNestingDepth(), 0);
    }
}

TEST_F(EventScriptPlayer, OpcodesWithoutAHandlerAreSteppedOverAsOneWord) {
    Bytes bytes = Chunk("cmd 1 0\ncmd 55 0\nsubstitute 40 value num(1)");
    // The first byte of a command is its opcode, so command 1 becomes 200; command 55 stays as the
    // second opcode without a handler.
    bytes[0] = 200;
    SetVar(40, 0);
    CEventScriptPlayer player;
    Play(player, bytes);
    EXPECT_FALSE(player.isBroken());
    EXPECT_EQ(Var(40), 1);
    // Two stepped words, the substitute and the end: 4 + 4 + 12 + 4 = 24 bytes. A step of any
    // other size would lose the start of the substitute.
    EXPECT_EQ(player.uiGetPosition(), bytes.size());
}

}  // namespace
