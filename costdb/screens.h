#pragma once
// The canned screens and windows of the cost database demonstration; each
// window's text fills its inside.
#include "framework/canned_screen.h"

namespace kesp::costdb {

// The Data Base Maintenance screen; shown with the separator frame.
ScreenImage MaintenanceScreen();
TextWindow MaintenanceHelp();

// The help window over the master list's screen page.
TextWindow MasterListHelp();

// The title screen of the printed master list; shown with the separator frame.
ScreenImage ReportTitleScreen();
// The window from which the master list is printed.
TextWindow PrintWindow();

}  // namespace kesp::costdb
