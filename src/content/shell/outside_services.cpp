/*
 * Sets up the objects through which the game reaches outside services, each as a child of one
 * parent. The rewarded videos get their unit names from the settings file, and three further
 * services need just their component. The billboard pool is filled in advance with inactive
 * posters, a fixed number for each format.
 */
#include "content/shell/outside_services.h"

#include <fmt/format.h>

#include "content/art/model.h"
#include "platform/render/mesh_builder.h"
#include "platform/services/billboards.h"
#include "platform/services/settings_file.h"
#include "services/billboard_pool.h"
#include "services/remote_config_manager.h"
#include "services/rewarded_ad_manager.h"
#include "services/social_sdk_initializer.h"
#include "shell/vibrations.h"

namespace spud {
namespace {

/// A poster must stay readable on the shady side of a road.
constexpr Material kPosterPaper{.gloss = 0, .glow = 0.7f};

void AddRewardedAds(Object& parent) {
    const DataNode& settings = SettingsSection("video");
    auto& ads = parent.AddChild("RewardedAdManager").Add<RewardedAdManager>();
    // Both platforms' units are filled in, whichever one the game runs on.
    ads.Rewarded_PlacementKey_Android = settings["android_unit"].String();
    ads.Rewarded_PlacementKey_IOS = settings["ios_unit"].String();
}

void AddBillboard(Object& pool, PosterFormat format) {
    const MeshRef quad = CachedMesh([](MeshBuilder& m) { m.Add(Quad({1, 1}), kMainPaint); });
    // ChildCount is read before the child is added, so the names count from Billboard0.
    Object& billboard = pool.AddChild(fmt::format("Billboard{}", pool.ChildCount()));
    billboard.SetActive(false);
    // The pool resets a billboard's own scale, so its shape is on a child.
    Object& poster = AddModel(billboard, "Poster", quad, Vec3{0}, kPosterPaper);
    // The height stays 1 and the width follows the format: an aspect of 2 gives a poster 2 by 1.
    poster.SetLocalScale({AspectOf(format), 1, 1});
    poster.Get<MeshRenderer>()->castsShadow = false;
    poster.Add<BillboardSurface>(format);
}

void AddBillboardPool(Object& parent) {
    Object& pool = parent.AddChild("BillboardPool");
    pool.Add<BillboardPool>();
    for (int slot = 0; slot < kPosterFormatCount * BillboardPool::kBillboardsPerFormat; ++slot) {
        // Whole division groups the slots by format: with three to a format, slots 0 to 2 would
        // get format 0 and slot 3 format 1.
        AddBillboard(pool, static_cast<PosterFormat>(slot / BillboardPool::kBillboardsPerFormat));
    }
}

}  // namespace

void AddOutsideServices(Object& parent) {
    AddRewardedAds(parent);
    parent.AddChild("RemoteConfigManager").Add<RemoteConfigManager>();
    parent.AddChild("SocialSdkInitializer").Add<SocialSdkInitializer>();
    parent.AddChild("HapticManager").Add<HapticManager>();
    AddBillboardPool(parent);
}

}  // namespace spud
