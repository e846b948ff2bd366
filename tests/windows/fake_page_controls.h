#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "windows/options_page_logic.h"

namespace vokabix {

// The controls of a page as plain values; a list selection outside its items reads back as
// none, as a drop-down list does.
class FakePageControls final : public PageControls {
public:
    bool IsChecked(int id) const override { return checked.count(id) != 0 && checked.at(id); }
    void SetChecked(int id, bool value) override { checked[id] = value; }
    void Enable(int id, bool value) override { enabled[id] = value; }
    std::u16string Text(int id) const override {
        return texts.count(id) != 0 ? texts.at(id) : std::u16string();
    }
    void SetText(int id, std::u16string_view text) override { texts[id] = text; }
    void FillList(int id, std::span<const std::u16string_view> items) override {
        lists[id].assign(items.begin(), items.end());
        selections[id] = -1;
    }
    int Selection(int id) const override {
        return selections.count(id) != 0 ? selections.at(id) : -1;
    }
    void SetSelection(int id, int index) override {
        const std::size_t count = lists.count(id) != 0 ? lists.at(id).size() : 0;
        selections[id] = index >= 0 && static_cast<std::size_t>(index) < count ? index : -1;
    }
    HotKeySetting HotKey(int id) const override {
        return hotKeys.count(id) != 0 ? hotKeys.at(id) : HotKeySetting{};
    }
    void SetHotKey(int id, const HotKeySetting& hotKey) override { hotKeys[id] = hotKey; }

    std::map<int, bool> checked;
    std::map<int, bool> enabled;
    std::map<int, std::u16string> texts;
    std::map<int, std::vector<std::u16string>> lists;
    std::map<int, int> selections;
    std::map<int, HotKeySetting> hotKeys;
};

}  // namespace vokabix
