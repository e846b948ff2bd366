#pragma once

#include "dictionaries/dictionary_set.h"
#include "words/word_candidate.h"

namespace vokabix {

// Shows the translation tip for the candidates at the cursor, in the look of the user's
// settings, and keeps it until a key other than Up or Down is pressed; those two step
// through the results. Returns at once when nothing is shown; false when the tip or the
// keyboard hook could not be made.
bool ShowTipUntilKey(const DictionarySet& set, const CandidateList& candidates);

}  // namespace vokabix
