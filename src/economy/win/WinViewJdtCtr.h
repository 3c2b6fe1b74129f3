#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace vialmix {

class Image;
class Text;

/// The bar that counts the wins towards a gift box; each time it is shown is one win.
class WinViewJdtCtr : public Behaviour {
public:
    static constexpr std::string_view winViewJdKey = "win_jd_key";

    Image* jdt = nullptr;
    /// The glow of a full bar.
    Node* light = nullptr;
    Text* txt = nullptr;

    /// The stored progress, from 0 to 10.
    static int jdCount();
    static void SetJdCount(int wins);

    /// Empties a full bar and opens the gift box.
    void GetGift();

private:
    void onEnable() override;
    void redraw() const;
};

} // namespace vialmix
