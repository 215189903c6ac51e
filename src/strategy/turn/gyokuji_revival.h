// The return of a lost imperial seal to the realm.
#pragma once

// Once a month: a lost imperial seal may come back into the realm. Least form until it is built:
// records the call ("GyokujiRevival") and changes nothing.
void GyokujiRevival();
