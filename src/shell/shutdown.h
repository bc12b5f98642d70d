#pragma once
// The program's only way out once its handlers are installed: files,
// sound, vectors and speaker back, text mode, the message in ErrorText
// with a key wait, the notice screen, exit code 0.
#include <cstddef>
#include <string>

constexpr std::size_t kErrorTextSize = 81;

// The fatal message; empty means no error.
extern char ErrorText[kErrorTextSize];

// Copies `text` into ErrorText (cut to fit).
void setErrorText(const char* text);
void appendErrorText(const char* text);
// A line shown above ErrorText for what its 80 characters cannot hold (the
// directory a file was looked for in); only with a message.
void setErrorDetail(const std::string& text);

[[noreturn]] void shutDown();
// ErrorText = "Out of memory. Remove TSRs and reboot", then shutDown.
[[noreturn]] void outOfMemory();

extern const char kOutOfMemoryText[];
extern const char kHighScoreProblemText[];  // "Problem writing high scores to disk"

// True when ErrorText holds a message that stops the program: anything but
// the high-score problem, which still lets the player's file be written.
bool fatalErrorPending();

// The keyboard vector found at start-up, put back at the end.
void saveStartupVectors();

void resetShutdown();
void inspectShutdown();
