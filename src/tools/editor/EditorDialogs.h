#pragma once

namespace vialmix {

class LvEditorCtr;
class Node;

/// The save dialog, the three notices of an unsaved level and that of a failed check.
void addEditorDialogs(Node& root, LvEditorCtr& editor);

} // namespace vialmix
