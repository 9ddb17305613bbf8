#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "shell/singleton.h"

namespace spud {

/// Lends its children, the billboards, to the scenes. They stand in groups by format, hidden while at home.
class BillboardPool : public Singleton<BillboardPool> {
public:
    static constexpr int kBillboardsPerFormat = 3;

    std::vector<Ref<Object>> Ads;

    /// Takes every billboard back.
    void Reset();
    /// Lends `adsRef` the first free billboard from the first slot of the format `ebat` ("size") on, or from
    /// the slot `realEbat` if that is not 0. The search runs on into the later formats.
    void SetPos(Object& adsRef, int ebat, int realEbat);

private:
    void Started() override;
};

/// For every scene switch to call first: a billboard that is lent out is destroyed with its scene.
void TakeBillboardsBack();

/// Has the pool take its billboards back when its scene starts.
class BillboardManager : public Component {
    void Started() override;
};

/// A billboard frame. Its children are its models, each with an anchor named "ads".
class BillboardPicker : public Component {
public:
    enum class TransformType { ADS_1X1, ADS_3X4, ADS_4X3, ADS_5X4 };

    TransformType type = TransformType::ADS_1X1;
    std::vector<Ref<Object>>
        models;    ///< by type; the others are destroyed at the start, and may be left absent
    int ebat = 0;  ///< the format in use

    /// For building a scene: sets `type` and shows that model alone.
    void SetType(TransformType value);

private:
    void Started() override;
    void Borrow();
};

}  // namespace spud
