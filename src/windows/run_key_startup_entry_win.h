#pragma once

#include "windows/startup_entry.h"

namespace vokabix {

// The value "Vokabix" under the current user's Run key, holding the running program's path.
// Registry failures are not reported.
class RunKeyStartupEntry final : public StartupEntry {
public:
    bool IsPresent() const override;
    void Write() override;
    void Remove() override;
};

}  // namespace vokabix
