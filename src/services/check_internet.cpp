/*
 * Checks the network at the start and, while there is none, stops the forward speed and checks
 * again every two seconds.
 */
#include "services/check_internet.h"

#include "platform/scene/world.h"
#include "platform/services/device.h"
#include "runner/swerve_controller.h"
#include "services/runner_ads.h"

namespace spud {

void CheckInternet::CheckInternetConnection() {
    isNetworkAvailable = IsNetworkReachable();
    Owner().Find("NO_INTERNET")->SetActive(!isNetworkAvailable);
    SwerveController& steering = *FindByType<SwerveController>();
    if (isNetworkAvailable) return steering.SetFirstgSpeed();
    steering.spZ = 0;
    Run(CheckAgain());
}

Sequence CheckInternet::CheckAgain() {
    co_await RealSeconds(2);
    // Another failure starts a sequence of its own; this one goes on and starts the ads only if
    // the network is back.
    CheckInternetConnection();
    co_await RealSeconds(1);
    const Ref<AdServiceInitialize> ads = AdServiceInitialize::Instance();
    if (isNetworkAvailable && ads) ads->InitializeAdService();
}

}  // namespace spud
