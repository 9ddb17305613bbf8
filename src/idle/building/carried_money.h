#pragma once

// Another way with money: bills are carried on the back and handed to a collector.

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace spud {

class Image;
class Text;

/// Stacks the bills that it touches on its child "MoneyStackPoint".
class IdleMoneyManager : public Component {
public:
    std::vector<Ref<Object>> stackingMoneyList;  ///< bottom first
    int maxMoneyCount = 15;

    void TriggerEntered(Collider& other) override;
    void TriggerStayed(Collider& other) override;

private:
    double lastCollectTime = 0;
};

/// Takes carried bills until it has enough, and shows how far it is on "Canvas/Image" and "Canvas/TextMP".
class IdleMoneyCollector : public Component {
public:
    static constexpr std::string_view kTag = "MoneyCollector";

    int needMoneyCount = 0;
    int currentMoneyCount = 0;

    void SetMoneyToCollector(Object& money);

private:
    void Created() override;

    Ref<Image> fillImage;
    Ref<Text> textMP;
    Ref<IdleMoneyManager> idleMoneyManager;
};

}  // namespace spud
