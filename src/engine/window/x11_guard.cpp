#include "engine/window/x11_guard.h"

#include <dlfcn.h>
#include <setjmp.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace engine::x11 {
namespace {

// Xlib's own types, as far as the handlers need them: the library is the one
// SDL loaded, found at run time, so the game doesn't link against it.
struct ErrorEvent {
    int type;
    void* display;
    unsigned long resourceid;
    unsigned long serial;
    unsigned char error_code;
    unsigned char request_code;
    unsigned char minor_code;
};
using ErrorHandler = int (*)(void*, ErrorEvent*);
using IOErrorHandler = int (*)(void*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler);

constexpr unsigned char kBadWindow = 3;
constexpr unsigned char kBadDrawable = 9;

std::atomic<bool> gGone{false};
std::function<void()> gConnectionLost;
ErrorHandler gPrevious = nullptr;
bool gInstalled = false;

int OnError(void* display, ErrorEvent* e) {
    if (e && (e->error_code == kBadWindow || e->error_code == kBadDrawable)) {
        gGone = true;
        return 0;
    }
    return gPrevious ? gPrevious(display, e) : 0;
}

// The action may itself reach Xlib (the pause touches what draws), which reports
// the broken connection again from inside: that report jumps back here, and the
// action goes on no further.
sigjmp_buf gInside;
bool gRunning = false;

int OnIOError(void*) {
    static bool once = false;
    if (gRunning) siglongjmp(gInside, 1);
    if (!once) {
        once = true;
        std::fprintf(stderr, "The display went away; saving and ending.\n");
        if (gConnectionLost && sigsetjmp(gInside, 0) == 0) {
            gRunning = true;
            gConnectionLost();
        } else if (gConnectionLost) {
            std::fprintf(stderr, "The display went away during the save.\n");
        }
        gRunning = false;
    }
    std::fflush(nullptr);
    _exit(0);
}

}  // namespace

void Guard(std::function<void()> connectionLost) {
    gConnectionLost = std::move(connectionLost);
    if (gInstalled) return;
    void* lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!lib) return;  // not on X11
    auto setError = reinterpret_cast<SetErrorHandler>(dlsym(lib, "XSetErrorHandler"));
    auto setIOError = reinterpret_cast<SetIOErrorHandler>(dlsym(lib, "XSetIOErrorHandler"));
    if (!setError || !setIOError) return;
    // A write to a connection the server has dropped must come back as Xlib's
    // broken-connection report, not as a SIGPIPE that ends the process unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    gPrevious = setError(&OnError);
    setIOError(&OnIOError);
    gInstalled = true;
}

bool TakeWindowGone() { return gGone.exchange(false); }

}  // namespace engine::x11
