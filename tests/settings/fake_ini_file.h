#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/ini_key_value_store.h"

namespace vokabix {

// The INI file's text in memory; replacements can be made to fail.
class FakeIniFile final : public IniFile {
public:
    std::optional<std::string> Read() override { return unreadable ? std::nullopt : text; }
    bool Exists() override { return text.has_value() || unreadable; }
    bool Replace(std::string_view newText) override {
        ++replacements;
        if (failReplace) {
            return false;
        }
        text = std::string(newText);
        return true;
    }
    std::string LastFailureText() override {
        return failReplace || unreadable ? failureText : std::string();
    }

    std::optional<std::string> text;
    bool failReplace = false;
    // There, but no read gets its text.
    bool unreadable = false;
    // What a failed replacement gives as its reason.
    std::string failureText;
    int replacements = 0;
};

}  // namespace vokabix
