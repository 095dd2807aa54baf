// Closing what a close request finds open in front of the main window.
#pragma once

// Closes the open pop-up menus and the modal dialogs, the innermost first,
// as their Cancel or Escape would (a dialog ends rejected). The code that
// runs a dialog sees it end once control returns to its event loop. A
// window that refuses to close is hidden, so that nothing modal remains.
void closeModalWindows();
