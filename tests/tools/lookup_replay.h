#pragma once

#include <regex>
#include <string>
#include <vector>

namespace vokabix {

// A lookup and its results as "dictionary:headword", in order.
struct ReplayCase {
    const char* at;
    const char* text;
    std::vector<std::string> results;
};

// The results of a vokabix-lookup --json line as "dictionary:headword".
inline std::vector<std::string> ResultsOf(const std::string& json) {
    static const std::regex result(R"re(\{"dictionary":"([^"]*)","headword":"([^"]*)")re");
    std::vector<std::string> results;
    const std::string list = json.substr(json.find(R"("results":)"));
    for (auto match = std::sregex_iterator(list.begin(), list.end(), result);
         match != std::sregex_iterator(); ++match) {
        results.push_back((*match)[1].str() + ":" + (*match)[2].str());
    }
    return results;
}

}  // namespace vokabix
