#pragma once
#include <QString>
#include <QtGlobal>

// Numbers the user typed, converted leniently: "12/08" gives 12, "abc" gives 0,
// "-7" gives -7, "$1F" and "0x1f" give 31. Never fails.
qint64 LiczbaZTekstu(const QString& tekst);
