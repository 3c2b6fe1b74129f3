#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace vialmix {

class Image;

/// The boot scene: while a bar runs it records the installed version, asks whether the device is
/// online, sends the launch's analytics and loads the game scene. From the second launch on, an
/// offline device waits behind a dialog.
class Loading : public Behaviour {
public:
    /// This launch goes to the ball scene, whichever version the player first installed.
    static void leadToBallScene();

    static constexpr const char* getRetentionTime = "get_retention_time_key";

    /// Shown when the ball scene will open, and when the water scene will.
    Node* logo_water = nullptr;
    Node* logo_ls = nullptr;
    Image* slider = nullptr;
    Node* text = nullptr;
    /// The spinner, on the marker that travels along the bar to `moveEnd`.
    Node* ball = nullptr;
    Node* move = nullptr;
    Node* moveEnd = nullptr;
    Node* internetConnectionView = nullptr;

    /// Days since 1970 on the local clock, with their fraction.
    static double GetCurrentTimeInDays();

    /// The retry button.
    void RestartCheckInternetAvailable();

private:
    void onStart() override;
    void onUpdate(float dt) override;

    void onConnectivityAnswer(bool connected);
    void Load();
    void CheckRetentionEvent() const;
    Routine WaitLoad();
    Routine WaitOpenAds();
    Routine WaitUntil(std::function<bool()> predicate, float timeout);
    Routine CheckInternetAvailable(float delay);

    /// The device counts as online until the first answer.
    bool internetAvailable = true;
    bool waitOpenAdCompleted = false;
};

} // namespace vialmix
