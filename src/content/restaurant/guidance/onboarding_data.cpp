/*
 * Turns the rows of the onboarding file into steps, with the names in them replaced by indices.
 * Rows are handled in file order: a step gets its own fields first, then its deed, then its links,
 * and joins the list after that. Links are looked up among the steps gathered so far, so they
 * point backwards and can't form a circle.
 */
#include "content/restaurant/guidance/onboarding_data.h"

#include <algorithm>

#include "content/restaurant/service_data.h"
#include "content/restaurant/staff/staff_data.h"
#include "platform/core/data_file.h"

namespace spud {
namespace {

using Step = OnboardingStepData;

// Gives the first match, counted from 0: the third row's name gives 2. `kind` completes the
// message for a name that isn't there.
template <class Row>
int IndexNamedBy(const DataNode& name, const std::vector<Row>& rows, std::string_view kind) {
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.name == name.String(); });
    if (found == rows.end()) name.Fail("must name " + std::string(kind));
    return static_cast<int>(found - rows.begin());
}

// The cast takes a word's place in the list as the enum's value, so both must keep one order:
// "take" stands fifth here, and Deed::Take is 4. Deeds other than "buy" and "hire" leave `what` at
// -1.
void ReadDeed(Step& step, const DataNode& row, const std::vector<PadData>& pads, const StaffData& staff) {
    step.deed = static_cast<Step::Deed>(
        row["deed"].Choice({"starting_money", "buy", "hire", "fries_ready", "take", "serve", "guest_ready",
                            "sell", "collect", "mess", "clean", "bin", "upgrade", "play"}));
    if (step.deed == Step::Deed::Buy) step.what = IndexNamedBy(row["what"], pads, "a pad");
    if (step.deed == Step::Deed::Hire) step.what = IndexNamedBy(row["what"], staff.workers, "a worker");
    // True when just one of the two holds: the deed and the name must come together or not at all.
    if ((step.deed == Step::Deed::FriesReady) != (step.name == "WaitForBurger"))
        row["name"].Fail("must be \"WaitForBurger\" for the deed \"fries_ready\", and for no other");
}

void ReadLinks(Step& step, const DataNode& row, const std::vector<Step>& earlier) {
    if (const DataNode* after = row.Find("after"))
        step.after = IndexNamedBy(*after, earlier, "a step further up");
    if (const DataNode* redo = row.Find("redo")) {
        for (const DataNode& name : redo->Items())
            step.redo.push_back(IndexNamedBy(name, earlier, "steps further up"));
    }
    // Needs the deed and `what` of this step filled in already. Two "buy" steps pass if their pads
    // differ, but a second "sell" fails, since both have -1 there.
    for (const Step& other : earlier) {
        if (other.name == step.name) row["name"].Fail("is taken");
        // A deed tells one step only, so the other would wait for ever.
        if (other.deed == step.deed && other.what == step.what)
            row["deed"].Fail("completes another step already");
    }
}

}  // namespace

std::vector<Step> OnboardingStepData::ReadAll(const DataNode& file, const std::vector<PadData>& pads,
                                              const StaffData& staff) {
    file.AllowOnly({"step"});
    std::vector<Step> steps;
    for (const DataNode& row : file["step"].Items()) {
        row.AllowOnly({"name", "deed", "what", "picture", "text", "delay", "shot", "after", "redo"});
        Step step{.name = row["name"].String(),
                  .picture = row["picture"].String(),
                  .text = row["text"].String(),
                  .delay = row.FloatOr("delay", 0, 0, 30),
                  .shot = row.BoolOr("shot", false)};
        if (step.text.empty()) row["text"].Fail("must not be empty");
        ReadDeed(step, row, pads, staff);
        // The list doesn't hold this row yet, so a step can't name itself in "after" or "redo".
        ReadLinks(step, row, steps);
        steps.push_back(std::move(step));
    }
    if (steps.empty()) file["step"].Fail("must not be empty");
    return steps;
}

}  // namespace spud
