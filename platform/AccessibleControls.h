#pragma once

// Makes the program, the layer's panels, pictures, labels and windows readable by
// assistive technology (screen readers, switch access). Qt asks for these
// interfaces as widgets are shown and hidden, whether or not any assistive
// technology listens; each is one small object per control, in place of the
// generic one Qt would otherwise make.
void InstallAccessibleControls();
