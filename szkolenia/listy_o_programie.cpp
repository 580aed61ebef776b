// The label of the main window that shows the about box.
#include "listy.h"
#include "wizyt.h"

void Tbaza_f::Label12Click() {
  if (form3) form3->Pokaz();
}
