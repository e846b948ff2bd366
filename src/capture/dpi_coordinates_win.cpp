#include "capture/dpi_coordinates_win.h"

namespace vokabix {

namespace {

// Runs this thread in another DPI awareness for the length of a scope.
class DpiAwarenessScope {
public:
    explicit DpiAwarenessScope(DPI_AWARENESS_CONTEXT context) noexcept
        : previous_(context ? SetThreadDpiAwarenessContext(context) : nullptr) {}
    DpiAwarenessScope(const DpiAwarenessScope&) = delete;
    DpiAwarenessScope& operator=(const DpiAwarenessScope&) = delete;
    ~DpiAwarenessScope() {
        if (previous_) {
            SetThreadDpiAwarenessContext(previous_);
        }
    }

private:
    DPI_AWARENESS_CONTEXT previous_;
};

}  // namespace

std::optional<POINT> PhysicalScreenToClient(HWND window, POINT physical) noexcept {
    POINT point = physical;
    // Leaves the point as it is for windows that are not scaled.
    PhysicalToLogicalPointForPerMonitorDPI(window, &point);
    const DpiAwarenessScope scope(GetWindowDpiAwarenessContext(window));
    if (!ScreenToClient(window, &point)) {
        return std::nullopt;
    }
    return point;
}

std::optional<POINT> ClientToPhysicalScreen(HWND window, POINT client) noexcept {
    POINT point = client;
    {
        const DpiAwarenessScope scope(GetWindowDpiAwarenessContext(window));
        if (!ClientToScreen(window, &point)) {
            return std::nullopt;
        }
    }
    LogicalToPhysicalPointForPerMonitorDPI(window, &point);
    return point;
}

}  // namespace vokabix
