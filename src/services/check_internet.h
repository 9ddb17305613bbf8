#pragma once

#include "platform/scene/component.h"

namespace spud {

/// Holds the run and shows its child "NO_INTERNET" for as long as there is no network.
class CheckInternet : public Component {
public:
    bool isNetworkAvailable = false;

    void CheckInternetConnection();

private:
    void Started() override { CheckInternetConnection(); }
    Sequence CheckAgain();
};

}  // namespace spud
