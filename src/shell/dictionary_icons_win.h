#pragma once

#include <windows.h>

#include <map>
#include <utility>

#include "platform/program_icon_win.h"
#include "platform/user_handles_win.h"
#include "presentation/dictionary_results.h"
#include "windows/large_icon_source_win.h"

namespace vokabix {

// The large (32 by 32) and small (16 by 16) icon of every dictionary, loaded from its .ico
// file, and the program's built-in dictionary icon standing in for any that is missing.
class DictionaryIcons final : public SmallIconSource, public LargeIconSource {
public:
    DictionaryIcons();

    // Loads the icons of every dictionary of the set; kept by dictionary, so that the
    // set's order may change.
    void Load(const DictionarySet& set);
    HICON Large(const Dictionary& dictionary) const noexcept;
    HICON Small(const Dictionary& dictionary) const noexcept;
    HICON LargeIcon(const Dictionary& dictionary) const noexcept override {
        return Large(dictionary);
    }
    // The small icon for the translation tip; only asked once the set is loaded.
    std::uint32_t SmallIconHandle(const Dictionary& dictionary) override;
    HICON DefaultLarge() const noexcept { return defaultLarge_.get(); }
    HICON DefaultSmall() const noexcept { return defaultSmall_.get(); }
    void Clear() noexcept { icons_.clear(); }

private:
    UniqueIcon defaultLarge_;
    UniqueIcon defaultSmall_;
    std::map<const Dictionary*, std::pair<UniqueIcon, UniqueIcon>> icons_;
};

}  // namespace vokabix
