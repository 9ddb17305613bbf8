#pragma once

// What the onboarding says besides its steps. Both sit on the manager's object, and end with it.

#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace spud {

class Image;
class Text;

/// Takes the helper's place while the current step cannot be afforded, and shows how far there is to go.
class SavingHint : public Component {
public:
    struct Card {
        Ref<Object> root;
        Ref<Image> fill;
        Ref<Text> amount;
        Ref<Image> goal;  ///< gets the step's picture

        void Show(const std::string& picture, float have, float need) const;
    };
    struct GemPrice {
        Ref<Object> marker;
        float gems = 0;
    };

    Card money;
    Card gems;
    std::vector<GemPrice> gemPrices;
    Ref<Object> helper;  ///< around the helper panel

private:
    void Update() override;
    void Destroyed() override;

    float shortFor = 0;  ///< seconds
};

/// A zone is only worked with the stick released. This tells a player who is there, but still steering.
class LetGoHint : public Component {
public:
    Ref<Object> sign;
    std::vector<Vec3> walkOvers;  ///< targets that need no stop

private:
    void Update() override;
    void Destroyed() override;
};

}  // namespace spud
