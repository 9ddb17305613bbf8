/*
 * Activates the app at once if the SDK is already initialized, and otherwise from Initialize's
 * callback, which checks again and logs an error instead if it is not.
 */
#include "services/social_sdk_initializer.h"

#include "platform/services/social_sdk.h"

namespace spud {
namespace {

void ActivateIfInitialized() {
    if (!Social().IsInitialized()) return LogError("Social SDK failed to initialize.");
    Social().ActivateApp();
}

}  // namespace

void SocialSdkInitializer::Created() {
    if (Social().IsInitialized()) return Social().ActivateApp();
    Social().Initialize(ActivateIfInitialized);
}

}  // namespace spud
