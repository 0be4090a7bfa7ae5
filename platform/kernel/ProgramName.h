#pragma once
#include <QtCore/QByteArray>

// What the layer's messages on stderr begin with: the application's name,
// which the program gives Qt before it makes its application object.
QByteArray ProgramName();
