// The whole picture, line by line.
#pragma once

// Draws the picture into the top left corner of the mode that is set, as much of it as fits.
void transfer_picture();
