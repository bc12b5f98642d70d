#pragma once
// The level's title card on the shown page.
void showTitleCard();
