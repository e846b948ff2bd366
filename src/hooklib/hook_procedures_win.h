#pragma once

#include <windows.h>

#include <cstdint>

#include "hooklib/shared_state.h"

// The bodies of vxhook.dll's three exports: the DLL declares the shared section and
// forwards to these.
namespace vokabix::hook {

// Notes which process the library was mapped into, for the exclusions; at attach.
void RememberOwnProcess() noexcept;

// SetData: stores one shared value; returns textRequestMsg for SD_MSGHOOK.
std::uint32_t RunSetData(SharedState& state, std::uint32_t code, std::int64_t value) noexcept;

// Alpha, the WH_GETMESSAGE procedure; lParam points to the MSG.
LRESULT RunAlpha(SharedState& state, int code, WPARAM removal, LPARAM lParam) noexcept;

// Beta, the WH_CALLWNDPROC procedure; lParam points to the CWPSTRUCT.
LRESULT RunBeta(SharedState& state, int code, WPARAM sentByThisThread, LPARAM lParam) noexcept;

// Reads the words under the point out of a rich edit control in its own thread and
// sends them to the receiver with WM_COPYDATA.
void AnswerRichTextRequest(HWND richEdit, POINT point, HWND receiver) noexcept;

// Reads the edit control's line under the client point in its own thread and sends the
// EditTextRecord to the receiver with WM_COPYDATA, while the receiver waits for the request.
void AnswerEditTextRequest(HWND edit, std::uint32_t serial, POINT client, HWND receiver) noexcept;

}  // namespace vokabix::hook
