#pragma once

#include <string>
#include <string_view>

namespace vokabix {

// The value that starts the program with Windows.
class StartupEntry {
public:
    virtual ~StartupEntry() = default;
    virtual bool IsPresent() const = 0;
    virtual void Write() = 0;
    virtual void Remove() = 0;
    virtual bool CanBeWritten() const { return true; }
};

// A portable copy's: it never starts with Windows, so it never writes the value.
class NoStartupEntry final : public StartupEntry {
public:
    bool IsPresent() const override { return false; }
    void Write() override {}
    void Remove() override {}
    bool CanBeWritten() const override { return false; }
};

// The program's path in double quotes, without arguments, as the value holds it.
std::u16string StartupCommand(std::u16string_view programPath);

}  // namespace vokabix
