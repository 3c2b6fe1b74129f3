#pragma once

#include "engine/scene/Node.h"
#include "ui/theme/Slot.h"

namespace vialmix {

class CanvasGroup;
class Text;

/// The month's wins as a bar, with a mark where each trophy is earned.
class ProgressBarCtrl : public Behaviour {
public:
    static ProgressBarCtrl& add(Node& parent, const Slot& slot);

    /// Labels and places the marks for the month that the calendar shows.
    void Init();
    void UpdateProgress();

private:
    struct Mark {
        /// Stands on the bar, and holds the trophy and the label.
        Node* post = nullptr;
        Node* trophy = nullptr;
        CanvasGroup* earnedLook = nullptr;
        Text* label = nullptr;

        static Mark add(Node& track, std::string name, const std::string& picture);
        void placeAt(int wins, int totalDays) const;
        void show(bool earned) const;
    };

    Node* Bar = nullptr;
    Mark Bronze;
    Mark Silver;
    Mark Golden;
};

} // namespace vialmix
