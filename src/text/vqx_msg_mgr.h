// The message manager: the message files the numbered messages are read from (least body: keeps
// whether it is started).
#pragma once

namespace ovra {
class IMemoryAllocator;
}

// Starts the message manager with its heap (the start-up's message heap); true.
bool InitVQXMSGMGR(ovra::IMemoryAllocator* heap);
void TermVQXMSGMGR();
bool isVQXMSGMGRInit();
