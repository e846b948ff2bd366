#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "morphology/headword_finder.h"
#include "text/utf8.h"

namespace vokabix {

// A dictionary of the given headwords that records every form asked, in UTF-8 so
// that failure messages are readable. Entries are opaque markers, never read.
class RecordingFinder final : public HeadwordFinder {
public:
    explicit RecordingFinder(const std::vector<std::string>& headwords) {
        for (const std::string& headword : headwords) {
            headwords_.emplace(Utf8ToUtf16(headword), '\0');
        }
    }

    const DictEntry* Find(std::u16string_view text) const override {
        tried_.push_back(Utf16ToUtf8(text));
        const auto found = headwords_.find(text);
        return found == headwords_.end() ? nullptr : Marker(found->second);
    }

    const DictEntry* EntryFor(const std::string& headword) const {
        const auto found = headwords_.find(Utf8ToUtf16(headword));
        return found == headwords_.end() ? nullptr : Marker(found->second);
    }

    const std::vector<std::string>& tried() const { return tried_; }

private:
    static const DictEntry* Marker(const char& slot) {
        return static_cast<const DictEntry*>(static_cast<const void*>(&slot));
    }

    std::map<std::u16string, char, std::less<>> headwords_;
    mutable std::vector<std::string> tried_;
};

}  // namespace vokabix
