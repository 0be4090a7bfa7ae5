#pragma once

// Maps the font names that the stored layouts use to installed fonts with the
// same metrics (Liberation), so texts keep their designed sizes.
void InstallFontSubstitutes();
