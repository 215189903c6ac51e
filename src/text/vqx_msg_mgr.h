// The one message manager of the program: started once with the start-up's message heap, reached
// from everywhere through VQXMSGMGR(), ended at shut-down.
#pragma once

class CMessageFileAccess;
class CQuorMessageManager;

namespace ovra {
class IMemoryAllocator;
}

// Makes the manager in the engine's default allocator and initialises it with heap; the manager, or
// null when its memory or its initialisation fails (after a failed initialisation the global still
// names it). The message files are read through access (null: the game's files).
CQuorMessageManager* InitVQXMSGMGR(ovra::IMemoryAllocator* heap, CMessageFileAccess* access = nullptr);
// Terminates and destroys the global manager; VQXMSGMGR() is null after.
void TermVQXMSGMGR();
// The global manager, or null before InitVQXMSGMGR.
CQuorMessageManager* VQXMSGMGR();
// Whether the global manager exists and is initialised.
bool isVQXMSGMGRInit();
