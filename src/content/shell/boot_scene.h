#pragma once

namespace spud {

class Scene;
struct LoadingTextSet;

/// Throws a DataError when the file is bad.
LoadingTextSet ReadLoadingLines();
void BuildBootScene(Scene& scene, const LoadingTextSet& loadingLines);

}  // namespace spud
