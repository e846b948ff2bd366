#pragma once

#include <windows.h>

#include <string_view>

#include "platform/gdi_handles_win.h"

namespace vokabix {

// Faces with the International Phonetic Alphabet and other signs the interface face may
// lack, tried in order: Windows' own, then the one Linux systems under Wine bring.
inline constexpr const wchar_t* kFallbackFaces[] = {L"Lucida Sans Unicode", L"Arial Unicode MS",
                                                    L"Segoe UI Symbol", L"DejaVu Sans"};

// The letters and stress marks of English transcriptions that interface faces often lack.
inline constexpr std::u16string_view kTranscriptionLetters = u"ɪʊəɜɘɔɑæʌʃʒθðŋˈˌ↗↘";

// A font as look describes it, in look's face when that draws every character of sample,
// else in the first fallback face that does (else look's own): for a control that draws
// its whole text in one face, as the tip draws each character in the first face that has it.
UniqueFont FontCovering(LOGFONTW look, std::u16string_view sample);

}  // namespace vokabix
