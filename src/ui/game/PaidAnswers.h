#pragma once

namespace vialmix {

/// A level's answer is paid for once and then stays free, in both scenes. Both are about the
/// current level.
bool isAnswerPaid();
void markAnswerPaid();

} // namespace vialmix
