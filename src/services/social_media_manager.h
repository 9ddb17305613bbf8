#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace spud {

class Button;

/// The two ways to our page on one platform.
struct SocialLink {
    std::string platform;  ///< in lower case
    std::string app;
    std::string web;
};

/// The four platforms' links, from the settings file. Throws a DataError when one is missing.
std::vector<SocialLink> ReadSocialLinks();

/// Opens our pages on the social platforms.
class SocialMediaManager : public Component {
public:
    Ref<Object> buttonsParent;
    std::vector<Ref<Button>> matchedButtons;
    std::vector<SocialLink> links;

    /// Tries the platform's app, and then its web page. The name may be in any case.
    void OpenSocialMedia(std::string_view platform) const;
    /// Lists the buttons of those children of buttonsParent that are named after a platform.
    void MatchButtons();

private:
    const SocialLink* FindLink(std::string_view platform) const;
};

}  // namespace spud
