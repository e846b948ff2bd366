/*
 * Serves reads from values parsed once at construction, and puts each changed value on disk before
 * memory takes it over.
 */
#include "settings/ini_key_value_store.h"

#include <utility>

namespace vokabix {

IniKeyValueStore::IniKeyValueStore(IniFile& file) : file_(file) {
    if (const auto text = file_.Read()) {
        values_ = ParseIni(*text);
        return;
    }
    // Asked before Exists, since the text belongs to the call just made.
    const std::string why = file_.LastFailureText();
    if (file_.Exists()) {
        unreadText_ =
            why.empty() ? "the file could not be read" : "the file could not be read: " + why;
    }
}

std::optional<std::size_t> IniKeyValueStore::TryReadValue(const std::u16string& name,
                                                          std::span<std::byte> buffer) {
    return TryCopyValue(values_, name, buffer);
}

bool IniKeyValueStore::WriteValue(const std::u16string& name, ValueType type,
                                  std::span<const std::byte> bytes) {
    StoredValue value{type, {bytes.begin(), bytes.end()}};
    const auto found = values_.find(name);
    if (found != values_.end() && found->second == value) {
        return true;
    }
    if (unreadText_) {
        failureText_ = *unreadText_;
        return false;
    }
    // Changes a copy: had values_ been changed before a failed Replace, a second try with the same
    // value would count as unchanged and report success with nothing on disk.
    StoredValues changed = values_;
    changed[name] = std::move(value);
    if (!file_.Replace(FormatIni(changed))) {
        failureText_ = file_.LastFailureText();
        return false;
    }
    values_ = std::move(changed);
    return true;
}

}  // namespace vokabix
