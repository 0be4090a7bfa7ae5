#pragma once
#include "XSession.h"

#include <QtCore/QRect>
#include <QtCore/QStringList>

// The teacher's laptop and the classroom's board as Xorg's dummy driver
// shows them: the laptop's 1280x800 on DUMMY0 and the board's 1920x1080 on
// DUMMY1, side by side, the board on the right unless placed otherwise.
inline const QRect Laptop(0, 0, 1280, 800);
inline const QRect Board(1280, 0, 1920, 1080);

inline TSessionSetup LaptopAndBoard(QStringList BoardPlace = {QStringLiteral("--right-of"),
                                                              QStringLiteral("DUMMY0")},
                                    bool BoardPrimary = false) {
    TSessionSetup Setup(Laptop.size());
    Setup.Outputs = {{QStringLiteral("DUMMY1"), Board.size(), std::move(BoardPlace), BoardPrimary}};
    return Setup;
}
