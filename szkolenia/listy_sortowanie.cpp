// Deleting a row and sorting the participant list.
#include "listy.h"

void Tbaza_f::SpeedButton39Click() {}
void Tbaza_f::SpeedButton42Click() {}
void Tbaza_f::SpeedButton43Click() {}
