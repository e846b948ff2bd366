#include "dictionaries/dictionary.h"

#include "dictionaries/encoded_unit.h"

namespace vokabix {
namespace {

// An ASCII unit, which every single-byte code page spells as itself.
bool ContainsUnit(std::string_view bytes, char16_t unit, bool utf16) {
    const char low = static_cast<char>(unit & 0xFF);
    const char spelled[2] = {low, static_cast<char>(unit >> 8)};
    return ContainsEncodedUnit(bytes, std::string_view(spelled, utf16 ? 2 : 1), utf16);
}

bool FitsSlice(std::string_view bytes, bool utf16, std::uint64_t maxSize = kMaxSliceSize) {
    return bytes.size() <= maxSize && (!utf16 || bytes.size() % 2 == 0);
}

}  // namespace

// "=" would end the headword early and NUL ends the readable file: either would corrupt
// the saved dictionary.
const DictEntry* Dictionary::AddHeadword(std::string bytes) {
    const bool utf16 = Utf16();
    if (IsReadOnly() || bytes.empty() || !FitsSlice(bytes, utf16, kMaxHeadwordSize) ||
        ContainsUnit(bytes, u'=', utf16) || ContainsUnit(bytes, u'\0', utf16) ||
        index_.Find(bytes) != nullptr) {
        return nullptr;
    }
    if (YoSpelling(config_.headwordCodePage).In(bytes)) {
        NoteYo(bytes);
    }
    const DictEntry* entry = index_.Insert(bytes, {}).first;
    dirty_ = true;
    return entry;
}

// LF would split the entry in the saved file, and nothing after a NUL is read back.
bool Dictionary::SetTranslation(const DictEntry& entry, std::string bytes) {
    const bool utf16 = Utf16();
    if (IsReadOnly() || !index_.Holds(entry)) {
        return false;
    }
    if (entry.Translation() == bytes) {
        return true;
    }
    if (!FitsSlice(bytes, utf16) || ContainsUnit(bytes, u'\n', utf16) ||
        ContainsUnit(bytes, u'\0', utf16)) {
        return false;
    }
    index_.SetTranslation(entry, bytes);
    dirty_ = true;
    return true;
}

bool Dictionary::RemoveEntry(const DictEntry& entry) {
    if (IsReadOnly() || !index_.Erase(entry)) {
        return false;
    }
    dirty_ = true;
    return true;
}

}  // namespace vokabix
