/*
 * Turns SIGHUP into a flag for the program to poll; once set, it stays set.
 */
#include "app/HangupSignal.h"

#include <csignal>

namespace {

// The handler does nothing but store to this, which is allowed inside a signal handler.
volatile std::sig_atomic_t received = 0;

void OnHangup(int) { received = 1; }

}  // namespace

void HangupSignal::Install() {
    struct sigaction action {};
    action.sa_handler = &OnHangup;
    sigemptyset(&action.sa_mask);
    // System calls that can be restarted resume after the signal instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
}

bool HangupSignal::Received() { return received != 0; }
