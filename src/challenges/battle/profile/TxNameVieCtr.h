#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace vialmix {

class Image;
class InputField;

/// The editor of the player's avatar and name. Every change is stored at once.
class TxNameVieCtr : public Behaviour {
public:
    static inline Handle<TxNameVieCtr> instance;
    /// The key that is 1 once the editor has been opened.
    static constexpr const char* isOpenTxView = "isOpenTxView";
    static constexpr int kAvatarPrice = 500;
    /// In characters.
    static constexpr int kLongestName = 12;

    Node* okBtn = nullptr;
    Node* buyBtn = nullptr;
    /// The avatar in the preview `tx`.
    int chooseBuyIndex = -1;
    Image* tx = nullptr;
    InputField* nameInput = nullptr;
    /// The die, and its frames; the first is its rest.
    Image* roll = nullptr;
    std::vector<Sprite> rolls;
    bool isRolling = false;

    void OnChoose();
    void Buy() const;
    /// The field has already cut `s` to the longest name. One that shows nothing is not stored.
    void OnInputChange(const std::string& s);
    /// Puts the stored name back into a field left showing nothing.
    void OnEditEnded(const std::string& s) const;
    void RollName();

private:
    void onEnable() override;
    void onDisable() override;

    Routine RollAct();
    void showPreview(bool isOwned) const;
};

} // namespace vialmix
