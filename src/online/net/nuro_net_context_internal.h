// The setter of the transport context's pointer, for the transport's start-up and cleanup alone.
#pragma once

struct NuroNetContext;

void _nuroNetSetContext(NuroNetContext* context);
