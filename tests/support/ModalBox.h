#pragma once
// A modal message box watched from inside its own loop: a test that makes the
// program show one gets it there, while the box waits for its answer.
#include <functional>

class QMessageBox;

// Waits, from inside the box's own loop, until a message box is the modal
// window, then runs Then with it once.
void WhenMessageBoxShown(std::function<void(QMessageBox &Box)> Then);
