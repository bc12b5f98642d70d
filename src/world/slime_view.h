#pragma once
// Slime pouring onto Murkles, one step a frame, with the award when a pour
// is done; the puddles; and the miss image where slime found nothing.

// Sets `pouring` when some pour went on in this frame.
void drawSlimePours(int back);
void drawMissMark(int back);
