// The return of a lost imperial seal to the realm.
#pragma once

// Once a month (a settlement step): while the imperial seal (item 178) is lost and the game counts as
// off the historical course, it is hidden again in a city drawn at random, belonging to no force and
// no officer, so that searches can find it. Nothing when the item is missing.
void GyokujiRevival();
