/*
 * Keeps the installed host, the machine's clock and the pending close request that the other
 * modules share. resetMachine() takes the power-on time from the host before it resets the
 * modules, because the timer's reset starts its periods from powerOnTime(). Close requests and end
 * signals only set flags; serviceCloseRequest() acts on them later, outside the signal handler.
 */
#include "platform/machine.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/audio.h"
#include "platform/dos.h"
#include "platform/machine_internal.h"

namespace pc {
namespace {

Host* installedHost = nullptr;
uint64_t powerOn = 0;
uint64_t currentTime = 0;

void (*closeHandler)() = nullptr;
bool closePending = false;
bool closeRunning = false;
// A type that a signal handler may write. resetMachine() leaves it alone, so a signal that came
// before a reset still closes the program.
volatile std::sig_atomic_t endSignalled = 0;

void noteEndSignal(int) { endSignalled = 1; }

void inspectPlatform() {
  inspectDisplay();
  inspectPit();
  inspectBios();
}

}  // namespace

void installHost(Host* host) {
  installedHost = host;
  inspectPlatform();
}

Host& host() {
  if (!installedHost) {
    std::fprintf(stderr, "internal error: the PC has no host\n");
    std::abort();
  }
  return *installedHost;
}

bool hostInstalled() { return installedHost != nullptr; }

bool hostHasDisplay() { return installedHost && installedHost->hasDisplay(); }

void finishHost() {
  if (installedHost) installedHost->finish();
}

void resetMachine() {
  powerOn = installedHost ? installedHost->now() : 0;
  currentTime = powerOn;
  resetDisplay();
  resetInterruptController();
  resetPit();
  resetSystemPort();
  resetKeyboardController();
  resetGamePort();
  resetVectors();
  resetBiosTimer();
  resetBiosKeyboard();
  resetDos();
  resetAudio();
  resetWait();
  closeHandler = nullptr;
  closePending = false;
  closeRunning = false;
  inspectPlatform();
}

uint64_t machineTime() { return currentTime; }
void setMachineTime(uint64_t time) { currentTime = time; }
uint64_t powerOnTime() { return powerOn; }

void requestClose() { closePending = true; }

void closeOnEndSignals() {
  struct sigaction action {};
  action.sa_handler = noteEndSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}
void setCloseHandler(void (*handler)()) { closeHandler = handler; }

bool serviceCloseRequest() {
  // The handler usually ends the process through the program's shutdown,
  // which waits itself; those waits must not start it a second time.
  if (endSignalled) {
    endSignalled = 0;
    closePending = true;
  }
  if (!closePending || closeRunning) return false;
  // Cleared before the handler runs: if the handler returns, it takes a new request to start it
  // again.
  closePending = false;
  // dosExit() must not return, since the handler called below would be null.
  if (!closeHandler) dosExit(0);
  closeRunning = true;
  closeHandler();
  closeRunning = false;
  return true;
}

}  // namespace pc
