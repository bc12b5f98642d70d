#pragma once
// The hub between plays; returns when "Play game" is chosen.
void mainMenu();
