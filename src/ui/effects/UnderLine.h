#pragma once

#include "engine/scene/Behaviour.h"

namespace vialmix {

class Text;

/// Keeps a text, its underline and the parent of this node as wide as the text's wording, in
/// whichever language the water scene is in.
class UnderLine : public Behaviour {
public:
    UnderLine(vialmix::Text& text, Node& line) : Text(text), Line_Image(line) {}

private:
    void onWake() override;
    // The label may hear of a new language after this does, or only when it is next shown. So the
    // width is taken again at the end of such a frame.
    void onEnable() override { requestLayout(); }
    void onLayout() override { fitToText(); }
    void onLanguageChanged();
    void fitToText();

    Handle<vialmix::Text> Text;
    Handle<Node> Line_Image;
};

} // namespace vialmix
