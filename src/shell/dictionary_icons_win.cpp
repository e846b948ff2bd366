/*
 * Keeps a pair of icons per dictionary, found by the dictionary's address, and hands out handles
 * that it goes on owning. Load fills the map; a lookup without an entry, or with an empty icon in
 * it, falls back to the default made in the constructor. A handle must not be used after Clear has
 * dropped its pair.
 */
#include "shell/dictionary_icons_win.h"

#include "dictionaries/dictionary_set.h"
#include "resources/resource_ids.h"

namespace vokabix {
namespace {

UniqueIcon LoadIconFile(const std::filesystem::path& path, int size) noexcept {
    return UniqueIcon(static_cast<HICON>(
        ::LoadImageW(nullptr, path.c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE)));
}

}  // namespace

DictionaryIcons::DictionaryIcons()
    : defaultLarge_(LoadProgramIcon(IDI_DICTIONARY, 32)),
      defaultSmall_(LoadProgramIcon(IDI_DICTIONARY, 16)) {}

void DictionaryIcons::Load(const DictionarySet& set) {
    for (std::size_t i = 0; i < set.Count(); ++i) {
        const Dictionary* dictionary = set.At(i);
        if (dictionary == nullptr || dictionary->IconPath().empty()) {
            continue;
        }
        // Each size is loaded and can fail on its own, so a pair may hold one icon and one empty
        // handle; Large and Small therefore test their own half.
        icons_[dictionary] = {LoadIconFile(dictionary->IconPath(), 32),
                              LoadIconFile(dictionary->IconPath(), 16)};
    }
}

HICON DictionaryIcons::Large(const Dictionary& dictionary) const noexcept {
    const auto found = icons_.find(&dictionary);
    return found != icons_.end() && found->second.first ? found->second.first.get()
                                                        : defaultLarge_.get();
}

HICON DictionaryIcons::Small(const Dictionary& dictionary) const noexcept {
    const auto found = icons_.find(&dictionary);
    return found != icons_.end() && found->second.second ? found->second.second.get()
                                                         : defaultSmall_.get();
}

std::uint32_t DictionaryIcons::SmallIconHandle(const Dictionary& dictionary) {
    // Icon handles are 32-bit values also in a 64-bit process.
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(Small(dictionary)));
}

}  // namespace vokabix
