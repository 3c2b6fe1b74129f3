#pragma once

namespace vialmix {

/// Whether the current level is on the list of question-mark levels.
bool CheckIsWh();

/// Past the last numbered level, a random earlier one stands in.
class StandInLevel {
public:
    /// `last` is the highest number that may be drawn.
    explicit StandInLevel(int last) : last_(last) {}

    /// The file number for `level`. A restart keeps the last draw.
    int numberFor(int level, bool isRestart);

private:
    int last_;
    /// 0 before the first draw.
    int lv = 0;
};

} // namespace vialmix
