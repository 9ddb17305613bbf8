#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace spud {

class Moneys;
class ReceptionItemHolder;
class Table;

/// Keeps the onboarding's hint true. When the job that a step asks for cannot be done yet, because the guest
/// wants more fries, say, or the hands are full, the hint shows the job that has to come first.
class OnboardingDetours : public Component {
public:
    enum class Job { Fetch, Serve, Sell, Collect, LetEat, Clean, Bin };

    struct Hint {
        Vec3 place{0};  ///< the jobs at a table find their own
        std::string image;
        std::string text;
    };
    struct Step {
        Ref<Object> marker;
        Job job;
    };

    std::vector<Step> steps;  ///< those that ask for a job
    std::map<Job, Hint> hints;
    Ref<ReceptionItemHolder> counter;
    Ref<Moneys> takings;
    std::vector<Ref<Table>> tables;

private:
    void Update() override;
    /// The job to do now, on the way to `goal`.
    Job Towards(Job goal) const;
    Job TowardsASale() const;
    Ref<Table> TableFor(Job job) const;

    Ref<Object> marker;  ///< of the step that it has looked at last
    Job shown = Job::Fetch;
    float outdatedFor = 0;  ///< seconds
};

}  // namespace spud
