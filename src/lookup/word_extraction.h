#pragma once

#include "words/capture_request.h"
#include "words/word_candidate.h"

namespace vokabix {

// Cuts out the word at the request's place and the short phrases around it, inserting
// each at the front of the list as it is produced: the word ends up last, the longest
// phrases first. Leaves the list unchanged when there is no word there.
void extractCandidates(const CaptureRequest& request, CandidateList& candidates);

}  // namespace vokabix
