#pragma once

#include <string>
#include <vector>

namespace vokabix {

// vokabix-dict reverse SOURCE-NAME --name NAME [--dicts DIR] [--title TITLE] [--codepage CP]
//                      [--morphology English|Russian] [--force]
// Builds a Russian→English dictionary from the English→Russian dictionary SOURCE-NAME of the
// folder. The arguments follow the word "reverse".
int RunReverseCommand(const std::vector<std::string>& arguments);

}  // namespace vokabix
