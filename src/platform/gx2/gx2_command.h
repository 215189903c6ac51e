// The GPU stand-in's command stream: one plain record per command, used both for display lists
// (written into the caller's buffer) and for immediate calls (built and run at once), and the
// executor that runs them against the current context state and the current backend.
// Record: a header word (operation in the low 16 bits, argument count in bits 16-23, the tag 0xA5
// in the top byte), the payload word count, the arguments as 64-bit values, then the payload
// words. Everything is host-native: a list is played by the process that wrote it.
#pragma once
#include <cstdint>

#include "platform/gx2/gx2_call_log.h"
#include "platform/gx2/gx2_records.h"

namespace plat {

constexpr uint32_t kGx2CommandMaxArgs = 16;
constexpr uint32_t kGx2CommandMaxPayloadWords = kGx2UniformRegisterFloats;
constexpr uint32_t kGx2CommandTag = 0xA5u;
// Display lists calling display lists: deeper calls are refused.
constexpr uint32_t kGx2MaxCallDepth = 8;

// Only the first uiArgCount arguments are read: the slots past them may hold anything.
struct SGx2Command {
    EGx2Op eOp;
    uint32_t uiArgCount;
    uint64_t aullArg[kGx2CommandMaxArgs];
    uint32_t uiPayloadWords;
    const uint32_t* puiPayload;
};

uint64_t ullGx2FloatArg(float value);
float fGx2ArgFloat(uint64_t arg);
uint64_t ullGx2PtrArg(const void* pointer);

// Bytes the encoded command takes.
uint32_t uiGx2CommandBytes(const SGx2Command& command);
// Writes the command at dst, which has room for uiGx2CommandBytes.
void Gx2EncodeCommand(const SGx2Command& command, uint8_t* dst);
// Reads one command from size bytes at data; false when they do not hold a whole, known command.
// The payload points into data.
bool bGx2DecodeCommand(const uint8_t* data, uint32_t size, SGx2Command* out, uint32_t* bytes);

// Whether the command's arguments are in range: known enumeration values, no null pointers where
// a record is needed, register ranges inside the register file. Checked when a command is called
// and again when it runs.
bool bGx2CommandValid(const SGx2Command& command);

// Whether the command is a state change to what the executing state already holds: running it
// would store what is there, and a refused one (an argument out of range) would change nothing
// either. Draws, clears, copies, uniform uploads and the other commands never count as held.
bool bGx2CommandHeld(const SGx2Command& command);

// Runs one command now (depth: display lists being played around it).
void Gx2ExecuteCommand(const SGx2Command& command, uint32_t depth);
// Runs an immediate call's command that bGx2CommandValid has just passed, logged as called and run.
void Gx2ExecuteCalledCommand(const SGx2Command& command);
// Plays a display list: every whole command in order. False, with the rest skipped and a refused
// entry in the call log, at a record that is not a whole, known command or a call too deep.
bool bGx2ExecuteList(const void* list, uint32_t size, uint32_t depth);

// The context state the commands run against (the stand-in's own default record while none is set).
GX2ContextState& Gx2ExecutingState();
void Gx2SetExecutingState(GX2ContextState* state);
// Puts a state record in the default state (the magic and profiling flag kept).
void Gx2DefaultState(GX2ContextState* state);

}  // namespace plat
