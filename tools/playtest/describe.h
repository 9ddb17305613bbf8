/*
 * Declares how scene objects become JSON, singly or as a list.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace spud {

class Object;
using Json = nlohmann::json;

Json Describe(const Object& object);
Json Describe(const std::vector<Object*>& objects);

}  // namespace spud
