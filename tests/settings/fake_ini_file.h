#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/ini_key_value_store.h"

namespace vokabix {

// The INI file's text in memory; replacements can be made to fail.
class FakeIniFile final : public IniFile {
public:
    std::optional<std::string> Read() override { return text; }
    bool Replace(std::string_view newText) override {
        ++replacements;
        if (failReplace) {
            return false;
        }
        text = std::string(newText);
        return true;
    }
    std::string LastFailureText() override { return failReplace ? failureText : std::string(); }

    std::optional<std::string> text;
    bool failReplace = false;
    // What a failed replacement gives as its reason.
    std::string failureText;
    int replacements = 0;
};

}  // namespace vokabix
