// Processor state the engine sets at start-up, and what a thread that spins asks of the host.
#pragma once

namespace plat {

// The console's paired-single quantisation registers do not exist on this host: nothing to set.
inline void SetQuantisationRegister(int /*reg*/, int /*loadType*/, int /*storeType*/, int /*scale*/) {}

// Whether the process may run on more than one processor, so that a thread may spin while another
// works.
bool bSeveralProcessors();
// Lets another thread that waits for the calling thread's processor run first; returns at once
// when none does.
void YieldProcessor();
// Tells the processor that the calling thread spins on a value another thread will change: a short
// pause that leaves the processor's shared resources to other work. Returns after some nanoseconds.
void SpinPause();

}  // namespace plat
