/*
 * Gives tests a dictionary loaded from strings instead of from disk. Load stores the bytes in a
 * fake file system and has the dictionary read them, after which the helpers return its content as
 * plain strings to compare.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dictionaries/dictionary.h"
#include "fake_file_system.h"

namespace vokabix {

// A dictionary named "test" in an in-memory folder.
class DictionaryFixture : public testing::Test {
protected:
    const std::filesystem::path folder_ = "/dicts";
    const std::filesystem::path dicPath_ = folder_ / "test.dic";
    const std::filesystem::path cfgPath_ = folder_ / "test.cfg";
    FakeFileSystem files_;
    Dictionary dictionary_;

    void Load(const std::string& dic, std::optional<std::string> cfg = std::nullopt) {
        files_.files[dicPath_] = dic;
        // Without cfg no configuration file is written, but one stored by an earlier Load stays in
        // place.
        if (cfg) {
            files_.files[cfgPath_] = *cfg;
        }
        dictionary_.Load(u"test", folder_, files_, nullptr);
    }

    std::vector<std::string> Headwords() const {
        std::vector<std::string> headwords;
        for (const DictEntry& entry : dictionary_) {
            headwords.emplace_back(entry.Headword());
        }
        return headwords;
    }

    std::string Translation(std::u16string_view headword) const {
        const DictEntry* entry = dictionary_.Find(headword);
        return entry != nullptr ? std::string(entry->Translation()) : "<none>";
    }
};

}  // namespace vokabix
