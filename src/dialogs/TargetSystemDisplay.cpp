#include "dialogs/TargetSystemDisplay.h"

#include "assets/Pictures.h"

// The badge of this build sits at 0, 32 of the column of badges. A missing
// picture draws nothing.
void TargetSystemDisplay::Event_Paint(Graphics& g) {
  g.DrawPicture(TargetSystemPict(), 0, 0, 16, 8, 0, 32, 16, 8);
}

std::string TargetSystemDisplay::VersionInfo() { return "2011-12-22,1"; }
