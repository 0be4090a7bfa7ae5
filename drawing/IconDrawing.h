#pragma once
#include <QtGui/QImage>

// The program's icon: one die in a three-quarter view from above on white.
// Only tools/vexo-draw draws it; the program reads the files it writes.

// The 32 x 32 icon in its eleven colours: an indexed picture whose colour
// table holds just those colours, in the order the icon file stores them.
QImage DrawIcon32();

// The same die at Size x Size in 32-bit RGB, for the desktop's larger icons.
QImage DrawIcon(int Size);
