// Connects the pieces of the application shell once the start-up has created
// its forms: the main window's upgrade, login and module menu, the login's
// neighbours, and the dispatch's settings and services. The program and its
// end-to-end test call the same function.
#pragma once

class TMenuPrincipal;
class TMenuModulos;

// Installs the module menu over the main window and sets every entry; call
// after the start-up is ready and before the main window is first shown.
TMenuModulos* LigarShell(TMenuPrincipal& janela);
