// The card-mode block as text: the player's name, counts, brave and title, owned cards (kind,
// experience, level), the main deck and the booked matches, one field a line.
#pragma once

#include <string>

struct _SNetCsSrvData;

// Appends the block's fields to out. Names are printed within their 17 bytes whatever the block
// holds; levels only when the configuration has level thresholds.
void AppendSrvDataText(const _SNetCsSrvData& block, std::string& out);
