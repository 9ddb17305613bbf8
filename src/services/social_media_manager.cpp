/*
 * Reads each platform's app and web links from the settings, and opens them by platform name.
 * OpenSocialMedia and MatchButtons both look names up in the links member through FindLink, so it
 * has to be filled first: while it is empty, every platform is unknown and no button matches.
 */
#include "services/social_media_manager.h"

#include "platform/core/format.h"
#include "platform/scene/object.h"
#include "platform/services/device.h"
#include "platform/services/settings_file.h"
#include "platform/ui/button.h"

namespace spud {

std::vector<SocialLink> ReadSocialLinks() {
    std::vector<SocialLink> links;
    for (const char* platform : {"youtube", "tiktok", "linkedin", "instagram"}) {
        const DataNode& entry = SettingsSection("links")[platform];
        entry.AllowOnly({"app", "web"});
        links.push_back({platform, entry["app"].String(), entry["web"].String()});
    }
    return links;
}

void SocialMediaManager::OpenSocialMedia(std::string_view platform) const {
    const SocialLink* link = FindLink(platform);
    // Turkish for "Unknown social media platform".
    if (!link) return LogWarning("Bilinmeyen sosyal medya platformu: " + std::string(platform));
    // The web link is tried only if OpenLink answers false for the app's.
    if (!OpenLink(link->app)) OpenLink(link->web);
}

void SocialMediaManager::MatchButtons() {
    if (!buttonsParent) return;
    // Emptied so that a repeated call does not list a button twice. Without a buttonsParent the
    // earlier list is kept.
    matchedButtons.clear();
    for (const Object* child : buttonsParent->Children()) {
        const Ref<Button> button = child->Get<Button>();
        if (button && FindLink(child->name)) matchedButtons.push_back(button);
    }
}

// Only the wanted name is lowered, so "YouTube" finds "youtube", but a link stored as "YouTube"
// would never be found. The result points into links and is good only until that vector changes.
const SocialLink* SocialMediaManager::FindLink(std::string_view platform) const {
    const std::string wanted = ToLower(platform);
    for (const SocialLink& link : links) {
        if (link.platform == wanted) return &link;
    }
    return nullptr;
}

}  // namespace spud
