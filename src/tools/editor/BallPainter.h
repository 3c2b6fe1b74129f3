#pragma once

#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace vialmix {

class InputField;
class LvEditorBall;

/// Gives the editor's places their colours: one at a time, several together, or by swapping two.
class BallPainter : public Behaviour {
public:
    /// The keys that paint colours 1 to 12 while the picker is open.
    static constexpr std::array kColourKeys{"1", "2", "3", "4", "5", "6",
                                            "7", "8", "9", "0", "-", "="};

    /// The colour picker, and its input for a colour number.
    Node* SetCountView = nullptr;
    InputField* ballInput = nullptr;
    /// The buttons that finish a multi-selection and cancel a swap, shown while one runs.
    Node* XuanWan = nullptr;
    Node* QuXiao = nullptr;

    /// The place that waits for a colour.
    LvEditorBall* selectBall = nullptr;
    bool isMore = false;
    std::vector<LvEditorBall*> moreBallList;
    bool isChange = false;
    std::vector<LvEditorBall*> changeBallList;

    /// A tap on a place, which acts by the mode in force.
    void pick(LvEditorBall& ball);
    bool isPicked(const LvEditorBall& ball) const;

    /// Paints with the typed colour.
    void SetBallCount();
    /// 0 empties the places.
    void SetBallCount(int colour);

    /// Start and finish a multi-selection.
    void Dx();
    void DxWc();
    /// Start and finish a swap.
    void Hw();
    void HwWc();

    /// Closes the picker and forgets what waited for it.
    void closePicker();
    /// Also ends both modes; for when the picked places may have left the board.
    void reset();

private:
    void onUpdate(float dt) override;
    void openPicker();
    void InvokeOpenSetBallView();
};

} // namespace vialmix
