#pragma once

#include "engine/tween/Tween.h"

namespace vialmix {

class Node;
class Text;

/// A pill for the forms' wallet. It covers the play screen's pill, which shows the other wallet.
struct FormWalletPill {
    static FormWalletPill build(Node& parent);

    Node* root = nullptr;
    Node* icon = nullptr;
    Text* amount = nullptr;

    /// Shows what the wallet holds now.
    void refresh() const;
};

/// Counts the number on `label` from `from` to `to`.
Tween countLabel(Text& label, int from, int to, float seconds);

/// The forms' wallet is `UserData.Coins`. The sum stops at the limits of an int.
void addToFormWallet(int change);

/// Changes that wallet at once. The tween only counts `label` to the new
/// total, and leaves it showing what the wallet holds by then.
Tween changeFormWallet(Text& label, int change);

} // namespace vialmix
