// Into the graphics mode that suits the adapter and the picture, and out again.
#pragma once

// Sets the mode, its palette, the geometry and the line table. Returns false, with the display in
// a text mode, if the adapter cannot show the picture.
bool set_display_mode();

// Does nothing under /DIS.
void restore_text_mode();
