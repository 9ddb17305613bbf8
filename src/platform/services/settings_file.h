#pragma once

#include "platform/core/ambient.h"
#include "platform/core/data_file.h"

namespace spud {

/// assets/settings.toml, read once when the engine starts.
class SettingsFile : public Ambient<SettingsFile> {
public:
    const DataNode root = DataNode::Load("settings.toml");
};

/// A section that must be there. The game may keep sections of its own beside those of the services.
inline const DataNode& SettingsSection(std::string_view name) { return SettingsFile::Current().root[name]; }

}  // namespace spud
