// Helpers for stand-ins that move byte buffers: the journal's note of a buffer (the low 32 bits of
// its address, enough for a test to tell which offset of its own buffer a call received) and a raw
// block copied out or in, unscrambled, with the call recorded.
#pragma once

#include <cstdint>
#include <cstring>

#include "gamedata/stand_in_journal.h"

inline int32_t nStandInAddress(const void* buffer) {
    return static_cast<int32_t>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(buffer)));
}

// Copies bytes from source to out and records name with out's address and the bytes written;
// returns the bytes written (0, with nothing written, for a null out).
inline uint32_t uiStandInBlockOut(const char* name, uint8_t* out, const void* source, uint32_t bytes) {
    const uint32_t written = out != nullptr ? bytes : 0;
    if (written != 0) {
        std::memcpy(out, source, written);
    }
    g_StandInJournal.Record(name, nStandInAddress(out), static_cast<int32_t>(written));
    return written;
}

// Copies bytes from in to destination and records name with in's address and the bytes read;
// returns the bytes read (0, with nothing changed, for a null in).
inline uint32_t uiStandInBlockIn(const char* name, void* destination, const uint8_t* in, uint32_t bytes) {
    const uint32_t read = in != nullptr ? bytes : 0;
    if (read != 0) {
        std::memcpy(destination, in, read);
    }
    g_StandInJournal.Record(name, nStandInAddress(in), static_cast<int32_t>(read));
    return read;
}
