#pragma once
// How the parts of the PC reach each other. Not for the program: it sees
// only the ports, vectors, BIOS and DOS.
#include <cstddef>
#include <cstdint>

namespace pc {

// Interrupt lines of the interrupt controller, highest priority first.
constexpr int kTimerIrq = 0;
constexpr int kKeyboardIrq = 1;

// machine.cpp: the time base. Everything is scheduled from the moment of
// the last power-on.
uint64_t powerOnTime();
void setMachineTime(uint64_t time);
bool hostInstalled();
// Runs the close handler if a close is pending; whether one was.
bool serviceCloseRequest();

// wait.cpp
void resetWait();
// For a host whose sound device pulls on a thread of its own, from that
// thread while the program's sleeps in a wait (the host keeps the two
// apart): delivers the timer ticks due before the one that ends the sleep,
// each at its own time, and makes the sound up to now.
void deliverWhileAsleep();

// display_watch.cpp: what the last refresh showed.
bool displayChangedSinceRefresh();
void displayRefreshed();
void resetDisplayWatch();

// display.cpp
void countDisplayRefresh();                    // not a change of the picture
void resetDisplayModeState(bool clearMemory);  // what a BIOS mode set does
void inspectDisplay();

// interrupt_controller.cpp: the CPU's interrupt flag and the controller's
// in-service lines.
bool interruptFlag();
void setInterruptFlag(bool enabled);
bool irqAccepted(int irq);  // no line of this or a higher priority in service
void irqBeginService(int irq);
void interruptControllerWrite(uint8_t value);  // port 20h
void resetInterruptController();

// pit.cpp: the timer chip.
void pitWrite(uint16_t port, uint8_t value);
uint8_t pitRead(uint16_t port);
uint32_t pitDivisor(int channel);  // 1-65536
uint64_t pitNextTick();            // machine time of channel 0's next interrupt
void pitTickDelivered();
// Forgets the ticks that are more than `maxLate` overdue at `now`.
void pitDropLateTicks(uint64_t now, uint64_t maxLate);
void resetPit();
void inspectPit();

// audio.cpp: the speaker's two inputs.
void speakerSetDivisor(uint32_t divisor);
void speakerSetGate(bool on);
// Moves the audio on to `time` without sounding it (after a long stall).
void skipAudioUntil(uint64_t time);

// speech.cpp: what the speech device sounds, at the same stage as the FM card.
bool speechSounding();  // a word or the breath after it
// Adds the next `count` samples of speech into `out`; gives how many of
// them, from the first, the device was saying a word or taking a breath.
std::size_t addSpeech(int32_t* out, std::size_t count);
void passSpeech(std::size_t count);

// keyboard_controller.cpp: scan codes waiting to be sent, and port 60h.
bool keyboardBytePending();
void keyboardSendNextByte();  // latches it in port 60h
uint8_t keyboardDataPort();
void resetKeyboardController();

// game_port.cpp: port 201h.
uint8_t gamePortRead();
uint16_t gamePortReadsWhileSet(uint8_t mask, uint16_t limit);  // readsWhileSet in one step
void gamePortWrite();
void gamePortEndPulses();  // time passes at a wait: every one-shot has ended
void resetGamePort();

// ports.cpp: port 61h.
void resetSystemPort();

// bios_*.cpp: the BIOS's own handlers and state.
void biosTimerInterrupt();
void biosKeyboardInterrupt();
void resetBiosTimer();
void resetBiosKeyboard();
void inspectBios();

// interrupts.cpp
void resetVectors();

}  // namespace pc
