// The catalogue's columns as the message texts read them.
#pragma once

// Registers every built column of the officer, force, district, city, city-technology, secret-plan,
// technology, item, army, foreign-force, foreign-district and foreign-army kinds with the message columns: a
// message parameter of such a column shows the column's text (cut to a parameter's 64 bytes) and takes
// its value. The message columns' registry calls it once.
void RegisterCatalogueMsgColumns();
