#pragma once
class QFont;

// Maps the font names that the stored layouts use to installed fonts with the
// same widths (Liberation), so texts keep their designed sizes.
void InstallFontSubstitutes();

// The height of a line of text in Font as the layouts were designed: the
// substitutes have the same widths but their own hinted line height (15
// pixels for 13-pixel Arial, where the layouts count 16). 0 for a font the
// layouts do not use, whose own metrics then hold.
int DesignedLineHeight(const QFont &Font);
