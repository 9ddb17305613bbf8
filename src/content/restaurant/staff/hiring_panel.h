#pragma once

#include <string_view>

namespace spud {

class Worker;

/// How a worker applies for its job.
struct JobAdvert {
    std::string_view title;
    std::string_view promise;  ///< a short sentence
    std::string_view icon;
};

/// Adds the worker's panel, closed, with a portrait of its model.
void AddHiringPanel(Worker& worker, const JobAdvert& advert);

}  // namespace spud
