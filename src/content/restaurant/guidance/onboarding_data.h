#pragma once

#include <string>
#include <vector>

namespace spud {

class DataNode;
struct PadData;
struct StaffData;

/// One step of assets/restaurant/onboarding.toml, which explains each field.
struct OnboardingStepData {
    enum class Deed {
        StartingMoney,
        Buy,
        Hire,
        FriesReady,
        Take,
        Serve,
        GuestReady,
        Sell,
        Collect,
        Mess,
        Clean,
        Bin,
        Upgrade,
        Play
    };

    std::string name;
    Deed deed = Deed::Buy;
    int what = -1;  ///< index of the pad or the worker
    std::string picture;
    std::string text;
    float delay = 0;
    bool shot = false;
    // Indices of earlier steps.
    int after = -1;
    std::vector<int> redo;

    static std::vector<OnboardingStepData> ReadAll(const DataNode& file, const std::vector<PadData>& pads,
                                                   const StaffData& staff);
};

}  // namespace spud
