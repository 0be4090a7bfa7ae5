#pragma once

// The overlay's faces and toolbar pictures at every zoom of its panels are
// drawn from the geometry that drew the committed files, not enlarged, at
// whatever scale the screen and the zoom ask for, whole or not.
void InstallZoomedPictures();
