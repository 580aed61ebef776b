// The state rules of the main window and the per-row course-type chooser.
#include "listy.h"

void Tbaza_f::Timer1Timer() {}
void Tbaza_f::AutoUzupelnianie() {}
void Tbaza_f::listaDblClick() {}
void Tbaza_f::lista_typowChange() {}
void Tbaza_f::SpeedButton49Click() { Panel9->hide(); }
