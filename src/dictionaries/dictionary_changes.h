#pragma once

namespace vokabix {

// Told of what the user changed in the set, so that it reaches the disk soon.
class DictionaryChanges {
public:
    virtual ~DictionaryChanges() = default;
    // Right before the set is changed: a write still reading it ends first.
    virtual void Changing() = 0;
    // An add, delete, saved change or move is done: written shortly, together with those
    // that follow it quickly.
    virtual void Committed() = 0;
    // The window hides or closes: what is still unwritten goes now.
    virtual void SaveNow() = 0;
};

}  // namespace vokabix
