#pragma once
#include "CommandLine.h"

class TfmDe;

// Starts the overlay where and as the command line asks, once its windows
// are created and before the loop shows them: the panels on the screen asked
// for, at the zoom asked for, in the mode asked for. With the defaults it
// does nothing: the stored layout's start stays as it is.
void StartAsAsked(TfmDe &Form, const TStartOptions &Options);
