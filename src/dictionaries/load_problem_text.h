#pragma once

#include <string>
#include <vector>

#include "dictionaries/dictionary.h"
#include "dictionaries/dictionary_set.h"

namespace vokabix {

// What the load could not read of a dictionary, with the system's reason where it gave
// one, for a log line or a warning after the dictionary's name; empty when it read it all.
std::string UnreadFileText(const Dictionary& dictionary);
std::string UnreadConfigText(const Dictionary& dictionary);
// A journal the load set aside unfollowed, an order file it could not read, then one line
// for each of these in the set, in its order: "NAME: what".
std::vector<std::string> LoadProblemLines(const DictionarySet& set);

}  // namespace vokabix
