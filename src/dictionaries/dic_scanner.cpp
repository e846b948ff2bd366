#include "dictionaries/dic_scanner.h"

#include <cstddef>
#include <cstring>

namespace vokabix {
namespace {

constexpr char kCarriageReturn = '\r';

const char* FindByte(const char* from, const char* end, char byte) {
    const void* found = std::memchr(from, byte, static_cast<std::size_t>(end - from));
    return found != nullptr ? static_cast<const char*>(found) : end;
}

// from and end lie an even number of bytes apart from the start of the text.
const char* FindUnit(const char* from, const char* end, char16_t unit) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    for (const char* p = from; p < end; p += 2) {
        if (p[0] == low && p[1] == high) {
            return p;
        }
    }
    return end;
}

struct ByteScan {
    static constexpr std::ptrdiff_t kWidth = 1;
    static const char* Find(const char* from, const char* end, char16_t unit) {
        return FindByte(from, end, static_cast<char>(unit));
    }
    static bool IsCarriageReturn(const char* unitEnd) { return unitEnd[-1] == kCarriageReturn; }
};

struct UnitScan {
    static constexpr std::ptrdiff_t kWidth = 2;
    static const char* Find(const char* from, const char* end, char16_t unit) {
        return FindUnit(from, end, unit);
    }
    static bool IsCarriageReturn(const char* unitEnd) {
        return unitEnd[-2] == kCarriageReturn && unitEnd[-1] == '\0';
    }
};

template <class Scan>
std::optional<RawEntry> NextEntry(const char*& position, const char* end) {
    while (position < end) {
        const char* equals = Scan::Find(position, end, u'=');
        if (equals == end) {
            position = end;
            break;
        }
        const char* translation = equals + Scan::kWidth;
        const char* lineFeed = Scan::Find(translation, end, u'\n');
        const char* translationEnd = lineFeed;
        if (translationEnd > translation && Scan::IsCarriageReturn(translationEnd)) {
            translationEnd -= Scan::kWidth;
        }
        const char* headword = position;
        position = lineFeed == end ? end : lineFeed + Scan::kWidth;
        if (equals > headword) {
            return RawEntry{{headword, static_cast<std::size_t>(equals - headword)},
                            {translation, static_cast<std::size_t>(translationEnd - translation)}};
        }
    }
    return std::nullopt;
}

}  // namespace

bool StartsWithByteOrderMark(std::string_view fileBytes) {
    return fileBytes.size() >= 2 && static_cast<unsigned char>(fileBytes[0]) == 0xFF &&
           static_cast<unsigned char>(fileBytes[1]) == 0xFE;
}

DicScanner::DicScanner(std::string_view fileBytes, bool utf16)
    : position_(fileBytes.data()), end_(fileBytes.data() + fileBytes.size()), utf16_(utf16) {
    if (fileBytes.empty()) {
        return;
    }
    if (utf16_) {
        if (StartsWithByteOrderMark(fileBytes)) {
            position_ += 2;
        }
        end_ -= (end_ - position_) % 2;
        end_ = FindUnit(position_, end_, u'\0');
    } else {
        end_ = FindByte(position_, end_, '\0');
    }
}

std::optional<RawEntry> DicScanner::Next() {
    return utf16_ ? NextEntry<UnitScan>(position_, end_) : NextEntry<ByteScan>(position_, end_);
}

}  // namespace vokabix
