#pragma once

// Each prints its rows of the table.

namespace vialmix {

// Of the real program in its own loop, beside the baseline.
void measureLaunch();
void measurePlay();
/// With the graphics driver's work, at several sizes.
void measureSmoothness();

/// Frames of the game drawn in full, against the cheapest frame that fills the window.
void measureFill();

// Of the game under the driver.
void measurePours();
void measureLevelStarts();
void measureScreens();
void measureLongSession();
void measureWandering();

} // namespace vialmix
