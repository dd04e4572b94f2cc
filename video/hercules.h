// The Hercules card, whose graphics mode no BIOS knows.
#pragma once

// Programs 720 x 348 graphics and clears the screen.
void enter_hercules_graphics();

// Programs 80 x 25 text and clears the screen.
void leave_hercules_graphics();
