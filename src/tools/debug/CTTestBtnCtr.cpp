/*
 * Ties a dropdown to the group held by the contrast test's shared instance: a choice is stored
 * there first, so that the ball scene loaded right after finds the new group.
 */
#include "tools/debug/CTTestBtnCtr.h"

#include "core/state/ContrastTestCtr.h"
#include "core/state/SceneNumber.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Dropdown.h"

namespace vialmix {

void CTTestBtnCtr::ConsoleResult(int value) {
    ContrastTestCtr::instance->_contrastTestType_v40 = static_cast<ContrastTestType_v40>(value);
    engine().loadScene(kBallScene);
}

void CTTestBtnCtr::onEnable() {
    dd->setValue(static_cast<int>(ContrastTestCtr::instance->_contrastTestType_v40));
}

void CTTestBtnCtr::onStart() {
    dd->valueChanged.connect(this, &CTTestBtnCtr::ConsoleResult);
}

} // namespace vialmix
