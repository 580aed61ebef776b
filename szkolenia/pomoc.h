#pragma once
// The user guide shown in the help panel.
#include <QString>

// Sections: a heading, a rule under it, the paragraph; an empty line between sections.
QString TekstPomocy();
