/*
 * Loads small scenes of billboard frames and checks which pooled billboard each frame borrows, how
 * it is fitted, and whether it survives a change of scene. The services with the pool are kept
 * across scenes, so what one load does to the pool is still there at the next. Slots are positions
 * in the pool's Ads list.
 */
#include "services/billboard_pool.h"

#include "content/shell/outside_services.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_atlas.h"
#include "platform/scene/scene_manager.h"
#include "services/ads_at_plane.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

using Format = BillboardPicker::TransformType;

class BillboardTest : public RuntimeTest {
protected:
    BillboardTest() { KeepAcrossScenes(Instantiate(AddOutsideServices)); }

    /// Loads a scene of frames, and answers with the pool slot that each borrowed, or -1.
    std::vector<int> LoadFrames(const std::vector<Format>& formats) {
        Scenes().SetScenes({{{"Road", [&](Scene& scene) {
                                  for (const Format format : formats)
                                      AddFrame(scene.Add("Frame", {3, 4, 5}), format);
                                  scene.Add("Manager").Add<BillboardManager>();
                              }}}});
        Scenes().Load(0);
        RunFor(0.2);
        const auto& ads = BillboardPool::Instance()->Ads;
        std::vector<int> slots;
        // The chosen model's "ads" child holds the borrowed billboard. An empty one means that the
        // pool had nothing left to lend, which is reported as -1.
        for (const Ref<BillboardPicker>& frame : FindAllByType<BillboardPicker>()) {
            const Ref<Object> lent = frame->models[frame->ebat]->Find("ads")->Child(0);
            slots.push_back(lent ? static_cast<int>(std::find(ads.begin(), ads.end(), lent) - ads.begin())
                                 : -1);
        }
        return slots;
    }

    static void AddFrame(Object& root, Format format) {
        auto& picker = root.Add<BillboardPicker>();
        // Parent() steps back from "ads" to the model, so the list holds the models themselves.
        for (int i = 0; i < 4; ++i) picker.models.push_back(root.AddChild("Model").AddChild("ads").Parent());
        picker.SetType(format);
    }
};

TEST_F(BillboardTest, FramesBorrowByFormatAndRunOnIntoTheNext) {
    std::vector<Format> formats(4, Format::ADS_1X1);
    formats.resize(8, Format::ADS_5X4);
    // The fourth 1X1 frame runs on into slot 3, the one a 3X4 frame gets first. The 5X4 frames
    // start at 9 and use up 9 to 11, so the last goes without.
    EXPECT_THAT(LoadFrames(formats), testing::ElementsAre(0, 1, 2, 3, 9, 10, 11, -1));

    const Ref<MeshRenderer> poster = BillboardPool::Instance()->Ads[9]->GetInChildren<MeshRenderer>();
    EXPECT_EQ(poster->material.picture, SpriteNamed("poster_5x4"));
    EXPECT_THAT(poster->Owner().Position(), IsNear(Vec3{3, 4, 5}));
    EXPECT_THAT(poster->Owner().WorldScale(), IsNear(Vec3{1.25f, 1, 1}));
}

TEST_F(BillboardTest, OnlyBillboardsThatAreTakenBackOutliveTheirScene) {
    LoadFrames({Format::ADS_3X4});
    TakeBillboardsBack();
    EXPECT_THAT(LoadFrames({Format::ADS_3X4}), testing::ElementsAre(3));
    // Nothing was taken back before this load, so the billboard in slot 3 went with its scene and
    // the 3X4 frame stays empty. The 4X3 frame still finds slot 6.
    EXPECT_THAT(LoadFrames({Format::ADS_3X4, Format::ADS_4X3}), testing::ElementsAre(-1, 6));
}

TEST_F(BillboardTest, ThePlaneStartsEachPassFromWhereItBegan) {
    Object& plane = NewObject("Plane", {-20, 8, 0});
    plane.Add<AdsAtPlane>();
    RunFor(12);
    EXPECT_THAT(plane.Position(), IsNear(Vec3{-10, 8, 0}, 0.2f));
}

}  // namespace
}  // namespace spud
