#pragma once

#include "idle/production/pool.h"

namespace spud {

class Button;

/// The gift of a special animal: a gem at once, or ten for a video. The window is its first child.
class SpecialAnimalPopup : public Component {
public:
    static constexpr int kPlainGems = 1;
    static constexpr int kVideoGems = 10;

    Ref<Button> normalButton;
    Ref<Button> adButton;
    Ref<Object> loadingCircle;  ///< shown while no video is ready
    Ref<Object> specialAnimal;  ///< carries a PoolObject

private:
    void Created() override;
    void Enabled() override;

    void OnClickNormalButton();
    void OnClickAdButton();
    void Pay(int gems);
    void Close();

    bool isPaid = false;
    bool awaitsVideo = false;
};

/// Beside a trigger: an animal that shows its pop-up when the player comes up to it.
class SpecialAnimal : public Component, public PoolObject {
public:
    Ref<SpecialAnimalPopup> popup;
    Ref<Pool> pool;

    void TriggerEntered(Collider& other) override;
    void SendBackToPool() override { pool->CloseObjectAndAddList(Owner()); }
};

}  // namespace spud
