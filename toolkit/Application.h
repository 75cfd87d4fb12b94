#pragma once

// Maps the face names of the stored layout to the fonts the program installs.
void installFontSubstitutes();
