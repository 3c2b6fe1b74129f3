#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "ui/theme/Slot.h"

namespace vialmix {

class CanvasGroup;
class Text;

/// The month's wins as a bar, with a mark where each trophy is earned.
class ProgressBarCtrl : public Behaviour {
public:
    /// The least room between two marks' labels, so that they do not read as one run of text.
    static constexpr float kLabelGap = 72;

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
        /// The post's place along the track, from its left end as it stands from left to right.
        float at = 0;

        static Mark add(Node& track, std::string name, const std::string& picture);
        void placeAt(int wins, int totalDays);
        void show(bool earned) const;
    };

    void onUpdate(float dt) override;
    /// Moves labels that would crowd each other apart from under their trophies, as far as the
    /// panel allows.
    void spaceLabels();

    Node* Bar = nullptr;
    Mark Bronze;
    Mark Silver;
    Mark Golden;
    /// The labels' texts as they were when they were last spaced.
    std::string spacedFor_;
};

} // namespace vialmix
