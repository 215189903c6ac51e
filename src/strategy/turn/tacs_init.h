// The strategy screens' one-time initialisation at start-up.
#pragma once

// Prepares the city view's depth data once, at start-up: the cell depths of city map 54 are read,
// then its object arrangement; the depth of the first arranged object's cell (cell 0, 0 without
// objects) becomes the object manager's city depth bias, and the arranged objects are destroyed.
// Without the map's files the depth table keeps its values and the bias is the depth of cell 0.
void TacsInit();
